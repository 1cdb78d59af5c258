#include "content/models/ModelMesh.h"

#include "platform/core/RunLocal.h"
#include "platform/scene/Scenes.h"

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

namespace {

/// Every battle arms its fighters afresh, so a cache that only grew would end up holding every weapon and outfit
/// there is. A mesh stays while something shows it, and while the scene that last asked for it or the next one is
/// up: going from a battle to the main screen and into the next battle then builds nothing again that both use.
struct SharedMeshes {
    struct Entry {
        MeshPtr mesh;
        int askedInScene = 0;
    };
    std::unordered_map<std::string, Entry> byName;
    int scene = 0;

    void LetGoOfUnused() {
        std::erase_if(byName, [&](const auto& named) {
            return named.second.askedInScene < scene - 1 && named.second.mesh.use_count() == 1;
        });
        ++scene;
    }
};

RunLocal<SharedMeshes> s_sharedMeshes;

} // namespace

MeshPtr SharedMesh(const std::string& name, const std::function<MeshPtr()>& make) {
    SharedMeshes& meshes = s_sharedMeshes.GetOr([] {
        Scenes::Unloaded().Add([] {
            if (SharedMeshes* made = s_sharedMeshes.Peek())
                made->LetGoOfUnused();
        });
        return std::make_unique<SharedMeshes>();
    });
    SharedMeshes::Entry& entry = meshes.byName[name];
    entry.askedInScene = meshes.scene;
    if (!entry.mesh)
        entry.mesh = make();
    return entry.mesh;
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
