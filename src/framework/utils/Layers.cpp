/*
 * Both methods visit the parent before its children; a descendant attached after the layers were
 * collected has no entry, so restoring throws on reaching it.
 */
#include "framework/utils/Layers.h"

namespace qv::Utils {

void Layers::CollectLayersInfo(const SceneObject& obj, LayersInfo& layersInfo) {
    layersInfo[&obj] = obj.Layer();
    for (const SceneObject* child : obj.Children())
        CollectLayersInfo(*child, layersInfo);
}

void Layers::SetLayerReqursive(SceneObject& obj, const LayersInfo& layersInfo) {
    obj.SetLayer(layersInfo.at(&obj));
    for (SceneObject* child : obj.Children())
        SetLayerReqursive(*child, layersInfo);
}

} // namespace qv::Utils
