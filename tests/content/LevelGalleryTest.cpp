/*
 * Plays the levels in a real window, takes pictures of them and checks what can be measured along
 * the way. The gallery test walks a list of sights for each level and holds each view to a drawing
 * budget, then takes pictures from above. The event tests start a scene event through the server
 * and check the moving object at chosen times. In both, the player is placed before the level is
 * entered, and the camera is turned only after time has passed.
 */
#include "content/levels/LevelPicture.h"
#include "content/levels/Levels.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Lighting.h"
#include "platform/physics/Physics.h"
#include "platform/widgets/Canvas.h"
#include "support/BattleTest.h"

namespace qv {
namespace {

struct Sight {
    /// The player stands here, on whatever is below.
    vec3 from;
    // The point that the camera is turned to, not a place where anyone stands.
    vec3 to;
};

// Pictures are numbered from 1 in the order of the sights. The event tests below carry on from
// there: Island has six sights and its events use 7 and 8, Bases has four and its events use 5 to
// 7. Adding a sight to either would make two pictures share a name.
struct Tour {
    const char* level;
    std::vector<Sight> sights;
};

// GoogleTest finds this by its name and argument type, and prints the level's name for a failing
// parameter instead of the raw bytes.
void PrintTo(const Tour& tour, std::ostream* out) {
    *out << tour.level;
}

// clang-format off
const Tour kTours[] = {
    {"Map", {{{33, 1, 7}, {20, 2, 7}}, {{0, 1, 0}, {0, 3, 40}}, {{-6, 1, 27}, {-20, 3, 27}}, {{-17, 1, 26}, {-26, 3, 33}},
             {{2, 1, -8}, {-10, 3, -40}}, {{22, 1, 2}, {50, 4, 20}}, {{-6, 1, -64}, {12, 0, -85}}}},
    {"Island", {{{225, 1, 205}, {235, 3, 250}}, {{135, 1, 262}, {125, 4, 310}}, {{300, 1, 225}, {350, 4, 225}},
                {{225, 1, 110}, {225, 2, 60}}, {{160, 30, 160}, {225, 3, 225}}, {{225, 1, 320}, {235, 7, 380}}}},
    {"Bases", {{{108, 1, 50}, {150, 4, 36}}, {{125, 1, 96}, {125, 4, 45}}, {{125, 1, 118}, {135, 3, 170}},
               {{108, 1, 106}, {80, 1, 98}}}},
    {"Points", {{{115, 1, 44}, {115, 3, 100}}, {{112, 1, 100}, {115, 3, 125}}, {{82, 1, 116}, {56, 6, 115}},
                {{155, 1, 114}, {180, 3, 122}}}},
};
// clang-format on

class LevelGalleryTest : public BattleTest, public testing::WithParamInterface<Tour> {
public:
    // Drops the place onto the first surface of layer 0 within 100 below it, so its height must be
    // above the floor meant and under any roof. The assertion leaves only this function, and the
    // calling test goes on.
    void StandAt(vec3 place) {
        const auto ground = Physics::CastRay(place, -kUp, 100, LayerBit(0));
        ASSERT_TRUE(ground);
        server.Teleport(kPlayer, ground->point);
        Sync();
        Advance(0.3, 0.15);
    }

    // Switches off the interface and the fog and adds a camera that stays, so it has to come after
    // the pictures from the sights.
    void ShootFromAbove(const std::string& name) {
        const Rect area = Rules().Object().Get<content::LevelPicture>()->area;
        for (Canvas* canvas : SceneObject::FindComponents<Canvas>())
            canvas->Object().SetActive(false);
        Environment::Current().fog = false;
        auto& camera = SceneObject::Create("Bird").Add<Camera>();
        camera.order = 100;
        camera.nearClip = 10;
        camera.fieldOfView = 40;
        // The rectangle's y is the world's z. Height and distance grow with the area's width: for
        // a width of 200 the camera is 140 up and 160 back from the centre.
        camera.Object().SetPosition(vec3(area.Center().x, 0, area.Center().y) + vec3(0, 0.7f, -0.8f) * area.Size().x);
        camera.Object().LookAt({area.Center().x, -20, area.Center().y});
        Shot(name);
    }
};

TEST_P(LevelGalleryTest, DrawsWithinTheBudgetFromEverySight) {
    const std::string name = fmt::format("level-{}", GetParam().level);
    OpenWindow();
    Graphics::SetQualityLevel(int(QualityLevel::Good));
    server.Teleport(kPlayer, GetParam().sights.front().from);
    Enter(GetParam().level);
    int number = 0;
    for (const Sight& sight : GetParam().sights) {
        StandAt(sight.from);
        CameraObject().LookAt(sight.to);
        // The frame statistics describe the latest frame, so the new view must have been drawn
        // before they are read.
        Step(2);
        Shot(fmt::format("{}-{}", name, ++number));
        // The other half is the avatars'.
        EXPECT_LE(Graphics::LastFrameStats().triangles, 50'000) << number;
        EXPECT_LE(Graphics::LastFrameStats().draws, 500) << number;
    }
    ShootFromAbove(name + "-above");
    const Rect area = Rules().Object().Get<content::LevelPicture>()->area;
    SaveShot(content::DrawFromAbove(*SceneObject::Find("Scenery"), area, 512), name + "-picture");
    EXPECT_EQ(log.Errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelGalleryTest, testing::ValuesIn(kTours),
                         [](const auto& tour) { return tour.param.level; });

class LevelEventsTest : public BattleTest {
public:
    void Watch(const char* level, vec3 from) {
        OpenWindow();
        server.Teleport(kPlayer, from);
        Enter(level);
    }

    /// In long frames, since each is drawn.
    void Pass(double seconds) {
        Sync();
        Advance(seconds, 0.25);
    }

    void ShootTowards(vec3 point, std::string_view name) {
        CameraObject().LookAt(point);
        Step();
        Shot(name);
    }
};

TEST_F(LevelEventsTest, AnAirDropFloatsDownInsideTheZone) {
    namespace island = content::levels::island;
    Watch("Island", island::kCentre - kForward * 22.0f);
    // Sent before the event, so the zone is already in place when the drop begins.
    server.SetSceneProperties(island::kZone, {{"centerX", 225.0f}, {"centerY", 200.0f}, {"radius", 40.0f}});
    server.SendSceneEvent(island::kFirstAirDrop, 0);
    Pass(9);
    const Handle<SceneObject> load = SceneObject::Find("Load");
    // Together with the check 3.5 seconds later, this brackets the fall: still in the air after 9
    // seconds, on the ground after about 12.5.
    EXPECT_GT(load->Position().y, 3);
    ShootTowards(island::kCentre + kUp * 7.0f, "level-Island-7");
    Pass(3.5);
    EXPECT_NEAR(load->Position().y, 0, 0.01f);
    EXPECT_EQ(log.Errors(), "");

    server.Teleport(kPlayer, {225, 65, 150});
    Pass(0.25);
    ShootTowards(island::kCentre, "level-Island-8");
}

TEST_F(LevelEventsTest, ARocketFliesToTheOtherBaseAndLeavesAWreck) {
    namespace bases = content::levels::bases;
    const vec3 blueBase = vec3(125, 0, 208);
    Watch("Bases", blueBase + vec3(-16, 0, -14));
    server.SetSceneProperties(bases::kFirstRocket, {{"$enabled", true}});
    Pass(10);
    const vec3 rocket = SceneObject::Find("Rocket of team 1")->Position();
    EXPECT_LT(glm::distance(rocket, blueBase + kUp * 9.0f), 2);
    ShootTowards(rocket, "level-Bases-5");

    server.SetSceneProperties(bases::kFirstRocket, {{"$enabled", false}});
    server.SendSceneEvent(bases::kBlueBase, 0);
    Pass(0.5);
    ShootTowards(blueBase + kUp * 5.0f, "level-Bases-6");
    Pass(3);
    // Compared exactly, since the wreck has to stand at the base's own position and not merely
    // near it.
    EXPECT_EQ(SceneObject::Find("Wreck")->Position(), blueBase);
    Shot("level-Bases-7");
    EXPECT_EQ(log.Errors(), "");
}

} // namespace
} // namespace qv
