/*
 * Makes the road and wall brushes of a tile map and lays them along paths. RoadPiece and WallPiece
 * model one tile for a given set of open sides, PieceTemplate wraps the model as a template, and
 * BrushTemplate gathers the pieces for the different neighbourhoods into one brush. AddTileMap
 * puts both brushes into the map's palette and fills the map with blanks; after that LayTiles
 * finds a brush by name and replaces cells.
 */
#include "content/levels/ground/Tiles.h"

#include "content/levels/kit/Prop.h"
#include "content/models/ModelMesh.h"
#include "gameplay/Layers.h"
#include "gameplay/map/Map.h"
#include "gameplay/map/TileBrush.h"
#include "platform/core/Random.h"

namespace qv::content {
namespace {

// Pieces end this far from their centre, so it must stay half of the map's cellSize, or
// neighbouring tiles would gap or overlap.
constexpr float kHalfTile = 5;
constexpr float kRoadWidth = 6.6f;
constexpr float kVergeWidth = 8.2f;
constexpr Tint kRoadPaint = 0xF4EEDC;
constexpr float kTileWallHeight = 4.2f;

/// The sides that a piece opens towards, in quarter turns from +z.
using Arms = std::vector<int>;
// RoadPiece and WallPiece compare whole lists with this one, so a straight piece must name its
// arms in this order.
const Arms kStraightArms{1, 3};
using PieceMaker = std::function<Prop(const Arms&)>;

// The panel is tipped over to lie flat, which makes the second number of `size` its extent along
// z.
Model& Lay(Model& model, vec3 centre, vec2 size, Tint color) {
    return model.Panel(centre, size, color).Turn(-90, 0, 0);
}

Prop RoadPiece(const Arms& arms, const TileLook& look) {
    Prop arm;
    Prop piece;
    // The verge, the road and its paint lie 0.03 apart in height, so that none flickers through
    // another.
    for (const auto& [width, y, color] :
         {std::tuple(kVergeWidth, 0.03f, look.verge), std::tuple(kRoadWidth, 0.06f, look.road)}) {
        if (arms == kStraightArms) {
            Lay(piece.body, {0, y, 0}, {2 * kHalfTile, width}, color);
        } else {
            // A square in the middle, and for each arm the rest up to the tile's edge: a road 6.6
            // wide leaves 3.3 to 5, a panel 1.7 long centred at 4.15.
            Lay(piece.body, {0, y, 0}, vec2(width), color);
            Lay(arm.body, {0, y, (kHalfTile + width / 2) / 2}, {width, kHalfTile - width / 2}, color);
        }
    }
    if (arms.size() > 2)
        Lay(arm.body, {-2.5f, 0.09f, 4.1f}, {0.55f, 1.7f}, kRoadPaint).Repeat(6, kRight);
    else
        Lay(arm.body, {0, 0.09f, 2.5f}, {0.22f, 2.4f}, kRoadPaint);
    for (const int turn : arms)
        piece.Add(arm, {}, turn);
    return piece;
}

Prop WallPiece(const Arms& arms, Tint stone) {
    Prop arm;
    arm.Block({0, kTileWallHeight / 2, kHalfTile / 2}, {1.2f, kTileWallHeight, kHalfTile}, stone);
    // The merlons stand at 1.25 and 3.75, so their spacing of 2.5 carries on over the tile's
    // border.
    arm.body.Box({0, kTileWallHeight + 0.35f, 1.25f}, {1.2f, 0.7f, 1.3f}, stone.Shaded(1.08f)).Open(-kUp);
    arm.body.Repeat(2, {0, 0, 2.5f}).Box({0, 0.4f, 2.5f}, {1.5f, 0.8f, 5}, stone.Shaded(0.8f)).Open(-kUp);
    Prop piece;
    for (const int turn : arms)
        piece.Add(arm, {}, turn);
    if (arms == kStraightArms)
        return piece;
    // An end's tower is longer, which narrows the gateway that a missing cell leaves.
    const vec3 centre(arms.size() == 1 ? 1.6f : 0, 3, 0);
    // An end's tower spans x from -0.8 to 4, any other from -1.7 to 1.7. Two ends facing each
    // other over one missing cell are 20 apart, so about 12 stays open between them.
    const vec3 size(arms.size() == 1 ? 4.8f : 3.4f, 6, 3.4f);
    piece.Block(centre, size, stone.Shaded(0.93f));
    piece.body.Box(centre - kUp * 2.5f, {size.x + 0.3f, 1, size.z + 0.3f}, stone.Shaded(0.78f)).Open(-kUp);
    piece.body.Box(centre + kUp * 2.6f, {size.x + 0.4f, 0.8f, size.z + 0.4f}, stone.Shaded(1.08f)).Open(kUp);
    // One box makes the arrow slits of two opposite faces.
    for (const vec3& slit : {vec3(size.x + 0.06f, 1.3f, 0.35f), vec3(0.35f, 1.3f, size.z + 0.06f)})
        piece.body.Box(centre + kUp * 0.6f, slit, stone.Shaded(0.3f)).Open(kUp).Open(-kUp);
    piece.body.Taper(centre + kUp * 3.9f, {size.x + 0.8f, 1.8f, size.z + 0.8f}, {0.2f, 0}, 0xC8553D);
    return piece;
}

Template<> PieceTemplate(const Prop& piece, const MaterialPtr& material) {
    // The mesh is made once, with the template, and not for each cell laid. It holds the body
    // alone: anything in a piece's trim or far model would not show.
    return {"Piece", [piece, material, mesh = ToMesh(piece.body)](SceneObject& root) {
                root.Add<MeshRenderer>(mesh, material).castsShadows = !piece.boxes.empty();
                // Without boxes, as for roads, the piece is flat: no shadow and no colliders.
                // Walls get their boxes twice, here and on a child with a layer of its own.
                if (piece.boxes.empty())
                    return;
                piece.AddCollidersTo(root);
                SceneObject& screen = root.AddChild("Screen");
                screen.SetLayer(Layers::kMapCell);
                piece.AddCollidersTo(screen);
            }};
}

Template<> BrushTemplate(const char* name, const PieceMaker& make, const MaterialPtr& material,
                         const std::vector<TileBrushEx::VariantTile>& variants = {}) {
    // `make` is called only before the return, so it may refer to its caller's variables; the
    // template keeps the finished pieces. `name` is kept as a pointer and must outlive it.
    const auto piece = [&](const Arms& arms) { return PieceTemplate(make(arms), material); };
    return {name, [=, hole = piece({}), end = piece({3}), straight = piece(kStraightArms), turn = piece({2, 3}),
                   crossT = piece({1, 2, 3}), cross = piece({0, 1, 2, 3})](SceneObject& root) {
                auto& brush = root.Add<TileBrushEx>();
                brush.m_name = name;
                brush.m_hole = hole;
                brush.m_end = end;
                brush.m_straight = straight;
                brush.m_turn = turn;
                brush.m_crossT = crossT;
                brush.m_cross = brush.m_fill = cross;
                brush.m_arVariants = variants;
            }};
}

Template<> RoadBrush(const TileLook& look, const MaterialPtr& material) {
    Prop patched = RoadPiece(kStraightArms, look);
    // It has the height of the dashes but lies beside them, at z from 0.95 to 2.45.
    Lay(patched.body, {1, 0.09f, 1.7f}, {2.6f, 1.5f}, look.road.Shaded(0.9f));
    Prop drained = RoadPiece(kStraightArms, look);
    drained.body.Disc({-1, 0.09f, -1.8f}, 0.55f, look.road.Shaded(0.72f)).Turn(-90, 0, 0);
    return BrushTemplate(kRoadTile, [&](const Arms& arms) { return RoadPiece(arms, look); }, material,
                         {{ETileVariantType::STRAIGHT, PieceTemplate(patched, material)},
                          {ETileVariantType::STRAIGHT, PieceTemplate(drained, material)}});
}

} // namespace

Map& AddTileMap(SceneObject& parent, vec2 size, const TileLook& look, const MaterialPtr& material) {
    const Template<> blank("Blank", [](SceneObject&) {});
    SceneObject& object = parent.AddChild("Tiles");
    auto& asset = object.Add<MapAsset>();
    asset.m_terrain = {blank, RoadBrush(look, material)};
    asset.m_wall = {BrushTemplate(kWallTile, [&](const Arms& arms) { return WallPiece(arms, look.wall); }, material)};

    auto& map = object.Add<Map>();
    map.asset = asset;
    map.m_sharedMaterial = material;
    // Only whole cells count: a remainder of `size` stays without tiles.
    map.width = int(size.x / map.cellSize);
    map.height = int(size.y / map.cellSize);
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x)
            map.ReplaceCell(x, y, blank);
    return map;
}

void LayTiles(Map& map, std::string_view brush, vec2 from, vec2 to) {
    // The brushes draw their variants from the shared generator.
    const Random shared = std::exchange(Random::Shared(), Random(std::uint64_t(from.x + to.y)));
    const Template<> tile = map.asset->GetByName(brush);
    const ivec2 last = to / map.cellSize;
    // Both end cells are laid, and a path within one cell lays just that. With cells of 10, (15,
    // 5) to (35, 25) lays (1, 0), (2, 0), (3, 0), (3, 1) and (3, 2).
    for (ivec2 cell = from / map.cellSize;;) {
        map.ReplaceCell(cell.x, cell.y, tile);
        if (cell == last)
            break;
        const int axis = cell.x != last.x ? 0 : 1;
        cell[axis] += glm::sign(last[axis] - cell[axis]);
    }
    Random::Shared() = shared;
}

} // namespace qv::content
