/*
 * Collects a level piece by piece and turns it into scene objects at the end. Placing something
 * may flatten the terrain, adds its model to the scenery, its colliders to the obstacles and its
 * footprint to the reserved strokes; loot is only listed. Heights are read from the terrain at the
 * moment of placing, and Scatter avoids only what has been reserved so far, so the order of calls
 * shapes the result. Finish then builds the meshes, draws the picture from them and connects the
 * rules to the interface.
 */
#include "content/levels/LevelBuilder.h"

#include "content/hud/Hud.h"
#include "content/levels/LevelPicture.h"
#include "content/levels/kit/Cover.h"
#include "content/levels/kit/Landmarks.h"
#include "content/levels/kit/LiveProps.h"
#include "content/levels/kit/Nature.h"
#include "content/lighting/SceneLighting.h"
#include "content/lighting/ShadowArea.h"
#include "content/models/ModelMesh.h"
#include "content/models/Palette.h"
#include "gameplay/Layers.h"
#include "gameplay/app/CameraQualityCheck.h"
#include "gameplay/avatars/Camera3d.h"
#include "gameplay/battle/Game.h"
#include "gameplay/map/Map.h"
#include "gameplay/rules/GameRules.h"
#include "gameplay/world/Areas.h"
#include "netclient/world/Markers.h"
#include "netclient/world/MatchObjects.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/StaticMerge.h"
#include "platform/physics/Collider.h"
#include "rendering/effects/MotionEffects.h"

namespace qv::content {
namespace {

constexpr int kPicturePixels = 512;
// Top of the box that the battle lighting is given; anything taller would stick out of it.
constexpr float kTallestScenery = 45;
constexpr float kSteepestSoil = 0.62f;

/// By EBonusType.
constexpr Tint kTierColors[] = {palette::kLime, palette::kBlue,   palette::kPurple, palette::kGold,
                                palette::kSand, palette::kOrange, palette::kRed};

Prop LootPad(EBonusType tier) {
    Prop pad;
    pad.trim.Cone({0, -0.2f, 0}, {0, 0.12f, 0}, 1.25f, kTierColors[int(tier)], 8, 1).Open(-kUp);
    pad.trim.Disc({0, 0.14f, 0}, 0.72f, palette::kCoal).Turn(-90, 0, 0);
    return pad;
}

/// The stroke that covers a prop's footprint.
Stroke CoverOf(const Prop& prop, const mat4& place) {
    // The stroke runs along the longer side and is as wide as the shorter one. A footprint of 10
    // by 4 has halves 5 and 2, so the ends lie 3 either side of the centre and the half width is
    // 2, then 2.5 for a prop that needs level ground or 1.2 for another.
    const Bounds footprint = prop.Footprint();
    const vec3 half = footprint.Size() / 2.0f;
    const float across = std::min(half.x, half.z);
    const vec3 along(half.x - across, 0, half.z - across);
    const vec3 from = TransformPoint(place, footprint.Center() - along);
    const vec3 to = TransformPoint(place, footprint.Center() + along);
    return {{from.x, from.z}, {to.x, to.z}, across * (prop.needsLevelGround ? 1.25f : 0.6f)};
}

} // namespace

// Grows in proportion to the distance from the centre, which AddLimit relies on. With radii 100
// and 50 and power 2, an offset of (60, 40) gives 0.36 + 0.64 = 1, on the outline, and (30, 20)
// gives 0.5.
float Outline::Reach(vec2 point) const {
    const vec2 share = glm::pow(glm::abs(point - centre) / radii, vec2(power));
    return std::pow(share.x + share.y, 1 / power);
}

// Members are initialised in the order the class declares them. The scenery root must precede the
// obstacles and the map that hang from it, and `m_material`, whose default is in the header, must
// precede the map that receives it.
LevelBuilder::LevelBuilder(const LevelPlan& plan)
    : m_plan(plan),
      m_root(SceneObject::Create("Level")),
      m_sceneryRoot(SceneObject::Create("Scenery")),
      m_obstacles(m_sceneryRoot.AddChild(kObstaclesName, {plan.area.min.x, 0, plan.area.min.y})),
      m_liveProps(SceneObject::Create("Live props")),
      m_map(AddTileMap(m_sceneryRoot, plan.area.Size(), plan.tiles, m_material)),
      m_terrain(plan.area, plan.step, plan.ground, plan.height) {}

// Ids start at 1 and follow the order of the calls, so adding an object in between shifts the ids
// of those after it.
SceneObject& LevelBuilder::NextSceneObject(std::string name, vec3 position, float yaw) {
    SceneObject& object = m_root.AddChild(std::move(name), position);
    object.SetLocalEuler({0, yaw, 0});
    object.Add<MMO::Client::World::Objects::UniqueId>(++m_lastId);
    return object;
}

void LevelBuilder::AddSpawnPoint(Spot spot, int team) {
    AddSceneObject<MMO::Client::World::Objects::PlayerSpawnPoint>("Spawn point", On(spot), spot.yaw).teamId = team;
    Reserve({spot.At(), spot.At(), 4});
}

// PlaceAt calls this for a prop's loot and is called here for the pad; it ends there because the
// pad is placed without tiers.
void LevelBuilder::AddLoot(vec3 position, EBonusType tier) {
    m_loot.push_back({position, tier});
    PlaceAt(LootPad(tier), position, 0);
}

void LevelBuilder::AddGenerator(const Loot& loot) {
    auto& generator = AddSceneObject<MMO::Server::World::Objects::BonusGenerator>("Pick-up", loot.position);
    generator.bonusId = -1;
    generator.bonusType = int(loot.tier);
    generator.cooldown = 30;
    generator.radius = 2;
    generator.m_view = generator.Object().AddChild("View", kUp);
    generator.m_view->Add<Utils::ConstRotation>(0, 60, 0);
    generator.m_view->SetActive(false);
}

// Looks through all strokes reserved so far. With none reserved, every place is free.
bool LevelBuilder::IsFree(vec2 at, float radius) const {
    return std::ranges::none_of(m_reserved, [&](const Stroke& stroke) { return stroke.DistanceTo(at) < radius; });
}

// Each pair of neighbouring corners makes one stretch, so three corners give two and a single
// corner gives nothing.
void LevelBuilder::LayTiles(std::string_view brush, const std::vector<vec2>& corners, float halfWidth) {
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Stroke stretch{corners[i - 1], corners[i], halfWidth};
        m_terrain.Flatten(stretch, 0);
        Reserve(stretch);
        // The map counts from the corner of the area: with a minimum of (-100, -100), the point
        // (15, -95) becomes (115, 5). The qualifier is needed because this method's name hides the
        // free function.
        content::LayTiles(m_map, brush, stretch.from - m_plan.area.min, stretch.to - m_plan.area.min);
    }
}

void LevelBuilder::AddFlat(const Model& model, vec2 near) {
    m_scenery.GroundAt(near).Append(ToMeshData(model));
}

void LevelBuilder::Trail(const std::vector<vec2>& corners, Tint color) {
    constexpr float kHalfWidth = 1.8f;
    // Just above the ground, which is flattened to 0, so the two do not flicker. Square paves at
    // 0.045 and so covers the trails that run into it.
    constexpr float kLift = 0.02f;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Stroke stretch{corners[i - 1], corners[i], kHalfWidth};
        m_terrain.Flatten(stretch, 0);
        Reserve(stretch);
        const vec3 from(stretch.from.x, kLift, stretch.from.y);
        const vec3 to(stretch.to.x, kLift, stretch.to.y);
        const vec3 side = glm::cross(kUp, Normalized(to - from)) * kHalfWidth;
        Model trail;
        trail.Face({from - side, to - side, to + side, from + side}, color);
        // The disc rounds off the end of the stretch and fills the wedge that would gape on the
        // outside of a bend.
        AddFlat(trail.Disc(to, kHalfWidth, color, 10).Turn(-90, 0, 0), stretch.to);
    }
}

void LevelBuilder::Square(vec2 centre, float radius, Tint color) {
    constexpr int kSectors = 16;
    // Rings are at least 2.6 wide unless the minimum of two applies: a radius of 14 gives 5 rings
    // of 2.8, a radius of 4 gives 2 rings of 2.
    const int rings = std::max(int(radius / 2.6f), 2);
    const auto corner = [&](int ring, int sector) {
        const vec3 out = FromEuler(0, 360.0f * float(sector) / kSectors, 0) * kForward;
        return vec3(centre.x, 0.045f, centre.y) + out * radius * float(ring) / float(rings);
    };
    Model paving;
    for (int ring = 0; ring < rings; ++ring) {
        for (int sector = 0; sector < kSectors; ++sector) {
            // The outermost ring is darker by 0.1, as a border. Every stone draws from the
            // generator that Scatter uses too, so a new or resized square changes the plants
            // scattered after it.
            const float shade = (ring + 1 == rings ? 0.86f : 0.96f) + 0.06f * m_random.Value();
            paving.Face({corner(ring, sector), corner(ring + 1, sector), corner(ring + 1, sector + 1),
                         corner(ring, sector + 1)},
                        color.Shaded(shade));
        }
    }
    m_terrain.Flatten({centre, centre, radius}, 0);
    Reserve({centre, centre, radius});
    AddFlat(paving, centre);
}

void LevelBuilder::Place(const Prop& prop, Spot spot, const std::vector<EBonusType>& loot, float scale) {
    if (prop.needsLevelGround)
        m_terrain.Flatten(CoverOf(prop, Compose(On(spot), FromEuler(0, spot.yaw, 0))));
    // PlaceAt must come after the flattening, because `On` has to return the levelled height;
    // otherwise the prop would float or sink.
    PlaceAt(prop, On(spot), spot.yaw, loot, scale);
}

void LevelBuilder::PlaceAt(const Prop& prop, vec3 position, float yaw, const std::vector<EBonusType>& loot,
                           float scale) {
    const mat4 place = Compose(position, FromEuler(0, yaw, 0), vec3(scale));
    m_scenery.Add(prop, place);
    Reserve(CoverOf(prop, place));
    // Places and tiers are paired in order and the surplus of either is ignored: three places and
    // two tiers give two pick-ups. The places turn and scale with the prop.
    for (std::size_t i = 0; i < std::min(loot.size(), prop.loot.size()); ++i)
        AddLoot(TransformPoint(place, prop.loot[i]), loot[i]);
    // A prop with neither boxes nor a hull is only scenery, and avatars pass through it.
    if (prop.boxes.empty() && prop.hull.IsEmpty())
        return;
    SceneObject& object = m_obstacles.AddChild("Prop");
    object.Place(position, FromEuler(0, yaw, 0));
    object.SetLocalScale(vec3(scale));
    prop.AddCollidersTo(object);
}

void LevelBuilder::PlaceEach(const Prop& prop, const std::vector<Spot>& spots) {
    for (const Spot& spot : spots)
        Place(prop, spot);
}

// These objects stay outside the scenery root, so they are missing from the level's picture. Each
// reserves a disc of radius 1, whatever its size.
void LevelBuilder::PlaceEach(Maker make, const std::vector<Spot>& spots) {
    for (const Spot& spot : spots) {
        SceneObject& object = m_liveProps.AddChild("Live prop", On(spot));
        object.SetLocalEuler({0, spot.yaw, 0});
        make(object);
        Reserve({spot.At(), spot.At(), 1});
    }
}

void LevelBuilder::PlaceWindmill(Spot spot) {
    Place(props::Windmill(), spot);
    // The offset turns with the mill, and the height is read after Place, which may have levelled
    // the ground.
    SceneObject& hub = m_liveProps.AddChild("Hub", On(spot) + FromEuler(0, spot.yaw, 0) * props::kWindmillHub);
    hub.SetLocalEuler({0, spot.yaw, 0});
    props::MakeSails(hub);
}

void LevelBuilder::PlaceRadioMast(Spot spot) {
    Place(props::RadioMast(), spot);
    props::MakeBeacon(m_liveProps.AddChild("Beacon", On(spot) + props::kMastTop));
}

void LevelBuilder::PlaceMarketHall(const props::Paint& paint, Spot spot, EBonusType loot) {
    const Prop hall = props::MarketHall(paint);
    Place(hall, spot, {loot});
    // The hall's hull serves as the roof that casts the shade, put where Place has just set the
    // hall.
    const Model roof = Model().Add(hall.hull, On(spot), {0, spot.yaw, 0});
    Bounds beneath = roof.Extent().Grown(1.5f);
    // The shaded space ends at the roof's lowest point and starts 1 below the ground. With the
    // ground at 0 and a roof from 4 to 6 it spans -1 to 4, and 1.5 beyond the roof on each side.
    beneath.max.y = roof.Extent().min.y;
    beneath.min.y = On(spot).y - 1;
    AddShadowArea(m_liveProps, beneath, ToMeshData(roof));
}

void LevelBuilder::PlaceField(vec2 size, Tint crop, Spot spot) {
    Place(props::Field(size, crop), spot);
    SceneObject& zone = m_liveProps.AddChild("Hiding place", On(spot));
    zone.SetLocalEuler({0, spot.yaw, 0});
    // Raised by 1, the box of height 2 stands on the ground. As a trigger it notices avatars
    // without stopping them.
    zone.Add<BoxCollider>(vec3(size.x, 2, size.y), kUp).SetTrigger(true);
    zone.Add<EnamyRadarHideZone>();
}

void LevelBuilder::PlacePier(Spot spot, EBonusType loot) {
    const quat turn = FromEuler(0, spot.yaw, 0);
    const vec3 ahead = turn * kForward;
    // `spot` gives only a starting point and a direction; the pier and both boats are placed from
    // the shoreline found ahead, at the height of the water, and PlaceAt leaves the terrain as it
    // is.
    const vec2 shore = m_terrain.ShoreFrom(spot.At(), {ahead.x, ahead.z});
    const vec3 waterline(shore.x, Terrain::kWaterLevel, shore.y);
    PlaceAt(props::Pier(20), waterline + turn * vec3(0, 0.5f, -7), spot.yaw, {loot});
    PlaceAt(props::Boat(palette::kRed), waterline + turn * vec3(4.2f, 0, 10), spot.yaw + 8);
    PlaceAt(props::Boat(palette::kYellow), waterline + turn * vec3(-12, 0, 16), spot.yaw - 50);
}

void LevelBuilder::AddGlow(vec2 centre, float radius, Tint color) {
    auto& area = m_liveProps.AddChild("Glow", {centre.x, 0, centre.y}).Add<LightingArea>();
    area.m_fRadius = radius;
    area.m_color = color;
    area.m_fChangeTime = 2;
}

// A place that does not suit is not tried again, so fewer than `count` may appear. `kinds` must
// not be empty. Each prop placed reserves its own ground, which keeps later ones from growing into
// it.
void LevelBuilder::Scatter(const std::vector<Prop>& kinds, vec2 centre, float radius, int count, Soil soil) {
    for (int i = 0; i < count; ++i) {
        const Prop& prop = kinds[std::size_t(m_random.Range(0, int(kinds.size())))];
        const vec2 at = centre + m_random.InCircle() * radius;
        const Spot spot{at.x, at.y, m_random.Range(0.0f, 360.0f)};
        const float scale = m_random.Range(0.8f, 1.3f);
        const float height = On(spot).y;
        const bool suits =
            soil == Soil::Land ? height > -0.1f : height < -0.1f && height > Terrain::kWaterLevel + 0.15f;
        if (suits && m_plan.area.Contains(at) && m_terrain.SlopeAt(at) < kSteepestSoil &&
            IsFree(at, prop.Footprint().Size().x * 0.45f))
            Place(prop, spot, {}, scale);
    }
}

void LevelBuilder::AddLimit() {
    constexpr int kSides = 32;
    constexpr float kHeight = 1000;
    const Outline& limit = m_plan.limit;
    const auto corner = [&](int index) {
        const vec3 out = FromEuler(0, 360.0f * float(index) / kSides, 0) * kForward;
        // A step of length 1 has a reach of 1 / distance to the outline in that direction, so
        // dividing by it lands on the outline: with a radius of 100 along x the reach is 0.01, and
        // the corner lies 100 out.
        return vec3(limit.centre.x, 0, limit.centre.y) + out / limit.Reach(limit.centre + vec2(out.x, out.z));
    };
    SceneObject& walls = SceneObject::Create(kLimitName);
    walls.SetLayer(Layers::kLevelLimit);
    for (int side = 0; side < kSides; ++side) {
        const vec3 way = corner(side + 1) - corner(side);
        SceneObject& wall = walls.AddChild("Side", corner(side) + way / 2.0f);
        wall.SetLocalRotation(Facing(way));
        // The extra 1 makes neighbouring walls overlap at the corners, so there is no gap to slip
        // through.
        wall.Add<BoxCollider>(vec3(2, kHeight, glm::length(way) + 1));
    }
}

void LevelBuilder::AddCameras(SceneObject& shadows) {
    SceneObject& view = SceneObject::Create("Level camera");
    view.SetTag(std::string(kMainCameraTag));
    view.SetPosition(m_plan.viewpoint);
    view.LookAt({m_plan.limit.centre.x, 8, m_plan.limit.centre.y});
    view.Add<Camera>().farClip = 150;

    // The cascades are the only projected shadows there are, so they are what gives way to a poor frame rate.
    Camera3d::CameraCreated().Add(
        &shadows, [&shadows](Camera& camera) { camera.Object().Add<CameraQualityCheck>().m_projector = shadows; });
}

void LevelBuilder::Finish() {
    // The generators come after the scene objects added before Finish, so their ids follow those,
    // in the order the loot was added.
    for (const Loot& loot : m_loot)
        AddGenerator(loot);
    // The tiles were laid from the world's origin.
    m_map.Object().SetParent(&m_obstacles);
    MergeStaticMeshes(m_map.Object(), 2 * Scenery::kChunkSize);
    // The terrain is handed the scenery to build into, so it must come before the scenery's own
    // Build.
    m_terrain.Build(m_scenery, m_sceneryRoot.AddChild("Terrain"));
    m_scenery.Build(m_sceneryRoot, m_material);
    AddLimit();

    const Rect& area = m_plan.area;
    AddCameras(AddBattleLighting({{area.min.x, -2, area.min.y}, {area.max.x, kTallestScenery, area.max.y}}));
    auto& picture = m_root.Add<LevelPicture>();
    picture.area = area;
    // Drawn from the mesh renderers under the scenery root, so the terrain and scenery must be
    // built by now.
    picture.texture = Texture::Create(DrawFromAbove(m_sceneryRoot, area, kPicturePixels), TextureFilter::Mipmapped);

    // Needs the view that AddRules put on the root; without it there is nothing to dereference
    // here.
    GameRules& rules = *m_root.Get<GameRules>();
    rules.m_map = m_map;
    BuildHud(rules);
    SceneObject::Create("Enter the world").Add<EnterToWorldListener>();
}

} // namespace qv::content
