#pragma once

#include "content/models/Model.h"
#include "platform/graphics/Material.h"
#include "platform/scene/Template.h"

namespace qv {
class Map;
}

namespace qv::content {

inline constexpr const char* kRoadTile = "Road";
inline constexpr const char* kWallTile = "Wall";

struct TileLook {
    Tint road = 0x6D7280;
    Tint verge = 0xC9B98F;
    Tint wall = 0xD8CBB0;
};

/// A tile map from the world's origin to `size`, filled with blank cells. Its palette has the two brushes above.
Map& AddTileMap(SceneObject& parent, vec2 size, const TileLook& look, const MaterialPtr& material);

/// Lays the brush of that name on the cells from one point to another, along x and then along z.
void LayTiles(Map& map, std::string_view brush, vec2 from, vec2 to);

} // namespace qv::content
