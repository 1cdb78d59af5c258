/*
 * Places world objects in a running battle and checks how they react to time and to the player:
 * breakable scenery, radar zones and blips, and a light that fades. AddScenery builds the scenery,
 * StandAt brings the player to it, and a Handle that turns empty shows that an object was
 * destroyed. The sound event at the end is tested without a battle.
 */
#include "content/battle/Effects.h"
#include "content/sounds/Sounds.h"
#include "framework/pool/ObjectInPool.h"
#include "gameplay/battle/Game.h"
#include "gameplay/world/Areas.h"
#include "gameplay/world/AudioEvent.h"
#include "gameplay/world/DestructibleEnv.h"
#include "platform/graphics/Lighting.h"
#include "platform/graphics/Renderer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "support/BattleTest.h"

namespace qv {
namespace {

class WorldObjectsTest : public BattleTest {
public:
    // Every test of this fixture starts with the player already in the battle, so scenery is added
    // while the game runs.
    WorldObjectsTest() { Enter(); }

    // Builds a kinematic trigger sphere of radius 1, so it stays put until a test or its own mode
    // moves it. Without an effect m_deathEffect keeps its default, which the tests use for scenery
    // that does not break.
    Handle<SceneObject> AddScenery(MoveMode mode, vec3 position, bool withEffect = true) {
        // Lives until the function returns, so it spans the setup of every component and field.
        const BuildScope scope;
        SceneObject& object = SceneObject::Create("Scenery");
        object.SetPosition(position);
        object.Add<RigidBody>().SetKinematic(true);
        object.Add<SphereCollider>(1).SetTrigger(true);
        auto& env = object.Add<DestructibleEnv>();
        env.m_eMoveMode = mode;
        env.m_fSpeed = 0.1f;
        env.m_fMoveDist = 2;
        if (withEffect)
            env.m_deathEffect = content::EffectTemplate(content::Effect::Dust);
        return object;
    }

    void StandAt(vec3 position) {
        server.Teleport(kPlayer, position);
        Play(0.3);
    }

    // Looks for a pooled object named Dust within 1 of the place, which tells this burst from
    // those of earlier cases 10 apart.
    static bool IsEffectAt(vec3 position) {
        return std::ranges::any_of(SceneObject::FindComponents<ObjectInPool>(), [&](const ObjectInPool* effect) {
            return effect->Object().Name() == "Dust" && glm::distance(effect->Object().Position(), position) < 1;
        });
    }
};

TEST_F(WorldObjectsTest, ThePoolShowsOnlyTheCellsAroundThePlayer) {
    // The values fit cells 50 wide with borders at 30, 80, 130 and 180, shown together with their
    // neighbours. From 105 that is 30 up to but not including 180, so 30 and 179 are in while 29
    // and 180 are out. The last two places are shown wherever the player stands.
    const struct {
        vec3 position;
        bool shownAtFirst;
        bool shownLater;
    } cases[] = {{{79, 9, 5}, true, false},     {{80, 9, 5}, false, false},  {{-5, 9, -5}, true, false},
                 {{30, 9, 30}, true, true},     {{29, 9, 30}, true, false},  {{179, 9, 100}, false, true},
                 {{100, 9, 180}, false, false}, {{-15, 9, 500}, true, true}, {{1000, 9, 0}, true, true}};
    std::vector<Handle<SceneObject>> objects;
    for (const auto& c : cases)
        objects.push_back(AddScenery(MoveMode::NONE, c.position));
    // Destroyed while the pool may already hold it: the update that follows must pass over it
    // without logging an error.
    const Handle<SceneObject> doomed = AddScenery(MoveMode::NONE, cases[0].position);
    Step(2);
    EXPECT_FALSE(objects[0]->IsActive()) << "until the pool's first update";
    doomed->Destroy();

    Play(0.2);
    for (std::size_t i = 0; i < objects.size(); ++i)
        EXPECT_EQ(objects[i]->IsActive(), cases[i].shownAtFirst) << i;
    StandAt({105, 0, 105});
    for (std::size_t i = 0; i < objects.size(); ++i)
        EXPECT_EQ(objects[i]->IsActive(), cases[i].shownLater) << i;
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(WorldObjectsTest, ThePoolGoesWithTheBattleAndIsNotMadeAgainByWhatItHeld) {
    log.Expect(test::kSessionEndLine);
    const Handle<SceneObject> scenery = AddScenery(MoveMode::NONE, {20, 0, 20});
    Play(0.2);
    // Held as a Handle so that the end of the pool can be seen after EndGame.
    const Handle<DestructibleEnvPoolObj> pool = Game::Instance().DestructibleEnvPool();
    Game::Instance().EndGame();
    // The scenery outlives the battle on purpose: its own end must not bring the pool back.
    scenery->Destroy();
    Step(2);
    EXPECT_FALSE(pool);
    EXPECT_TRUE(Game::Instance().DestructibleEnvPoolObjReleased());
}

TEST_F(WorldObjectsTest, ATouchBreaksWhatHasAnEffectAndClearsTrashAwayLater) {
    const struct {
        MoveMode mode;
        bool withEffect;
        bool goesLater;
    } cases[] = {{MoveMode::NONE, true, true},
                 {MoveMode::TRASH, true, true},
                 {MoveMode::TREE, false, false},
                 {MoveMode::TRASH, false, true}};
    vec3 place(0, 0, 10);
    for (const auto& c : cases) {
        place.x += 10;
        SCOPED_TRACE(place.x);
        const Handle<SceneObject> object = AddScenery(c.mode, place, c.withEffect);
        Play(0.3);
        StandAt(place);
        // Scenery with an effect breaks at the touch, whatever its mode, and leaves dust there.
        EXPECT_EQ(!object, c.withEffect);
        EXPECT_EQ(IsEffectAt(place), c.withEffect);
        // Trash without an effect goes about 10 seconds after the touch: it is still there after
        // 0.3 + 9 = 9.3 and gone after 10.4. The tree without one stays.
        Advance(9);
        EXPECT_EQ(!object, c.withEffect);
        Advance(1.1);
        EXPECT_EQ(!object, c.goesLater);
    }
}

TEST_F(WorldObjectsTest, TreesAndTowersBreakOnceTheyHaveFallen) {
    // A tree breaks by tilt, between 30 and 46 degrees, or by shift. The shift is judged per axis:
    // (3, 0, 3) is 4.24 long and holds, while 4.1 along z alone breaks. A tower ignores a tilt of
    // 60 and breaks once it has sunk between 1.4 and 1.6.
    const struct {
        MoveMode mode;
        vec3 shift;
        float tilt;
        bool withEffect;
        bool breaks;
    } cases[] = {{MoveMode::TREE, {3, 0, 3}, 30, true, false},
                 {MoveMode::TREE, {}, 46, true, true},
                 {MoveMode::TREE, {0, 0, -4.1f}, 0, true, true},
                 {MoveMode::TREE, {}, 90, false, false},
                 {MoveMode::WATER_TOWER, {0, -1.4f, 0}, 60, true, false},
                 {MoveMode::WATER_TOWER, {0, -1.6f, 0}, 0, true, true}};
    vec3 place(0, 6, 30);
    for (const auto& c : cases) {
        place.x += 10;
        const Handle<SceneObject> object = AddScenery(c.mode, place, c.withEffect);
        // Gives the object time at its first place, from which the shift is then measured.
        Advance(0.3);
        object->Place(place + c.shift, FromEuler(c.tilt, 0, 0));
        Advance(0.6);
        EXPECT_EQ(!object, c.breaks) << place.x;
        EXPECT_EQ(IsEffectAt(place + c.shift), c.breaks) << place.x;
    }
}

TEST_F(WorldObjectsTest, AWalkerFacesItsWayAndTurnsBackWhenItStrays) {
    const vec3 home(30, 0, 30);
    const Handle<SceneObject> walker = AddScenery(MoveMode::RANDOM_WALK, home);
    float farthest = 0;
    int turnsBack = 0;
    for (int frame = 0; frame < 1500; ++frame) {
        const vec3 before = walker->Position();
        const vec3 heading = walker->Forward();
        Step();
        const vec3 step = walker->Position() - before;
        // Each step is either a rest or exactly 0.1, the set speed, along the heading held before
        // the step.
        ASSERT_TRUE(step == vec3(0) || glm::distance(step, heading * 0.1f) < 1e-3f) << frame;
        // Straying is measured per axis from home, so the allowed area is a square with sides
        // along x and z.
        const vec3 way = glm::abs(walker->Position() - home);
        farthest = std::max({farthest, way.x, way.z});
        // Adds 1 when the walker is more than 2 from home and this step has reversed its heading.
        // The limit of 5 below leaves room for some overshoot.
        turnsBack += std::max(way.x, way.z) > 2 && AngleBetween(heading, walker->Forward()) > 179;
    }
    EXPECT_GT(turnsBack, 0);
    EXPECT_LT(farthest, 5);
}

TEST_F(WorldObjectsTest, AHidingZoneTellsTheViewsThatComeAndGo) {
    // Records each call in order, so a repeated or missing notice would show.
    struct Watcher : LevelObjects::ItemView {
        void HideFromRadar(bool hide) override { told.push_back(hide); }
        std::vector<bool> told;
    };
    SceneObject& zone = SceneObject::Create("Zone");
    zone.SetPosition({30, 5, 0});
    zone.Add<BoxCollider>(vec3(4));
    zone.Add<EnamyRadarHideZone>();
    SceneObject& visitor = SceneObject::Create("Visitor");
    visitor.Add<RigidBody>().SetKinematic(true);
    visitor.Add<SphereCollider>();
    const auto& watcher = visitor.Add<Watcher>();
    // Outside, inside and outside again. The zone is 4 wide around x 30, so only the middle stop
    // touches it, and the start outside must cause no call.
    for (const float x : {20.0f, 30.0f, 40.0f}) {
        visitor.SetPosition({x, 5, 0});
        Step(3);
    }
    EXPECT_EQ(watcher.told, (std::vector{true, false}));
}

TEST_F(WorldObjectsTest, ARadarViewBlinksBriefly) {
    SceneObject& object = SceneObject::Create("Blip");
    const auto& mesh = object.Add<MeshRenderer>();
    object.Add<EnamyRadarView>();
    // The waits add up to 0.4, 0.7, 5.3, 5.8 and 6.3 seconds: the mesh shows at first, hides for
    // about five seconds, then shows briefly again.
    for (const auto& [wait, shown] : {std::pair(0.4, true), {0.3, false}, {4.6, false}, {0.5, true}, {0.5, false}}) {
        Advance(wait);
        EXPECT_EQ(mesh.IsEnabled(), shown) << wait;
    }
}

TEST_F(WorldObjectsTest, ALightingAreaFadesWhileTheBattleCameraLooksIntoIt) {
    // A reference that follows the current light as it changes, while the copy on the next line
    // keeps the value from before the fade.
    const Color& light = Environment::Current().ambientGround;
    const Color outside = light;
    SceneObject& object = SceneObject::Create("Area");
    // The area hangs at height 40 with a radius of 8, yet an aim at height 2 below it counts, so
    // height plays no part.
    object.SetPosition({22, 40, 0});
    auto& area = object.Add<LightingArea>();
    area.m_fRadius = 8;
    area.m_color = kBlack;
    area.m_fChangeTime = 2;
    Advance(1.5);
    EXPECT_EQ(light, outside);

    AimAt({22, 2, 0});
    Advance(1.4);
    // A linear fade over 2 seconds that began at once would leave 0.3 of the light after 1.4. The
    // band here is 3/8 to 5/8, so the fade must start a little later than the aim.
    EXPECT_NEAR(light.r, outside.r / 2, outside.r / 8);
    Advance(1.5);
    EXPECT_NEAR(light.r, 0, 1e-4);

    AimAt({-22, 2, 0});
    Advance(3.3);
    EXPECT_NEAR(light.r, outside.r, 1e-4);
}

using AudioEventTest = EngineTest;

TEST_F(AudioEventTest, PlaysAClipWithinItsRangesOrLeavesTheSourceAlone) {
    auto& source = SceneObject::Create("Speaker").Add<SoundSource>();
    SimpleAudioEvent event;
    event.m_volume = {0.2f, 0.4f};
    event.m_pitch = {1.5f, 1.7f};
    // With no clips set, the event must return before it touches the source, whose volume stays 1.
    event.Play(source);
    EXPECT_EQ(source.volume, 1);

    event.m_clips = content::GetSoundTakes(content::SoundId::Step);
    event.Play(source);
    EXPECT_TRUE(source.IsPlaying());
    // The middle of the range plus or minus half its width: 0.3 and 0.1 cover 0.2 to 0.4, whatever
    // value is picked. The pitch is checked the same way.
    EXPECT_NEAR(source.volume, 0.3f, 0.1f);
    EXPECT_NEAR(source.pitch, 1.6f, 0.1f);
}

} // namespace
} // namespace qv
