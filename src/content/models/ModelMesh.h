#pragma once

#include "content/models/Model.h"
#include "platform/graphics/Renderer.h"

#include <string>

// From the modelling kit to the screen. Main thread only.
namespace qv::content {

MeshData ToMeshData(const Model& model, std::uint8_t joint = 0);
MeshPtr ToMesh(const Model& model);

/// The lit, vertex-coloured material that all models share.
MaterialPtr ModelMaterial();

/// What `make` returns, made once for each name and shared. One that nothing shows is let go when neither the scene
/// that is up nor the one before asked for it.
MeshPtr SharedMesh(const std::string& name, const std::function<MeshPtr()>& make);

/// Shows what `build` makes on `object`. Every object given the same name shares one mesh.
MeshRenderer& ShowModel(SceneObject& object, const std::string& name, const Model::Builder& build);

/// Beyond `distance` the model loses its shapes smaller than `minArea`; see Model::Coarse.
struct FarForm {
    float distance;
    float minArea;
};
MeshRenderer& ShowModel(SceneObject& object, const std::string& name, const Model::Builder& build, FarForm far);

} // namespace qv::content
