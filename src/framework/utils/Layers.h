#pragma once

#include "platform/scene/SceneObject.h"

#include <unordered_map>

namespace qv::Utils {

/// The layer of each object; good within one frame.
using LayersInfo = std::unordered_map<const SceneObject*, int>;

/// Each operation covers an object and all its descendants.
class Layers {
public:
    static void CollectLayersInfo(const SceneObject& obj, LayersInfo& layersInfo);
    static void SetLayerReqursive(SceneObject& obj, int iLayerId) { obj.SetLayerWithChildren(iLayerId); }
    /// Throws for an object that `layersInfo` does not hold.
    static void SetLayerReqursive(SceneObject& obj, const LayersInfo& layersInfo);
};

} // namespace qv::Utils
