/*
 * Runs weapons and projectiles in a battle against a server object that records the client's
 * requests, and judges them mostly by that record: TryAttack for a shot, CreateExplosion for a
 * burst, Cl2Sv_ChangeWeaponState for fire that starts or stops. A typical test places avatars,
 * calls Enter, takes a weapon with Wield, aims, pulls the trigger and lets time run. Requests pile
 * up until ForgetRequests, so a test that counts a later action clears them first. Static table
 * rows, pooled views and the server's avatars are shared by the steps of a test, which makes the
 * order of its steps matter.
 */
#include "gameplay/app/GameSettings.h"
#include "gameplay/avatars/TankView.h"
#include "gameplay/battle/Factory.h"
#include "gameplay/battle/Game.h"
#include "gameplay/weapons/Bullet.h"
#include "gameplay/weapons/WeaponController.h"
#include "gameplay/weapons/WeaponViewEffect.h"
#include "platform/core/Time.h"
#include "platform/input/InputNames.h"
#include "platform/input/NamedInputs.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/services/Preferences.h"
#include "staticdb/StaticDb.h"
#include "support/BattleTest.h"
#include "support/PhysicsScene.h"

namespace qv {
namespace {

namespace Op = MMO::Common::Operations;
using LevelObjects::Bullet;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Keys of the static weapon table, as Wield, GiveWeapon and AddBullet take them. Some tests pass
// further keys as bare numbers.
constexpr int kRifle = 14;
constexpr int kKnife = 28;
constexpr int kSniperRifle = 35;
constexpr int kMine = 52;
constexpr int kGrenade = 60;
constexpr int kLobber = 63;
constexpr int kLauncher = 64;
constexpr int kFourfoldLauncher = 66;
// Values of a shot's m_chunkId. Ground and cover give 0, while a team mate or a corpse still gives
// a zone although the target is -1.
constexpr int kHead = 1;
constexpr int kBody = 2;

class WeaponTest : public BattleTest {
public:
    // A weapon's first cooldown runs from the start of the game.
    WeaponTest() { Skip(10); }
    // An error still in the log when a test ends fails it, even if its own expectations held.
    ~WeaponTest() override { EXPECT_EQ(log.Errors(), ""); }

    // Returns the item id that a shot's m_itemTargetId is compared with. The default team 2 is
    // hostile to the player and team 1 is friendly; the large hp lets a target outlive repeated
    // shots at 30 each.
    int AddTough(vec3 position, int team = 2) {
        return server.AddAvatar("Tough", position, {{"team", team}, {"hp", 1000000}});
    }

    /// Pulls the trigger until the server has been asked for one shot.
    Op::TryAttack::Request Shoot() {
        // Without this, a shot left from an earlier call would end the wait at once and be
        // returned as the new one.
        server.ForgetRequests();
        HoldTrigger(true);
        EXPECT_TRUE(PlayUntil([&] { return server.Count<Op::TryAttack>() > 0; }));
        HoldTrigger(false);
        return server.Last<Op::TryAttack>();
    }

    Bullet& ViewOfBullet(int itemId) {
        // Callers pass an id that the server has only just handed out, so the client has to catch
        // up before the item can be looked up.
        Sync();
        const Net::ItemPtr item = Game::Instance().NetGame()->TryGetItem(EItemType::Bullet, itemId);
        // An unknown id and an item whose view is not a Bullet both end up as an empty Handle
        // here.
        return *Handle(item ? dynamic_cast<Bullet*>(LevelObjects::ItemView::Of(*item)) : nullptr);
    }

    // Waits up to 5 seconds and returns where the last reported burst was. It does not clear the
    // record, so an older report satisfies it at once: call ForgetRequests between two bursts.
    vec3 AwaitExplosion() {
        EXPECT_TRUE(PlayUntil([&] { return server.Count<Op::CreateExplosion>() > 0; }, 5));
        const auto report = server.Last<Op::CreateExplosion>();
        return {report.m_fPosX, report.m_fPosY, report.m_fPosZ};
    }

    // Gives one entry per report, in the order sent. A burst sends a report for each avatar it
    // hits, or a single one with -1 if it hits nobody, so duplicates would show up here.
    std::vector<int> ExplosionTargets() const {
        std::vector<int> targets;
        for (const auto& report : server.Requests<Op::CreateExplosion>())
            targets.push_back(report.m_targetItemId);
        return targets;
    }
};

// Despite their names the three fields are read as a point in the world: the ray test subtracts
// the camera's position from it to get the line of the shot.
vec3 HitPoint(const Op::TryAttack::Request& shot) {
    return {shot.m_fSpawnDirX, shot.m_fSpawnDirY, shot.m_fSpawnDirZ};
}

TEST_F(WeaponTest, ARayReportsTheEnemyAndZoneUnderTheReticle) {
    const int enemy = AddTough({0, 0, 20});
    const int other = AddTough({8, 0, 60});
    AddTough({-5, 0, 20}, 1);
    const int corpse = AddTough({-10, 0, 20});
    // Stands on the line from the origin through the block added below, so the cover case has an
    // enemy behind it that must not be named.
    AddTough({20, 0, 20});
    Enter();
    AddBlock({10, 2, 10}, {3, 4, 3});
    server.Kill(corpse);
    Wield(kRifle);

    // Each aim lies on or near the surface it names. The cover point, for example, has z 8.5, the
    // near face of a block 3 deep and centred on 10.
    const struct {
        const char* what;
        vec3 aim;
        int target, zone;
    } cases[] = {
        {"head", {0, 1.65f, 19.73f}, enemy, kHead}, {"body", {0, 0.9f, 19.78f}, enemy, kBody},
        {"far", {8, 0.9f, 59.78f}, other, kBody},   {"team mate", {-5, 0.9f, 19.78f}, -1, kBody},
        {"corpse", {-10, 0.3f, 19.8f}, -1, kBody},  {"ground", {3, 0, 12}, -1, 0},
        {"cover", {9, 1.5f, 8.5f}, -1, 0},
    };
    for (const char* view : {"third person", "first person"}) {
        for (const auto& [what, aim, target, zone] : cases) {
            SCOPED_TRACE(fmt::format("{}, {}", what, view));
            AimAt(aim);
            const auto shot = Shoot();
            EXPECT_EQ(shot.m_itemTargetId, target);
            EXPECT_EQ(shot.m_chunkId, zone);
            // The shot must follow the camera's line to within 0.2 degrees, in third person too,
            // where camera and muzzle are apart.
            EXPECT_LT(AngleBetween(HitPoint(shot) - CameraObject().Position(), CameraObject().Forward()), 0.2f);
        }
        Me().OnChangeViewMode();
    }
    // Head and body are each hit once per view, four shots at 30, which leaves 999880. The head
    // costs no more than the body on this server.
    EXPECT_EQ(server.AvatarOf(enemy).Int("hp"), 1000000 - 4 * 30);
}

TEST_F(WeaponTest, TracersStopAtACoverThatComesAndGoesDuringABurst) {
    const int other = AddTough({20, 0, 0});
    server.Teleport(kPlayer, {-20, 0, 0});
    Enter();
    struct Tracer {
        vec3 birth, direction;
        float range;
    };
    // The newest tracer of the one effect in the scene, and how far it flies.
    const auto newest = []() -> std::optional<Tracer> {
        // The effect may not exist yet, or may have no live particles between shots; both cases
        // count as no tracer rather than as a failure.
        const WeaponViewEffect* effect = SceneObject::FindComponent<WeaponViewEffect>();
        if (!effect || effect->m_bullets.empty() || effect->m_bullets.front()->Particles().empty())
            return std::nullopt;
        // Age is lifetime minus remaining, so the smallest value belongs to the tracer born last.
        const Particle& tracer = std::ranges::min(effect->m_bullets.front()->Particles(), {},
                                                  [](const Particle& one) { return one.lifetime - one.remaining; });
        // Assumes constant velocity. A tracer at z 12 with speed 100 and age 0.1 was born at z 2,
        // and with a lifetime of 0.5 it has a range of 50.
        return Tracer{tracer.position - tracer.velocity * (tracer.lifetime - tracer.remaining),
                      Normalized(tracer.velocity), glm::length(tracer.velocity) * tracer.lifetime};
    };
    // Every tracer born in the next while flies this far.
    const WeaponController* rifle = nullptr;
    const auto expectRanges = [&](float least, float most) {
        Play(1.2); // for the tracers from before to die
        // Only the player's own rifle is watched for a reload, during which no tracers would be
        // born. The pointer is null while the other avatar fires.
        ASSERT_TRUE(PlayUntil([&] { return !rifle || !rifle->IsInReload(); }));
        int seen = 0;
        for (int frame = 0; frame < 30; ++frame, Play(kFrameTime)) {
            if (const auto tracer = newest()) {
                EXPECT_GE(tracer->range, least);
                EXPECT_LE(tracer->range, most);
                ++seen;
            }
        }
        // Frames without a tracer are passed over above, so this keeps the range checks from
        // passing with nothing measured.
        EXPECT_GT(seen, 5);
    };

    for (const bool mine : {true, false}) {
        SCOPED_TRACE(mine ? "mine" : "another's");
        if (mine) {
            rifle = &Wield(kRifle);
            AimAt({-20, 1.5f, 40});
            HoldTrigger(true);
        } else {
            server.GiveWeapon(other, 0, kRifle, 100'000);
            server.SetActiveWeapon(other, kRifle);
            server.SetWeaponState(other, 0, EWeaponState::FIRE);
        }
        expectRanges(30, 1000);
        // Read straight after the range check, while the burst is still running, because the
        // optional is dereferenced without a test.
        const Tracer free = *newest();
        // Turns the flight direction into Euler angles that set the block square across the path:
        // (0, 0, 1) gives yaw 0 and (1, 0, 0) gives yaw 90. The pitch is negated because a
        // positive one tilts the forward axis down.
        const float yaw = glm::degrees(std::atan2(free.direction.x, free.direction.z));
        const float pitch = -glm::degrees(std::asin(free.direction.y));
        // The block is 1 thick and centred 10.5 along the path, so its near face is at 10, the
        // middle of the 9.4 to 10.6 expected next.
        BoxCollider& cover = AddBlock(free.birth + free.direction * 10.5f, {8, 8, 1}, {pitch, yaw, 0});
        expectRanges(9.4f, 10.6f);
        cover.Object().Destroy();
        expectRanges(30, 1000);

        // Clears the scene for the second pass: the player's fire stops, the reload check is
        // switched off, and the wait lets the old effect go, since newest expects only one.
        HoldTrigger(false);
        rifle = nullptr;
        Skip(3);
    }
}

TEST_F(WeaponTest, AGunSitsInTheHandAndPointsAtTheReticle) {
    Enter();
    // The wall's near face is at z 14.5, where the first two aims lie. The third is on the ground
    // in front of it, which forces the gun to point down.
    AddBlock({0, 20, 15}, {60, 40, 1});
    for (const int id : {kRifle, 17, kLauncher, 70}) {
        const WeaponView& gun = *Wield(id).View();
        for (const vec3& aim : {vec3(0, 1, 14.5f), vec3(-6, 9, 14.5f), vec3(3, 0, 6)}) {
            AimAt(aim);
            Play(0.2);
            const SceneObject& barrel = *gun.m_bulletSpawnPoint->Parent();
            // The fist is taken as 0.3 below the forearm in the forearm's own space, so it follows
            // the arm as the pose changes.
            const vec3 fist = Me().View()->Object().FindChild("ForearmR")->ToWorld(-kUp * 0.3f);
            EXPECT_LT(glm::distance(gun.Object().Position(), fist), 0.1f) << id;
            EXPECT_LT(AngleBetween(barrel.Forward(), aim - barrel.Position()), 1) << id;
        }
    }
}

// The same enemy is moved through three distances: 0.9 and 2.0 are within reach, and at 3.2 the
// swing is still sent but names nobody.
TEST_F(WeaponTest, ABladeReachesWhoeverStandsCloseAndNoFarther) {
    const int enemy = AddTough({0, 0, 5});
    Enter();
    Wield(kKnife);
    for (const auto& [distance, target] : {std::pair{0.9f, enemy}, {2.0f, enemy}, {3.2f, -1}}) {
        server.Teleport(enemy, {0, 0, distance});
        Play(0.2);
        AimAt({0, 1.6f, distance});
        EXPECT_EQ(Shoot().m_itemTargetId, target) << distance;
    }
}

// Six shots, three distances in each view, must all name the enemy, even at 0.9. The skip before
// each gives the teleport and the cooldown time to finish.
TEST_F(WeaponTest, ALongGunHitsAtPointBlank) {
    const int enemy = AddTough({0, 0, 5});
    Enter();
    Wield(19);
    for (const char* view : {"third person", "first person"}) {
        for (const float distance : {0.9f, 1.4f, 2.0f}) {
            server.Teleport(enemy, {0, 0, distance});
            Skip(2);
            AimAt({0, 1.6f, distance});
            EXPECT_EQ(Shoot().m_itemTargetId, enemy) << view << " at " << distance;
        }
        Me().OnChangeViewMode();
    }
}

TEST_F(WeaponTest, FiresAtItsRateReloadsAndTellsTheServerOfEachBurst) {
    Enter();
    // The second argument is the spare ammunition: 25 shots empty the magazine, and the 10 left
    // over bring the total to 35.
    const WeaponController& smg = Wield(22, 10);
    server.ForgetRequests();
    HoldTrigger(true);
    Play(2);
    EXPECT_NEAR(server.Count<Op::TryAttack>(), 10, 1);
    ASSERT_TRUE(PlayUntil([&] { return smg.IsInReload(); }));
    EXPECT_EQ(server.Count<Op::TryAttack>(), 25);
    Play(1);
    EXPECT_EQ(Me().View()->m_animator->CurrentState(1), "RifleReload");
    Play(6);
    EXPECT_EQ(server.Count<Op::TryAttack>(), 35) << "the spare rounds, and then nothing";

    HoldTrigger(false);
    Skip(3);
    std::vector<int> states;
    for (const auto& request : server.Requests<Op::Cl2Sv_ChangeWeaponState>())
        states.push_back(request.m_state);
    // Fire is reported as a pair, 1 for its start and 0 for its end: one pair for the full
    // magazine, one for the spare rounds after the reload.
    EXPECT_THAT(states, ElementsAre(1, 0, 1, 0));
    EXPECT_EQ(SceneObject::FindComponent<WeaponViewEffect>(), nullptr);
}

TEST_F(WeaponTest, ScatterGrowsOverTwoSecondsOfFireAndIsWidestOnTheMove) {
    Enter();
    const WeaponController& gun = Wield(59);
    EXPECT_EQ(gun.GetCurrScatter(), 0);
    HoldTrigger(true);
    // Scatter grows by 2.5 each second and stops at 5, so the third second adds nothing. Moving
    // then gives 8 within a tenth of a second, without a gradual climb.
    for (const float scatter : {2.5f, 5.0f, 5.0f}) {
        Play(1);
        EXPECT_NEAR(gun.GetCurrScatter(), scatter, 0.1f);
    }
    NamedInputs::Set(InputNames::Move, {1, 0, 0, 0});
    Play(0.1);
    EXPECT_EQ(gun.GetCurrScatter(), 8);
}

TEST_F(WeaponTest, TheAutomaticAttackFiresAtEnemiesOnlyAndASniperWaitsForASteadyAim) {
    AddTough({0, 0, 20});
    AddTough({-6, 0, 20}, 1);
    Enter();
    // The trigger is left alone in this test, so the shots below come from the automatic attack,
    // with this preference at 0.
    Preferences::Instance().SetInt(GameSettings::PlayerPrefs_AutoAttack, 0);
    GameSettings::ApplyAutoAttack();
    for (const auto& [weaponId, delay] : {std::pair{kRifle, 0.0f}, {kSniperRifle, 1.4f}}) {
        // Two seconds on a team mate must give no shot. They also use up the cooldown after Wield,
        // so the time measured next is the weapon's aiming delay alone.
        AimAt({-6, 1, 20});
        Wield(weaponId);
        server.ForgetRequests();
        Play(2);
        EXPECT_EQ(server.Count<Op::TryAttack>(), 0);
        const float start = Time::Now();
        AimAt({0, 1, 20});
        EXPECT_TRUE(PlayUntil([&] { return server.Count<Op::TryAttack>() > 0; }));
        EXPECT_NEAR(Time::Now() - start, delay, 0.3f);
    }
}

TEST_F(WeaponTest, EveryWeaponCanBeTakenUpAndUsedByThePlayerAndByOthers) {
    const int other = AddTough({6, 0, 6});
    Enter();
    // Keeps the loop from passing on an empty or partly loaded table. A weapon added to the data
    // needs this number raised.
    ASSERT_EQ(StaticDb::Instance().weapon.Count(), 61u);
    for (const auto& [key, row] : StaticDb::Instance().weapon) {
        const int id = int(key);
        const int slot = int(SlotFor(id));
        SCOPED_TRACE(row->name->Value());
        WeaponController& mine = Wield(id);
        ASSERT_TRUE(mine.View() && mine.m_icon);
        server.GiveWeapon(other, slot, id);
        server.SetActiveWeapon(other, id);
        server.SetWeaponState(other, slot, EWeaponState::FIRE);
        server.ForgetRequests();

        if (mine.m_oneShoot)
            mine.OneShoot();
        else
            HoldTrigger(true);
        // The wait includes the weapon's own shoot delay, since a charged weapon sends its shot
        // only after that.
        Play(0.1 + row->shoot_delay->Value(), 0.1);
        // Passive weapons are worn, not fired: for them the same trigger and FIRE state must lead
        // to no fire and no shot.
        const bool worn = mine.WeaponType() == StaticData::EWeaponType::PASSIVE;
        EXPECT_EQ(Other(other).ActiveWeapon()->IsInFire(), !worn);
        HoldTrigger(false);
        server.SetWeaponState(other, slot, EWeaponState::IDLE);
        Skip(0.5);
        EXPECT_EQ(server.Count<Op::TryAttack>() > 0, !worn);
        EXPECT_FALSE(mine.IsInFire());
        EXPECT_FALSE(Other(other).ActiveWeapon()->IsInFire());
        // Puts one projectile of every weapon into the scene, so that a weapon whose bullet could
        // not be resolved would show in the log check after the loop.
        server.AddBullet(other, id, {6, 1, 7}, kForward, slot);
    }
    Skip(3);
    EXPECT_FALSE(log.Contains("Unknown"));
    for (const auto& [key, row] : StaticDb::Instance().bullet)
        EXPECT_TRUE(Factory::Instance().InstanceBullet(int(key), {})->Get<Bullet>()) << key;
}

TEST_F(WeaponTest, ARocketLeavesAfterItsChargeAndBurstsUnderTheReticle) {
    Enter();
    AddBlock({0, 10, 40}, {60, 20, 0.1f});
    Wield(kLauncher);
    for (const vec3& aim : {vec3(5, 6, 39.95f), vec3(-3, 0, 18)}) {
        // Lets the launcher's cooldown pass and the previous rocket and its explosion end before
        // the next shot is measured.
        Skip(3);
        AimAt(aim);
        server.ForgetRequests();
        HoldTrigger(true);
        // A short press is enough to start the charge. By 0.9 seconds after the press still no
        // shot has been sent, so the charge takes longer than that.
        Play(0.1);
        HoldTrigger(false);
        Play(0.8);
        EXPECT_EQ(server.Count<Op::TryAttack>(), 0);
        EXPECT_THAT(AwaitExplosion(), IsAt(aim, 0.4f));
        Play(0.1);
        EXPECT_THAT(ExplosionTargets(), ElementsAre(-1));
        EXPECT_TRUE(SceneObject::Find("Explosion"));
        // The second aim is fired in the other view.
        Me().OnChangeViewMode();
    }
    EXPECT_EQ(SceneObject::FindComponents<Bullet>().size(), 1u) << "the second shot took the first one's view";
}

TEST_F(WeaponTest, AChargeGivesOneShotWhenTheWeaponIsPutAwayAndNoneAfterDeath) {
    Enter();
    const Handle<WeaponController> launcher = Wield(kFourfoldLauncher);
    // Starts a charge with a 0.2 second press, interrupts it and returns the number of shots sent.
    // Either interruption must still leave exactly one start and one end of fire in the record.
    const auto shotsAfter = [&](const std::function<void()>& interruption) {
        server.ForgetRequests();
        HoldTrigger(true);
        Play(0.2);
        HoldTrigger(false);
        EXPECT_TRUE(launcher->IsInFire());
        interruption();
        Skip(4);
        EXPECT_EQ(server.Count<Op::Cl2Sv_ChangeWeaponState>(), 2) << "the start of the fire and its end";
        return server.Count<Op::TryAttack>();
    };
    // Putting the launcher away does not cancel the charge: its single shot is sent. Death, below,
    // drops it, so the count there is 0.
    EXPECT_EQ(shotsAfter([&] { Me().SetActiveWeapon(Me().Weapons()[int(ESlotType::MELEE)].Get()); }), 1);
    // The first call left the melee weapon in hand, so the launcher has to be taken up again
    // before the second.
    Me().SetActiveWeapon(launcher.Get());
    EXPECT_EQ(shotsAfter([&] { server.SetState(kPlayer, EItemStates::Death); }), 0);
}

TEST_F(WeaponTest, AChargeLetGoEarlyStillFiresOnceItsDelayIsOver) {
    Enter();
    const WeaponController& launcher = Wield(kLauncher);
    const float delay = launcher.WeaponRecord().shoot_delay->Value();
    ASSERT_GT(delay, 0.5f);
    server.ForgetRequests();
    const float start = Time::Now();
    HoldTrigger(true);
    Play(0.1);
    HoldTrigger(false);
    Play(delay / 2);
    EXPECT_TRUE(launcher.IsInFire());
    // The progress is the share of the delay that has passed since the press. With a delay of 1
    // that is (0.1 + 0.5) / 1 = 0.6.
    EXPECT_NEAR(launcher.ShootDelayProgress(), 0.6f, 0.05f);
    EXPECT_TRUE(SceneObject::Find("Charge"));
    ASSERT_TRUE(PlayUntil([&] { return server.Count<Op::TryAttack>() > 0; }, 2));
    EXPECT_NEAR(Time::Now() - start, delay, 0.05f);
    Play(0.5);
    EXPECT_FALSE(launcher.IsInFire());
    EXPECT_EQ(server.Count<Op::TryAttack>(), 1);
}

TEST_F(WeaponTest, ABurstThatAnotherAvatarBeginsAndEndsWithinOneFrameShowsExactlyOneShot) {
    const int other = AddTough({6, 0, 6});
    Enter();
    server.GiveWeapon(other, 0, kRifle);
    server.SetActiveWeapon(other, kRifle);
    Play(0.1);
    const Handle<WeaponController> rifle = Other(other).ActiveWeapon();
    ASSERT_TRUE(rifle);
    // As the server's two reports are taken when they arrive in one datagram.
    rifle->BaseWeapon().ChangeState(EWeaponState::FIRE);
    // No frame runs between the two changes, so a controller that looked at the state once per
    // frame would miss the burst. The shot is counted although the weapon is already idle.
    rifle->BaseWeapon().ChangeState(EWeaponState::IDLE);
    EXPECT_FALSE(rifle->IsInFire());
    EXPECT_EQ(rifle->ShootCount(), 1);
    Play(0.5);
    // The frames that follow must not count the same burst again.
    EXPECT_EQ(rifle->ShootCount(), 1);
}

TEST_F(WeaponTest, ASawTurnsUntilItIsStoppedAndAModulesEmittersWaitToBeSwitchedOn) {
    // Makes a bare view with just the animation fields set. For the saw, 90 acts as degrees per
    // second.
    const auto build = [](Core::Weapon::EWeaponAnimationType type) -> WeaponView& {
        auto& view = SceneObject::Create("Model").Add<WeaponView>();
        view.m_animType = type;
        view.m_animationTime = 90;
        view.m_animationElement = view.Object().AddChild("Element");
        return view;
    };
    WeaponView& saw = build(Core::Weapon::EWeaponAnimationType::SAW);
    const SceneObject& blade = saw.m_animationElement->AddChild("Blade");
    WeaponView& module = build(Core::Weapon::EWeaponAnimationType::PARTICLES);
    const auto& glow = module.m_animationElement->AddChild("Glow").Add<ParticleEmitter>();

    saw.PlayFireAnimation();
    Play(0.5);
    // The blade's angle follows from the absolute time, not from the start of the fire, so it is
    // noted just before EndFire. If the saw kept turning, the next half second would put it 45
    // degrees off.
    const float angle = -90 * Time::Now();
    saw.EndFire();
    Play(0.5);
    EXPECT_NEAR(AngleDelta(blade.LocalEuler().z, angle), 0, 0.1f);

    EXPECT_FALSE(glow.Object().IsActive());
    module.SetModuleActive(true);
    EXPECT_TRUE(glow.emissionEnabled);
    module.SetModuleActive(false);
    EXPECT_FALSE(glow.emissionEnabled);
    EXPECT_TRUE(glow.Object().IsActive()) << "what it has emitted lives on";
}

TEST_F(WeaponTest, OnlyItsOwnerOrItsBotsClientReportsAProjectile) {
    const int human = AddTough({0, 0, 20});
    const int bot = server.AddAvatar("Bot", {50, 0, 0}, {{"ai", 1}});
    Enter();
    // The rocket starts behind its shooter at z 20 and flies towards the player at the origin. It
    // belongs to another human, so this client shows the burst but sends nothing.
    const Bullet& rocket = ViewOfBullet(server.AddBullet(human, kLauncher, {0, 1, 21}, -kForward));
    ASSERT_TRUE(PlayUntil([&] { return rocket.HasExploded(); }, 1));
    EXPECT_NEAR(rocket.Object().Position().z, 0, 2.5f) << "through its shooter, and into the player";
    EXPECT_FALSE(rocket.m_model->IsActive());
    EXPECT_EQ(server.Count<Op::CreateExplosion>() + server.Count<Op::Cl2Sv_AiRequest>(), 0);

    // A bot has no client of its own, so this one reports for it, with an AiRequest that carries
    // the bullet's id in place of a CreateExplosion.
    const int id = server.AddBullet(bot, kLauncher, {50, 5, 5}, -kUp);
    Play(0.5);
    ASSERT_EQ(server.Count<Op::Cl2Sv_AiRequest>(), 1);
    EXPECT_EQ(server.Last<Op::Cl2Sv_AiRequest>().m_itemId, id);
    EXPECT_EQ(server.Last<Op::Cl2Sv_AiRequest>().m_type, int(Op::Cl2Sv_AiRequest::EAiReqType::eEXPLOSION));
}

TEST_F(WeaponTest, GuidedProjectilesFollowTheirTrajectories) {
    const int enemy = AddTough({});
    Enter();
    // The row of the rocket that kLauncher fires. Each case rewrites its trajectory, and the life
    // of 6 seconds gives the slower paths time to arrive.
    StaticData::bullet& row = *StaticDb::Instance().bullet[58];
    row.life_time = 6.0f;
    const struct {
        const char* name;
        int trajectory;
        vec3 afterFirstSteps, end;
    } cases[] = {
        {"line", 0, {0, 2, 2}, {0, 2, 2}},
        {"homing", 1, {0, 9, 9}, {6, 0, 40}},
        {"nuke", 2, {0, 130, 40}, {0, 9.5f, 40}},
        {"mortar", 3, {0, 9, 9}, {0, 0, 40}},
    };
    for (const auto& [name, trajectory, afterFirstSteps, end] : cases) {
        SCOPED_TRACE(name);
        row.trajectory_id = trajectory;
        server.Teleport(enemy, {0, 0, 40});
        Play(0.1);
        server.ForgetRequests();
        const Bullet& missile = ViewOfBullet(server.AddBullet(kPlayer, kLauncher, {0, 2, 2}, kForward, 0, enemy));
        Play(0.2);
        EXPECT_THAT(missile.Object().Position(), IsAt(afterFirstSteps, 1.5f));
        // The enemy steps aside after the launch, which tells the paths apart: homing ends at the
        // new x of 6, while nuke and mortar end at the old x of 0.
        server.Teleport(enemy, {6, 0, 40});
        // In the line case the missile stays where it appeared, so it lasts its whole life of 6.
        // After 0.2 played, 5.8 remain, more than AwaitExplosion allows, so 5 are skipped first.
        Skip(trajectory == 0 ? 5 : 0);
        EXPECT_THAT(AwaitExplosion(), IsAt(end, 2));
    }
}

// Around a burst at (0, 0, 30) stand two exposed enemies, one behind the wall at z 35, a team
// mate, one too far off and a corpse. Only the first two may be named, each once.
TEST_F(WeaponTest, AGrenadeNamesEachExposedEnemyOnce) {
    const int open = AddTough({3, 0, 30});
    const int beforeWall = AddTough({0, 0, 33});
    AddTough({0, 0, 37});
    AddTough({-3, 0, 30}, 1);
    AddTough({20, 0, 30});
    const int corpse = AddTough({0, 0, 27});
    Enter();
    AddBlock({0, 2, 35}, {8, 4, 0.5f});
    server.Kill(corpse);

    server.AddBullet(kPlayer, kLobber, {0, 4, 30}, -kUp);
    EXPECT_THAT(AwaitExplosion(), IsAt({0, 0, 30}, 0.3f)) << "a shell goes off where it first touches";
    EXPECT_THAT(ExplosionTargets(), UnorderedElementsAre(open, beforeWall));

    server.ForgetRequests();
    // The same shell far from everyone must still send one report, with -1 as its target.
    server.AddBullet(kPlayer, kLobber, {-60, 4, 0}, -kUp);
    AwaitExplosion();
    EXPECT_THAT(ExplosionTargets(), ElementsAre(-1));
}

TEST_F(WeaponTest, AThrownGrenadeWindsUpBouncesAndGoesOffWhenItsFuseEnds) {
    Enter();
    WeaponController& grenade = Wield(kGrenade);
    AimAt({0, 0, 12});
    const float start = Time::Now();
    grenade.OneShoot();
    ASSERT_TRUE(PlayUntil([&] { return server.Count<Op::TryAttack>() > 0; }));
    // The throw leaves the hand after a wind-up of 1.15 seconds. The fuse burns for 2 more from
    // there, which gives the 3.15 checked below.
    EXPECT_NEAR(Time::Now() - start, 1.15f, 0.05f);
    const vec3 burst = AwaitExplosion();
    EXPECT_NEAR(Time::Now() - start, 3.15f, 0.1f);
    // The wide tolerance allows for bounces: it asks only that the grenade went well forward. The
    // next check holds its height to the ground.
    EXPECT_THAT(burst, IsAt({0, 0.2f, 24}, 14));
    EXPECT_NEAR(burst.y, 0.2f, 0.3f);
    EXPECT_EQ(server.Count<Op::TryAttack>(), 1);
}

TEST_F(WeaponTest, AMineLiesWhereItsLayerStoodAndWaitsForAnEnemy) {
    // A long life keeps the mine from running out during the test, so that an enemy's approach is
    // what sets it off.
    StaticDb::Instance().bullet[48]->life_time = 60.0f;
    const int enemy = AddTough({4, 0, 10});
    const int mate = AddTough({-3, 0, 10}, 1);
    server.Teleport(kPlayer, {0, 0, 10});
    Enter();
    Wield(kMine).OneShoot();
    Play(0.2);
    const Handle<Bullet> mine = SceneObject::FindComponent<Bullet>();
    server.Teleport(kPlayer, {});
    // The mate moves at 2.9 from the mine, nearer than the enemy's 3.9 later on, so it is the team
    // and not the distance that spares him.
    server.MoveAvatar(mate, {-2.9f, 0, 10}, 0.3f);
    Play(1.2);
    EXPECT_FALSE(mine->HasExploded());
    EXPECT_THAT(mine->Object().Position(), IsAt({0, 0, 10}, 0.1f));

    server.Remove(mate);
    server.MoveAvatar(enemy, {3.9f, 0, 10}, 0.3f);
    EXPECT_THAT(AwaitExplosion(), IsAt({0, 0, 10}, 0.2f));

    // A mine laid by an enemy has a view, but its object is switched off, so the player does not
    // see it.
    const Bullet& hidden = ViewOfBullet(server.AddBullet(enemy, kMine, {5, 0, 5}, kForward));
    Play(0.1);
    EXPECT_FALSE(hidden.Object().IsActive());
}

TEST(WeaponSlotTest, EachSlotTakesItsOwnKind) {
    using enum StaticData::EWeaponSlotType;
    // Indexed by the number of the slot; the first two both take AUTO. The 8 in the loop is the
    // length of this array, so the two change together.
    const StaticData::EWeaponSlotType kinds[] = {AUTO, AUTO, PISTOL, MELEE, GRENADE, ARMOR_BODY, ARMOR_HEAD, ITEM};
    for (int slot = 0; slot < 8; ++slot)
        EXPECT_EQ(WeaponSlot::GetWeaponSlotType(ESlotType(slot)), kinds[slot]) << slot;
}

} // namespace
} // namespace qv
