/*
 * Checks the levels as data and as places to play in. The file tests export each level, compare
 * ids, grid and bytes with a second run, and probe the room around its spawn points and
 * generators. The reload test watches meshes and prototypes across two loads of the same scene.
 * The offline tests enter the Map level, steer the player with the camera and the move input, and
 * read the outcome from positions, physics queries and materials.
 */
#include "content/levels/Levels.h"

#include "content/battle/BattleAssets.h"
#include "content/levels/LevelExport.h"
#include "content/levels/LevelPicture.h"
#include "gameplay/Layers.h"
#include "gameplay/hex/Grid.h"
#include "gameplay/map/Map.h"
#include "gameplay/map/TileBrush.h"
#include "gameplay/world/DestructibleEnv.h"
#include "netclient/world/Markers.h"
#include "netclient/world/MatchObjects.h"
#include "platform/core/Random.h"
#include "platform/graphics/Renderer.h"
#include "platform/input/InputNames.h"
#include "platform/input/NamedInputs.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Canvas.h"
#include "support/BattleTest.h"

#include <fstream>

namespace qv {
namespace {

namespace levels = content::levels;
using Net::World::Objects::SceneObjectWrapper;

// One row for each level. The ids are looked up by range, so a new kind of object in a level needs
// its first id here, or its objects are taken for the kind before it.
struct LevelCase {
    const char* name;
    /// Each kind runs from its id up to the next one's.
    std::map<int, std::string> kinds;
    /// Places on the ground that are open, and that are built on.
    vec3 open;
    vec3 builtOn;
};

void PrintTo(const LevelCase& level, std::ostream* out) {
    *out << level.name;
}

// clang-format off
const LevelCase kLevelCases[] = {
    {"Map", {{levels::kRulesId, "CTF"}, {levels::offline::kSpawnPoint, "PlayerSpawnPoint"},
             {levels::offline::kFirstGenerator, "BonusGenerator"}}, {}, {2, 0, 54}},
    {"Island", {{levels::kRulesId, "CTF"}, {levels::island::kZone, "GameZone"},
                {levels::island::kFirstAirDrop, "AirDropSpawn"}, {levels::island::kFirstSpawnPoint, "PlayerSpawnPoint"},
                {levels::island::kFirstGenerator, "BonusGenerator"}}, levels::island::kCentre, {116, 0, 310}},
    {"Bases", {{levels::kRulesId, "CTF"}, {levels::bases::kRedBase, "Destroyable"},
               {levels::bases::kFirstRocket, "BigRoket"}, {levels::bases::kFirstTrigger, "ActivationTrigger"},
               {levels::bases::kFirstCannon, "StaticCannon"}, {levels::bases::kFirstBuffArea, "BuffArea"},
               {levels::bases::kFirstGate, "Destroyable"}, {levels::bases::kFirstSpawnPoint, "PlayerSpawnPoint"},
               {levels::bases::kFirstGenerator, "BonusGenerator"}}, levels::bases::kCentre, {142, 0, 108}},
    {"Points", {{levels::kRulesId, "Domination"}, {levels::points::kFirstPoint, "DominationPoint"},
                {levels::points::kFirstSpawnPoint, "PlayerSpawnPoint"},
                {levels::points::kFirstGenerator, "BonusGenerator"}}, levels::points::kCentre, {179, 0, 139}},
};
// clang-format on

std::vector<SceneObjectWrapper*> SceneObjects() {
    // The search takes in inactive objects too, so an object that starts switched off still counts
    // among the ids.
    return SceneObject::Find("Level")->GetAllInChildren<SceneObjectWrapper>(SceneObject::Search::All);
}

const content::LevelPicture& Picture() {
    return *Handle(SceneObject::FindComponent<content::LevelPicture>());
}

class LevelFilesTest : public EngineTest, public testing::WithParamInterface<LevelCase> {
public:
    /// Everything that was written, and the level's picture.
    std::string Export() {
        // The level is in the scene after this, and the tests go on to read its objects and
        // picture from there.
        content::ExportLevel(*engine, GetParam().name, folder.Path());
        std::ostringstream all;
        for (const char* ending : {".scene.xml", ".xml"})
            all << std::ifstream(folder.Path() / (GetParam().name + std::string(ending))).rdbuf();
        // Streaming a file that is missing or empty inserts no characters and sets the fail bit,
        // so this one check covers both cases for both files.
        EXPECT_TRUE(all.good());
        return all.str() + std::string(Picture().texture->Bytes().begin(), Picture().texture->Bytes().end());
    }

    TemporaryFolder folder;
};

TEST_P(LevelFilesTest, AServerLearnsTheIdsOfTheRunningLevelWhateverTheSeed) {
    const std::string first = Export();
    std::vector<int> exportedIds;
    for (const SceneObjectWrapper* object : SceneObjects())
        exportedIds.push_back(object->Id());

    // Loads the grid while the exported level is still in the scene, then probes one cell known to
    // be open and one known to be built on.
    auto& grid = *SceneObject::FindComponent<Hex::Grid>();
    ASSERT_TRUE(grid.Load());
    EXPECT_TRUE(grid.GetCell(GetParam().open)->IsFree());
    EXPECT_FALSE(grid.GetCell(GetParam().builtOn)->IsFree());
    // The edges of the grid lie beyond the walls that keep the players in.
    for (const auto& edge : {grid.Cells().front(), grid.Cells().back()})
        EXPECT_TRUE(std::ranges::none_of(edge, &Hex::Cell::IsFree));

    Scenes::Load(GetParam().name);
    Step();
    std::vector<int> runningIds;
    for (const SceneObjectWrapper* object : SceneObjects()) {
        runningIds.push_back(object->Id());
        // upper_bound finds the first kind that starts after the id, and the one before it is the
        // kind that holds the id. With kinds starting at 10 and 20, id 14 finds 20 and steps back
        // to 10. No id may be below the first key, since nothing comes before it.
        EXPECT_EQ(object->Type(), std::prev(GetParam().kinds.upper_bound(object->Id()))->second) << object->Id();
    }
    // Compares the order as well as the values, so both ways of building the level must create its
    // objects in the same sequence.
    EXPECT_EQ(runningIds, exportedIds);

    // A fresh engine and another seed: anything in the files or the picture that depended on
    // chance or on earlier state would now differ.
    RestartEngine();
    Random::Shared() = Random(77);
    // Compared inside EXPECT_TRUE so that a failure does not print both strings, which hold whole
    // files and a binary picture.
    EXPECT_TRUE(Export() == first);
}

TEST_P(LevelFilesTest, ThereIsRoomToStandOnEverySpawnPointAndPickUp) {
    Export();
    for (const SceneObjectWrapper* object : SceneObjects()) {
        if (object->Type() != "PlayerSpawnPoint" && object->Type() != "BonusGenerator")
            continue;
        const vec3 place = object->Object().Position();
        SCOPED_TRACE(fmt::format("{} at {} {} {}", object->Type(), place.x, place.y, place.z));
        const auto ground = Physics::CastRay(place + kUp * 2.0f, -kUp);
        ASSERT_TRUE(ground);
        // The place may be slightly off the surface, but no more than 0.11.
        EXPECT_NEAR(ground->point.y, place.y, 0.11f);
        // The sphere reaches from 0.3 to 1.9 above the place. With the ground at most 0.11 higher
        // than the place, it stays at least 0.19 clear of it, so whatever it touches is an
        // obstacle.
        EXPECT_TRUE(Physics::OverlapSphere(place + kUp * 1.1f, 0.8f).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelFilesTest, testing::ValuesIn(kLevelCases),
                         [](const auto& level) { return level.param.name; });

class LevelReloadTest : public EngineTest {
public:
    LevelReloadTest() {
        content::RegisterBattleAssets();
        content::RegisterLevels();
    }

    // Counts only the direct children of the root that holds the prototypes, and gives 0 while
    // there is no such root.
    static std::size_t Prototypes() {
        const auto shelf = std::ranges::find(SceneObject::Roots(), "Prototypes", &SceneObject::Name);
        return shelf == SceneObject::Roots().end() ? 0 : (*shelf)->Children().size();
    }

    /// Those of the map's own renderers, and those of the pieces that its brushes lay.
    static std::vector<std::weak_ptr<Mesh>> MapMeshes() {
        // Asking a template for its prototype builds it if needed, so this call also changes what
        // Prototypes counts.
        const Map& map = *Handle(SceneObject::FindComponent<Map>());
        std::vector<const SceneObject*> sources{&map.Object()};
        for (const Template<>& tile : map.asset->m_terrain) {
            if (const auto* brush = tile.Prototype().Get<TileBrush>())
                for (const Template<>* piece : {&brush->m_hole, &brush->m_end, &brush->m_straight, &brush->m_turn,
                                                &brush->m_crossT, &brush->m_cross})
                    sources.push_back(&piece->Prototype());
        }
        // Weak pointers, so that watching the meshes does not keep them alive.
        std::vector<std::weak_ptr<Mesh>> meshes;
        for (const SceneObject* source : sources)
            for (const MeshRenderer* renderer : source->GetAllInChildren<MeshRenderer>(SceneObject::Search::All))
                meshes.push_back(renderer->GetMesh());
        return meshes;
    }
};

TEST_F(LevelReloadTest, LoadingALevelAgainLetsGoOfWhatTheFirstLoadMade) {
    ASSERT_TRUE(Scenes::Load("Map"));
    Step();
    // Has to come before the count, because it builds the brushes' prototypes.
    const auto meshes = MapMeshes();
    const std::size_t prototypes = Prototypes();
    // Without meshes to watch, the wait for all of them to expire would succeed at once and prove
    // nothing.
    ASSERT_GT(meshes.size(), 6u);

    ASSERT_TRUE(Scenes::Load("Map"));
    // What goes with a prototype may hold further prototypes, each freed a frame after the one that held it.
    EXPECT_TRUE(StepUntil([&] { return std::ranges::all_of(meshes, &std::weak_ptr<Mesh>::expired); }, 1));
    MapMeshes(); // builds the same prototypes again, for the second load
    // An equal count means that the second load neither added to the prototypes of the first nor
    // left any of them behind.
    EXPECT_EQ(Prototypes(), prototypes);
}

class OfflineLevelTest : public BattleTest {
public:
    /// Without the interface, whose stick would overrule the test's.
    void EnterMap() {
        Enter("Map");
        for (Canvas* canvas : SceneObject::FindComponents<Canvas>())
            canvas->Object().SetActive(false);
    }

    vec3 Position() const { return Me().Object().Position(); }

    void StandAt(vec3 place) {
        server.Teleport(kPlayer, place);
        Play(0.2);
    }

    /// Whether it came within a step of `goal`, seen from above.
    bool WalkTo(vec2 goal, double seconds = 6) {
        // Worked out anew on each call, with the height left out, so a goal on an upper floor is
        // reached by its x and z alone.
        const auto way = [&] { return vec3(goal.x - Position().x, 0, goal.y - Position().z); };
        const bool arrived = PlayUntil(
            [&] {
                // The condition also does the steering. The stick is held forward and the camera
                // is turned to the goal again at each check, which corrects the course when a wall
                // pushes the player aside.
                CameraObject().SetRotation(Facing(way()));
                NamedInputs::Set(InputNames::Move, {0, 1, 0, 0});
                return glm::length(way()) < 0.4f;
            },
            seconds);
        // Released on arrival and on running out of time alike, then given a moment to come to
        // rest before the caller reads the position.
        NamedInputs::Set(InputNames::Move, {});
        Play(0.3);
        return arrived;
    }
};

TEST_F(OfflineLevelTest, ThePlayerWalksIntoTheBuildingsAndUpTheirStairsAndLadders) {
    struct Route {
        const char* name;
        /// The building's place and yaw, and the way in its own space.
        vec2 at;
        float yaw;
        std::vector<vec2> way;
        // The height between the first and the last corner of the way, so going up and down again
        // in between does not add up.
        float climb;
    };
    // clang-format off
    const Route routes[] = {
        {"cottage", {13, -28}, 0, {{0, 7}, {0, 0}, {2.8f, -2}, {2.8f, -6}}, 0},
        {"town house", {-20, 27}, 110, {{0, 8}, {0, -4.5f}, {-4.5f, -4.5f}, {-4.5f, 4.2f}, {0, 4}, {1, 0}}, 4.2f},
        {"terrace", {-27, 3}, 90, {{6.3f, 9}, {6.3f, 0}, {1, 0}}, 4.5f},
        {"barn", {-22, -34}, 0, {{0, 12}, {5.4f, 4}, {5.4f, -6}, {0, -7}}, 3.4f},
        {"bastion", {27, -46}, 60, {{0, 10.5f}, {0, 0}}, 3},
        {"watchtower", {-16, 46}, 150, {{0, 5}, {0, 0}}, 7},
        {"lighthouse", {48, 45}, 230, {{0, 6}, {0, 3}}, 16},
    };
    // clang-format on
    EnterMap();
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        // Turns the corner by the building's yaw, then moves it to the building's place. The barn
        // has no yaw and is at (-22, -34), so its corner (0, 12) becomes (-22, -22).
        const auto world = [&](vec2 local) {
            return vec3(route.at.x, 0, route.at.y) + FromEuler(0, route.yaw, 0) * vec3(local.x, 0, local.y);
        };
        // Throws if there is no ground beneath the first corner, which ends the test before the
        // walk.
        const vec3 start = Physics::CastRay(world(route.way[0]) + kUp * 10.0f, -kUp).value().point;
        StandAt(start);
        for (const vec2& corner : route.way)
            EXPECT_TRUE(WalkTo({world(corner).x, world(corner).z})) << corner.x << " " << corner.y;
        // The only check of height on the route. A player who passed beneath the upper floor would
        // reach the corners but fail here.
        EXPECT_NEAR(Position().y - start.y, route.climb, 0.4f);
    }
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(OfflineLevelTest, ThePlayerWadesOutOnlyAsFarAsTheLimitWhichStopsNoShot) {
    EnterMap();
    StandAt({88, 0, 0});
    // Running out of time is the expected result, as the goal is well beyond the limit at about
    // 93.
    EXPECT_FALSE(WalkTo({110, 0}, 3));
    EXPECT_NEAR(Position().x, 93, 1.5f);
    EXPECT_GT(Position().y, -2);
    // The limit holds the walker back but must not be in the scenery mask, so a ray across it
    // finds nothing within 50.
    EXPECT_FALSE(Physics::CastRay(Position() + kUp * 2.0f, kRight, 50, Layers::kScenery));
}

TEST_F(OfflineLevelTest, SaplingsAndWaterTowersFallWhenPushedAndNotBefore) {
    EnterMap();
    const auto standing = [] { return SceneObject::FindComponents<DestructibleEnv>().size(); };
    Play(0.3);
    const std::size_t atFirst = standing();
    // Nobody touches anything for five seconds, so a piece that topples under its own weight would
    // show in the count.
    Advance(5);
    EXPECT_EQ(standing(), atFirst);
    for (const vec2& place : {vec2(18, -6), vec2(-38, -8)}) {
        const std::size_t before = standing();
        StandAt({place.x + 3, 1, place.y});
        // The way runs from 3 on one side to 2 past the other, for the sapling from x = 21 to 16.
        // The result is ignored because the thing may stop the player; only its fall counts.
        WalkTo(place - vec2(2, 0), 3);
        EXPECT_TRUE(PlayUntil([&] { return standing() < before; }, 6)) << place.x;
    }
}

TEST_F(OfflineLevelTest, TheMarketRoofDarkensAnAvatarBeneathIt) {
    EnterMap();
    // Tells shade by whether the avatar's material has the shadow texture set, so no drawn picture
    // is needed.
    const auto isShaded = [&] {
        return Me().Object().GetInChildren<JointedMeshRenderer>()->GetMaterial()->GetTexture("_GlobalShadowMap") !=
               nullptr;
    };
    EXPECT_FALSE(isShaded());
    StandAt({33, 0.2f, 7});
    EXPECT_TRUE(isShaded());
    StandAt({});
    EXPECT_FALSE(isShaded());
}

TEST_F(OfflineLevelTest, ShadowsGiveWayToAPoorFrameRateAndComeBack) {
    EnterMap();
    EXPECT_TRUE(SceneObject::Find("Shadows"));
    // Frames of 0.1 seconds amount to ten a second, kept up for eight seconds. The same time at
    // the usual frame length then has to bring the shadows back.
    Advance(8, 0.1);
    EXPECT_FALSE(SceneObject::Find("Shadows"));
    Advance(8);
    EXPECT_TRUE(SceneObject::Find("Shadows"));
}

TEST_F(OfflineLevelTest, ItsPictureShowsEachThingWhereItStands) {
    EnterMap();
    const Texture& texture = *Picture().texture;
    const auto colorAt = [&](vec2 place) {
        // Takes the place as a fraction of the area and scales both axes by the width, so the
        // texture must be square. In an area from -100 to 100 with 512 pixels, x = 45 would fall
        // on column 371.
        const ivec2 pixel = (place - Picture().area.min) / Picture().area.Size() * float(texture.Width());
        // Four bytes to a pixel, with the rows starting at the area's lowest y. The fourth byte is
        // not compared.
        const auto bytes = texture.Bytes().subspan(4 * std::size_t(pixel.x + pixel.y * texture.Width()));
        return Color32(bytes[0], bytes[1], bytes[2]);
    };
    EXPECT_TRUE(LooksLike(colorAt({-98, 98}), Color::Hex(0x2391DB), 12)) << "the sea";
    EXPECT_TRUE(LooksLike(colorAt({45, -17}), Color::Hex(0x6D7280), 12)) << "the road";
    EXPECT_TRUE(LooksLike(colorAt({-2.5f, 55}), Color::Hex(0xD9583B), 25)) << "the chapel's roof";
}

} // namespace
} // namespace qv
