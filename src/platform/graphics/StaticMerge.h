#pragma once

namespace platform {

class SceneObject;

/// Joins the scenery under `root`, which must never move or change again, into a few large meshes: one for each square
/// of `chunkSize` world units and each combination of material, layer, shadow switches and draw distance. The chunks
/// become children of `root`, and the MeshRenderers they replace are disabled. Jointed renderers, those with a far
/// form and those that are switched off stay as they are. Returns the number of chunks.
int MergeStaticMeshes(SceneObject& root, float chunkSize = 32);

} // namespace platform
