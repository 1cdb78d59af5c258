#pragma once

#include "content/levels/ground/Scenery.h"
#include "content/levels/ground/Terrain.h"
#include "content/levels/ground/Tiles.h"
#include "content/levels/kit/Buildings.h"
#include "netclient/world/Scene.h"
#include "platform/core/Random.h"
#include "staticdb/Enums.h"

namespace qv {
class GameRules;
}

namespace qv::content {

using StaticData::Bonuses::EBonusType;

/// The object whose descendants are everything that stands in the way, the terrain excepted.
inline constexpr const char* kObstaclesName = "Obstacles";
/// The walls that keep the players in, one child for each side, in turn around the level.
inline constexpr const char* kLimitName = "Limit";

/// A rounded shape around a level: an ellipse, or squarer with a higher `power`.
struct Outline {
    vec2 centre;
    vec2 radii;
    float power = 2;

    /// 0 at the centre and 1 on the outline.
    float Reach(vec2 point) const;
};

/// A place on the ground, and the way that something there faces.
struct Spot {
    float x;
    float z;
    float yaw = 0;

    vec2 At() const { return {x, z}; }
};

struct LevelPlan {
    Rect area;
    /// Of the terrain's grid.
    float step;
    Terrain::Look ground;
    TileLook tiles{};
    Terrain::Shape height;
    /// Avatars cannot leave it.
    Outline limit;
    /// The level's own camera, until the player has one.
    vec3 viewpoint;
};

/// Puts a battle level together inside its scene's builder. Work from large to small, since roads and buildings level
/// the ground around them: roads and squares, buildings, props, scattered plants. Then call Finish.
class LevelBuilder {
public:
    using Maker = void (*)(SceneObject&);

    explicit LevelBuilder(const LevelPlan& plan);

    /// Call it first: the replicated half of the rules is the level's first scene object.
    template <class View, class Replicated>
    std::pair<View&, Replicated&> AddRules() {
        auto& replicated = AddSceneObject<Replicated>("Rules", {});
        m_root.Add<MMO::Client::World::Scene>().m_rules = replicated;
        return {m_root.Add<View>(), replicated};
    }
    /// With the next id.
    template <class Kind>
    Kind& AddSceneObject(std::string name, vec3 position, float yaw = 0) {
        return NextSceneObject(std::move(name), position, yaw).Add<Kind>();
    }
    void AddSpawnPoint(Spot spot, int team);
    /// A pick-up generator on a pad; it gets its id in Finish.
    void AddLoot(vec3 position, EBonusType tier);

    /// What all of the unmoving scenery is drawn with.
    const MaterialPtr& SceneryMaterial() const { return m_material; }
    Terrain& Ground() { return m_terrain; }
    vec3 On(Spot spot) const { return {spot.x, m_terrain.HeightAt(spot.At()), spot.z}; }

    /// These two are laid in tiles, from corner to corner along x or z. Tiles have their middles at 5, 15, 25...
    void Road(const std::vector<vec2>& corners) { LayTiles(kRoadTile, corners, 4.5f); }
    void Wall(const std::vector<vec2>& corners) { LayTiles(kWallTile, corners, 2.5f); }
    void Trail(const std::vector<vec2>& corners, Tint color);
    /// A round pavement at height 0.
    void Square(vec2 centre, float radius, Tint color);
    /// Keeps scattered things away.
    void Reserve(const Stroke& stroke) { m_reserved.push_back(stroke); }

    /// Its places for pick-ups get generators of these tiers, as far as there are tiers.
    void Place(const Prop& prop, Spot spot, const std::vector<EBonusType>& loot = {}, float scale = 1);
    /// At a height of its own, such as a boat's.
    void PlaceAt(const Prop& prop, vec3 position, float yaw, const std::vector<EBonusType>& loot = {}, float scale = 1);
    void PlaceEach(const Prop& prop, const std::vector<Spot>& spots);
    /// For LiveProps.h.
    void PlaceEach(Maker make, const std::vector<Spot>& spots);
    void PlaceWindmill(Spot spot);
    void PlaceRadioMast(Spot spot);
    /// Its roof darkens the avatars beneath.
    void PlaceMarketHall(const props::Paint& paint, Spot spot, EBonusType loot);
    /// It hides those inside from the radar.
    void PlaceField(vec2 size, Tint crop, Spot spot);
    /// From the shore that lies ahead of `spot`, with a boat beside it.
    void PlacePier(Spot spot, EBonusType loot);
    /// Tints the light from below for a player who looks that way.
    void AddGlow(vec2 centre, float radius, Tint color);

    enum class Soil { Land, Shore };
    /// Tries `count` random places in a disc, and takes those that are free and not too steep.
    void Scatter(const std::vector<Prop>& kinds, vec2 centre, float radius, int count, Soil soil = Soil::Land);

    /// Builds the ground, the lighting, the picture and the interface.
    void Finish();

private:
    struct Loot {
        vec3 position;
        EBonusType tier;
    };

    SceneObject& NextSceneObject(std::string name, vec3 position, float yaw);
    void LayTiles(std::string_view brush, const std::vector<vec2>& corners, float halfWidth);
    void AddFlat(const Model& model, vec2 near);
    bool IsFree(vec2 at, float radius) const;
    void AddGenerator(const Loot& loot);
    void AddLimit();
    void AddCameras(SceneObject& shadows);

    LevelPlan m_plan;
    SceneObject& m_root;
    SceneObject& m_sceneryRoot;
    SceneObject& m_obstacles;
    SceneObject& m_liveProps;
    MaterialPtr m_material = Material::Lit();
    Map& m_map;
    Terrain m_terrain;
    Scenery m_scenery;
    Random m_random{1};
    std::vector<Stroke> m_reserved;
    std::vector<Loot> m_loot;
    int m_lastId = 0;
};

} // namespace qv::content
