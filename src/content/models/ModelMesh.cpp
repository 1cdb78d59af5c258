#include "content/models/ModelMesh.h"

#include "platform/core/RunLocal.h"

#include <unordered_map>

namespace qv::content {

MeshData ToMeshData(const Model& model, std::uint8_t joint) {
    MeshData data;
    for (const Model::Triangle& triangle : model.Triangles())
        data.AddTriangle(triangle.a, triangle.b, triangle.c, triangle.color);
    data.SetJoint(joint);
    return data;
}

MeshPtr ToMesh(const Model& model) {
    return Mesh::Create(ToMeshData(model));
}

MaterialPtr ModelMaterial() {
    static RunLocal<MaterialPtr> material;
    if (!*material)
        *material = Material::Lit();
    return *material;
}

MeshPtr SharedMesh(const std::string& name, const std::function<MeshPtr()>& make) {
    static RunLocal<std::unordered_map<std::string, MeshPtr>> meshes;
    MeshPtr& mesh = (*meshes)[name];
    if (!mesh)
        mesh = make();
    return mesh;
}

MeshRenderer& ShowModel(SceneObject& object, const std::string& name, const Model::Builder& build) {
    return object.Add<MeshRenderer>(SharedMesh(name, [&] { return ToMesh(Model(build)); }), ModelMaterial());
}

MeshRenderer& ShowModel(SceneObject& object, const std::string& name, const Model::Builder& build, FarForm far) {
    MeshRenderer& renderer = ShowModel(object, name, build);
    renderer.SetFarMesh(SharedMesh(name + " far", [&] { return ToMesh(Model::Coarse(far.minArea, build)); }),
                        far.distance);
    return renderer;
}

} // namespace qv::content
