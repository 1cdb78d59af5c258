/*
 * Plays the avatar through a whole client: movement, camera, weapons, death, outfit, remote
 * avatars, bots and the flight that opens a match. A test sets up the fake server, enters the
 * battle, pushes inputs or server events, plays some time and then compares the scene with the
 * requests that the server has counted. Things that exist at the start are given to the server
 * before entering; later changes need a sync or some frames to arrive. The flight tests build on
 * the same fixture, and the last one measures how close the aircraft's meshes come to the camera
 * within its picture.
 */
#include "content/lighting/ShadowArea.h"
#include "content/models/ModelMesh.h"
#include "content/models/Parachutes.h"
#include "content/models/character/Hats.h"
#include "gameplay/Layers.h"
#include "gameplay/app/CameraQualityCheck.h"
#include "gameplay/app/GameSettings.h"
#include "gameplay/app/LocalStorage.h"
#include "gameplay/avatars/Camera3d.h"
#include "gameplay/avatars/TankView.h"
#include "gameplay/battle/Game.h"
#include "gameplay/battle/InteractorView.h"
#include "gameplay/battle/LevelWeapon.h"
#include "gameplay/rules/Aircraft.h"
#include "gameplay/weapons/WeaponController.h"
#include "netclient/game/GameOperations.h"
#include "platform/audio/SoundSource.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/Renderer.h"
#include "platform/input/InputNames.h"
#include "platform/input/NamedInputs.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/services/Preferences.h"
#include "support/BattleTest.h"
#include "support/PhysicsScene.h"

namespace qv {
namespace {

namespace Op = MMO::Common::Operations;

class AvatarTest : public BattleTest {
public:
    // Runs after each test of this fixture and of those derived from it, so an unexpected error in
    // the log fails a test whose own checks all pass.
    ~AvatarTest() override { EXPECT_EQ(log.Errors(), ""); }

    vec3 MyPosition() const { return Me().Object().Position(); }
    // Measured as a signed turn from 0, so that looking up by ten degrees reads -10 and not 350.
    float Pitch() const { return AngleDelta(0, CameraObject().Euler().x); }
    static void PushStick(vec2 stick) { NamedInputs::Set(InputNames::Move, {stick, 0, 0}); }
    /// As a button does, which writes its input in every frame.
    void Hold(std::string_view button, double seconds) {
        // The small tolerance keeps rounding in the summed frame times from adding one frame too
        // many.
        for (double passed = 0; passed < seconds - 1e-4; passed += kFrameTime) {
            NamedInputs::Set(button, {1, 0, 0, 0});
            Play(kFrameTime);
        }
    }
    void Drag(vec2 degrees) {
        // Divides by the factor that the camera applies to a look input, so that callers can speak
        // in degrees whatever the sensitivity setting is.
        NamedInputs::SetLookDelta(degrees / (0.3f * GameSettings::GetCameraSens()));
        Play(kFrameTime);
    }
};

TEST_F(AvatarTest, WalksWhereTheCameraFacesAndReportsOnChangeAndOnceASecond) {
    Enter();
    // Turns the view to +x, so that a walk that ignored the camera would end on the wrong axis.
    Drag({90, 0});
    Play(1);
    server.ForgetRequests();
    Play(1.5);
    EXPECT_EQ(server.Count<Op::Move>(), 0) << "standing still";

    PushStick({0, 0.3f});
    Play(kFrameTime);
    ASSERT_EQ(server.Count<Op::Move>(), 1);
    // A stick at 0.3 already gives a power of 0.6.
    EXPECT_NEAR(server.Last<Op::Move>().MovePower(), 0.6f, 0.01f);
    EXPECT_NEAR(server.Last<Op::Move>().m_rotation, kPi / 2, 0.01f);
    // Together with the first frame this makes 2.5 s: a report at the start and one after each
    // full second are 3, and 0.6 of the full speed of 10 covers 15.
    Play(2.48);
    EXPECT_EQ(server.Count<Op::Move>(), 3);
    EXPECT_THAT(MyPosition(), IsAt({15, 0, 0}, 0.1f));
    EXPECT_EQ(Me().View()->m_animator->CurrentState(), "Run");

    PushStick({});
    Play(kFrameTime);
    // The stop is reported at once, and the server must hold the very place where the avatar
    // stands, since no report follows while it is still.
    EXPECT_EQ(server.Last<Op::Move>().MovePower(), 0);
    EXPECT_THAT(server.AvatarOf(kPlayer).position, IsAt(MyPosition()));
}

TEST_F(AvatarTest, SprintsStraightAheadWithTheWeaponPutAway) {
    Enter();
    const WeaponController& rifle = Wield(14);
    // The stick points sideways, but the sprint must still go straight ahead: 10 along z and
    // nothing along x. The trigger stays held throughout, so the missing shots are due to the
    // weapon being put away.
    PushStick({1, 0});
    HoldTrigger(true);
    Hold(InputNames::Sprint, 1);
    EXPECT_THAT(MyPosition(), IsAt({0, 0, 10}, 0.1f));
    EXPECT_FALSE(rifle.IsEquipped());
    EXPECT_EQ(server.Count<Op::TryAttack>(), 0);

    // With the button released the weapon comes back, and the trigger that is still held fires it.
    Play(0.1);
    EXPECT_TRUE(rifle.IsEquipped());
    EXPECT_GT(server.Count<Op::TryAttack>(), 0);
}

TEST_F(AvatarTest, JumpsOnlyFromTheGroundAndReportsTenTimesASecondInTheAir) {
    Enter();
    Wield(14);
    server.ForgetRequests();
    Hold(InputNames::Jump, 0.1);
    // Pulled only after the jump has begun, so any attack counted below would have been made in
    // the air.
    HoldTrigger(true);
    // The button stays down during the flight and must not ask for a second jump.
    Hold(InputNames::Jump, 0.32);
    EXPECT_NEAR(MyPosition().y, 1.55f, 0.1f);
    Play(0.3);
    EXPECT_EQ(server.Count<Op::Cl2Sv_Jump>(), 1);
    // About 0.72 s have passed in the air by now, which at ten reports a second makes 7.
    EXPECT_NEAR(server.Count<Op::Move>(), 7, 1);
    EXPECT_EQ(server.Count<Op::TryAttack>(), 0) << "no fire in the air";
    Play(0.4);
    EXPECT_NEAR(MyPosition().y, 0, 0.05f);
}

TEST_F(AvatarTest, AJumpPressedWhileDeadIsNotTakenOnRevival) {
    Enter();
    server.Kill(kPlayer);
    Sync();
    // The press falls into the time of death. If it were remembered, the avatar would jump in the
    // half second after the revival.
    Hold(InputNames::Jump, 0.2);
    server.ForgetRequests();
    server.Spawn(kPlayer);
    Play(0.5);
    EXPECT_EQ(server.Count<Op::Cl2Sv_Jump>(), 0);
    EXPECT_NEAR(MyPosition().y, 0, 0.1f);
}

TEST_F(AvatarTest, ClimbsWhatIsOnTheStairLayerAndIsStoppedByAWall) {
    Enter();
    // The block's near face is at z = 13 - 10 = 3 and its top at y = 4. On the default layer it
    // stops the avatar 0.4 short of the face.
    SceneObject& block = AddBlock({0, 2, 13}, {4, 4, 20}).Object();
    PushStick({0, 1});
    Play(1);
    EXPECT_THAT(MyPosition(), IsAt({0, 0, 2.6f}, 0.1f));

    // The same block becomes climbable by its layer alone: half a second of pushing lifts the
    // avatar by about 3.
    block.SetLayer(Layers::kStairs);
    Play(0.5);
    EXPECT_NEAR(MyPosition().y, 3, 0.25f);
    block.SetLayer(Layers::kDefault);
    // A thin step from z = 2.9 to 3.3 stands out 0.1 before the wall's face. Climbing it is enough
    // to reach the top at 4 and walk on over the block, although that is an ordinary wall again.
    AddBlock({0, 2, 3.1f}, {4, 4, 0.4f}).Object().SetLayer(Layers::kStairs);
    EXPECT_TRUE(PlayUntil([&] { return MyPosition().z > 6; }, 3));
    EXPECT_NEAR(MyPosition().y, 4, 0.1f);
}

TEST_F(AvatarTest, ReportsItsLookAtMostFiveTimesASecondAndEndsOnTheLatest) {
    Enter();
    Play(0.5);
    server.ForgetRequests();
    // The look changes in each of 100 frames, which are 2 s, yet only about 10 reports may go out.
    for (int frame = 0; frame < 100; ++frame)
        Drag({1, 0});
    EXPECT_NEAR(server.Count<Op::LookToPoint>(), 10, 1);
    // The pause gives the last change time to go out. Without this closing report the server would
    // keep a direction that is a few degrees old.
    Play(0.3);
    const auto look = server.Last<Op::LookToPoint>();
    EXPECT_THAT(vec3(look.m_fTargetPosX, look.m_fTargetPosY, look.m_fTargetPosZ),
                IsAt(CameraObject().Forward(), 0.011f));
}

TEST_F(AvatarTest, CameraKeepsItsPitchLimitsForAnyDragAndStaysOutOfWalls) {
    Enter();
    // Each drag starts where the last one ended: 20 - 30 = -10, then far past the upper limit to
    // -60, past the lower one to 80 twice, and 80 - 80 = 0. The yaw must stay 0, so even a drag of
    // 700 degrees cannot flip the camera over.
    for (const auto& [drag, pitch] : {std::pair{30.0f, -10}, {170.0f, -60}, {-250.0f, 80}, {-700.0f, 80}, {80.0f, 0}}) {
        Drag({0, drag});
        EXPECT_NEAR(Pitch(), pitch, 0.1f) << drag;
        EXPECT_NEAR(AngleDelta(0, CameraObject().Euler().y), 0, 0.1f) << drag;
    }
    // The free place at level pitch: above and behind the avatar, and over its right shoulder.
    EXPECT_THAT(CameraObject().Position(), IsAt({0.74f, 2.3f, -3.48f}, 0.05f));

    // This wall's face is at x = 0.5 and the next one's at z = -2, both nearer than the free
    // place, so the camera has to give way sideways and forwards at once.
    AddBlock({1, 2, 0}, {1, 4, 10});
    AddBlock({0, 2, -2.5f}, {10, 4, 1});
    Step();
    EXPECT_THAT(CameraObject().Position(), IsAt({0.25f, 2.3f, -1.3f}, 0.05f));
}

TEST_F(AvatarTest, FirstPersonHidesTheBodyAndZoomsByTheScope) {
    Enter();
    const Camera& camera = *Me().Camera3d()->Camera();
    // Pairs a weapon with the field of view that its scope gives in first person; the first one
    // keeps the usual 60.
    for (const auto& [weaponId, fieldOfView] : {std::pair{14, 60}, {45, 45}, {49, 30}, {35, 20}}) {
        Wield(weaponId);
        // The return value tells whether the view is now first person, so the second call gives
        // false.
        EXPECT_TRUE(Me().OnChangeViewMode());
        Step(3);
        EXPECT_EQ(camera.fieldOfView, fieldOfView);
        EXPECT_THAT(camera.Object().Position(), IsAt({0, 1.8f, 0}, 0.05f));
        EXPECT_FALSE(Me().View()->IsVisible());

        EXPECT_FALSE(Me().OnChangeViewMode());
        Step(3);
        // The zoom must not carry over into third person.
        EXPECT_EQ(camera.fieldOfView, 60);
        EXPECT_TRUE(Me().View()->IsVisible());
    }
}

TEST_F(AvatarTest, TakesUpAGunWhenItHasNoMeleeWeapon) {
    Enter();
    server.GiveWeapon(kPlayer, int(ESlotType::AUTO2), 14);
    Sync();
    ASSERT_NE(Me().ActiveWeapon(), nullptr);
    // With the melee slot empty, the gun that was just given is taken in hand without any input.
    EXPECT_EQ(Me().ActiveWeapon()->Slot().Type(), ESlotType::AUTO2);

    server.GiveWeapon(kPlayer, int(ESlotType::MELEE), 16);
    // The gun in hand is replaced by another in the same sync in which a melee weapon arrives; the
    // melee weapon is then preferred.
    server.GiveWeapon(kPlayer, int(ESlotType::AUTO2), 18);
    Sync();
    EXPECT_EQ(Me().ActiveWeapon()->Id(), 16);
}

TEST_F(AvatarTest, DiesHidesAndRespawnsWithAShieldAndItsMeleeWeapon) {
    server.GiveWeapon(kPlayer, int(ESlotType::MELEE), 16);
    Enter();
    Wield(14);
    int deaths = 0;
    Game::Instance().OnLocalPlayerDeath.Add([&] { ++deaths; });
    server.Hurt(kPlayer, 100);
    Sync();
    // A loss of 100 leaves three quarters, so this avatar has 400 points.
    EXPECT_EQ(Me().HpProgress(), 0.75f);

    HoldTrigger(true);
    Play(0.1);
    server.Kill(kPlayer);
    Sync();
    // Drops the shots fired while alive. The trigger is still held and the stick is pushed, so a
    // zero count below shows that a dead avatar sends neither.
    server.ForgetRequests();
    PushStick({0, 1});
    Play(0.5);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Me().View()->m_animator->CurrentState(), "Death");
    EXPECT_EQ(server.Count<Op::TryAttack>() + server.Count<Op::Move>(), 0);

    PushStick({});
    // Hiding is a later step than dying: it takes the body out of sight and the weapon out of the
    // hand.
    server.SetState(kPlayer, EItemStates::Hide);
    Skip(5);
    EXPECT_FALSE(Me().View()->IsVisible());
    EXPECT_EQ(Me().ActiveWeapon(), nullptr);

    // The new place is set before the revival, and the avatar must stand there at once instead of
    // gliding over from where it died.
    server.Teleport(kPlayer, {30, 0, 40});
    server.Spawn(kPlayer);
    Play(0.2);
    EXPECT_THAT(MyPosition(), IsAt({30, 0, 40}, 0.05f));
    EXPECT_TRUE(Me().View()->IsVisible());
    // The rifle was in hand at death, yet the new life starts with the melee weapon.
    EXPECT_EQ(Me().ActiveWeapon()->Id(), 16);
    EXPECT_EQ(Me().HpProgress(), 1);
    EXPECT_TRUE(Me().Object().FindChild("Respawn shield"));
    Skip(5);
    EXPECT_FALSE(Me().Object().FindChild("Respawn shield"));

    // A maximum of 0 must give an empty bar, not the result of a division by zero.
    server.SetProperties(kPlayer, {{"hp.max", 0}, {"hp", 5}});
    Sync();
    EXPECT_EQ(Me().HpProgress(), 0);
}

TEST_F(AvatarTest, WithoutAMeleeWeaponTheFirstGunIsInHand) {
    server.GiveWeapon(kPlayer, int(ESlotType::AUTO2), 22);
    Enter();
    ASSERT_NE(Me().ActiveWeapon(), nullptr);
    EXPECT_EQ(Me().ActiveWeapon()->Id(), 22);
    // The choice was made without the player, so the server has to be told of it.
    EXPECT_GE(server.Count<Op::Cl2Sv_ChangeActiveWeapon>(), 1);

    // A weapon picked up later leaves the one in hand where it is.
    server.GiveWeapon(kPlayer, int(ESlotType::AUTO1), 14);
    Sync();
    EXPECT_EQ(Me().ActiveWeapon()->Id(), 22);
}

TEST_F(AvatarTest, WearsTheOutfitHatAndParachuteThatTheServerNames) {
    const auto hat = std::ranges::find(content::HatDesigns(), content::HatDesign::Hair, &content::HatDesign::covers);
    // The player's own hat and parachute come from local storage, while those of others are named
    // by the server. The same ids are used for both, so the loop below can check them alike.
    LocalStorage::Instance().m_hatId = hat->id;
    LocalStorage::Instance().m_parachuteId = 12;
    const int other = server.AddAvatar("Other", {0, 0, 8}, {{"vehicleId", 9}, {"hatId", hat->id}, {"parId", 12}});
    // None of these ids exists. The avatar must still appear, with the vehicle and the parachute
    // pattern of id 0.
    const int stranger = server.AddAvatar("Stranger", {2, 0, 8}, {{"vehicleId", 999}, {"hatId", 999}, {"parId", 999}});
    // A helmet in the same place as the hat: the slot keeps its item, but it gets no view.
    server.GiveWeapon(other, int(ESlotType::ARMOR_HEAD), 34);
    Enter();

    const auto pattern = [](const LevelObjects::ItemView& avatar) {
        return avatar.m_parachute->Get<Renderer>()->GetMaterial()->GetTexture("_MainTex");
    };
    for (const LevelObjects::ItemView* avatar : std::initializer_list<LevelObjects::ItemView*>{&Me(), &Other(other)}) {
        EXPECT_TRUE(avatar->View()->IsOwerrideVisual(ESlotType::ARMOR_HEAD));
        // Entry 0 is what the chosen hat covers and therefore gives way; entry 1 is not covered.
        EXPECT_FALSE(avatar->View()->m_defaultHats[0]->Object().IsActive());
        EXPECT_TRUE(avatar->View()->m_defaultHats[1]->Object().IsActive()) << "the mask stays";
        EXPECT_EQ(pattern(*avatar), content::ParachuteTexture(12));
    }
    EXPECT_EQ(Other(other).View()->Object().Name(), "Vehicle 9");
    EXPECT_EQ(Other(other).WeaponControllers()[int(ESlotType::ARMOR_HEAD)]->View(), nullptr) << "no helmet under a hat";
    EXPECT_EQ(Other(stranger).View()->Object().Name(), "Vehicle 0");
    EXPECT_EQ(pattern(Other(stranger)), content::ParachuteTexture(0));

    server.SetProperties(kPlayer, {{"vehicleId", 44}, {"hatId", 0}});
    Play(0.1);
    // A change of outfit must replace the old body, not add a second one.
    EXPECT_EQ(Me().Object().GetAllInChildren<TankView>().size(), 1u);
    EXPECT_EQ(Me().View()->Object().Name(), "Vehicle 44");
    // With hat 0 the hidden default comes back.
    EXPECT_TRUE(Me().View()->m_defaultHats[0]->Object().IsActive());
}

TEST_F(AvatarTest, RemoteAvatarGlidesToANearPlaceAndSnapsToAFarOne) {
    const int id = server.AddAvatar("Runner", {0, 0, 15});
    Enter();
    const SceneObject& runner = Other(id).Object();
    EXPECT_THAT(runner.Position(), IsAt({0, 0, 15}, 0.05f));

    // 3.9 away is near enough to glide, so right after the sync the avatar has hardly moved.
    server.MoveAvatar(id, {3.9f, 0, 15}, 0.2f);
    Sync();
    EXPECT_NEAR(runner.Position().x, 0, 0.01f);
    float last = 0;
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        // The exchange gives the way made in this one frame: more than 0, so that it never halts
        // or runs back, and less than 0.15, so that it never leaps.
        ASSERT_THAT(runner.Position().x - std::exchange(last, runner.Position().x),
                    testing::AllOf(testing::Gt(0), testing::Lt(0.15f)));
    }
    // The 150 frames are 3 s, and a power of 0.2 moves the server's avatar by 2 a second: 3.9 + 6
    // = 9.9.
    EXPECT_NEAR(last, 3.9f + 2 * 3, 0.3f) << "it has nearly caught up with the server's path";

    // 4.2 is too far for a glide, so the avatar is there at once.
    server.MoveAvatar(id, {last - 4.2f, 0, 15}, 0);
    Sync();
    EXPECT_NEAR(runner.Position().x, last - 4.2f, 0.01f);

    server.LookAt(id, -kRight);
    server.Jump(id);
    Play(0.4);
    EXPECT_GT(runner.Position().y, 1);
    EXPECT_THAT(runner.Forward(), IsAt(-kRight, 0.05f));
}

TEST_F(AvatarTest, AWalkInSightRaisesDustAtItsFeetStepAfterStep) {
    const int id = server.AddAvatar("Walker", {0, 0, 12});
    Enter();
    const SceneObject& walker = Other(id).Object();
    // Puffs born in this frame within a stride of the walker's feet.
    const auto freshPuffs = [&] {
        int fresh = 0;
        for (const ParticleEmitter* emitter : SceneObject::FindComponents<ParticleEmitter>()) {
            // The emitter sits in a child of the effect, so the name to compare is that of its
            // parent.
            const SceneObject* effect = emitter->Object().Parent();
            if (!effect || effect->Name() != "FootDust")
                continue;
            for (const Particle& puff : emitter->Particles())
                fresh += puff.lifetime - puff.remaining < kFrameTime * 1.5f &&
                         glm::distance(puff.position, walker.Position()) < 1.5f;
        }
        return fresh;
    };
    // Back and forth for several seconds, so that the puffs of the first steps come round again.
    for (int leg = 0; leg < 6; ++leg) {
        SCOPED_TRACE(leg);
        // Changes the end at every leg, so dust raised at an old place does not pass as a step of
        // the present walk.
        server.MoveAvatar(id, {leg % 2 ? -3.0f : 3.0f, 0, 12}, 0.6f);
        Sync();
        int steps = 0;
        for (int frame = 0; frame < 50; ++frame, Step())
            steps += freshPuffs() > 0;
        // Counts frames with new dust, so a burst of many puffs is one step; at least two must
        // come in each leg of 50 frames.
        EXPECT_GE(steps, 2);
    }
}

TEST_F(AvatarTest, RemoteAvatarOutOfSightIsPutWhereTheServerSaysAndFallsSilentWhenItStops) {
    const int id = server.AddAvatar("Runner", {0, 0, 15});
    Enter();
    server.MoveAvatar(id, {1, 0, 15});
    Play(0.2);
    // Turns the camera away from the runner, which is then moved without gliding.
    Drag({180, 0});
    Play(0.1);
    server.MoveAvatar(id, {2, 0, 15}, 0);
    Play(0.1);
    EXPECT_THAT(Other(id).Object().Position(), IsAt({2, 0, 15}));
    // The speed must drop to zero out of sight as well, or its step sounds would go on.
    EXPECT_EQ(Other(id).MovementCtrl()->CurrSpeed(), vec3(0));

    const Handle<SceneObject> object = Other(id).Object();
    server.Remove(id);
    Play(0.1);
    EXPECT_FALSE(object);
}

TEST_F(AvatarTest, RemoteAvatarThatFallsWhileRunningFallsSilent) {
    const int id = server.AddAvatar("Runner", {0, 0, 15});
    Enter();
    server.MoveAvatar(id, {1, 0, 15});
    Play(0.3);
    const SoundSource& steps = *Other(id).m_moveSounds->Audio();
    // Makes sure that the avatar really was running, since silence would otherwise prove nothing.
    ASSERT_GT(glm::length(Other(id).MovementCtrl()->CurrSpeed()), 1);
    server.SetState(id, EItemStates::Death);
    Play(1.5);
    EXPECT_FALSE(steps.IsPlaying());
}

TEST_F(AvatarTest, TheTopDownCamerasWideFramingGoesWithoutShadows) {
    // Set before the components are added, so that they start under this quality.
    Preferences::Instance().SetInt(GameSettings::PlayerPrefs_RenderQuality, 0);
    SceneObject& object = SceneObject::Create("Tactics");
    const Camera& camera = object.Add<Camera>();
    const SceneObject& shadows = *(object.Add<CameraQualityCheck>().m_projector = object.AddChild("Shadows"));
    auto& switcher = object.Add<TacticsCameraSwitcher>();
    // The first switch gives the wide framing, where the shadows go off even though the quality is
    // unchanged; the second returns to the narrow one and must bring them back.
    for (const auto& [size, shadowed] : {std::pair(38.0f, false), {31.0f, true}}) {
        switcher.SwitchMode();
        EXPECT_EQ(camera.orthographicSize, size);
        EXPECT_EQ(shadows.IsActive(), shadowed);
    }
}

TEST_F(AvatarTest, OnlyATeamMateKeepsALabelAndASecondPropertySetAddsNothing) {
    // Records what the avatar tells its label. The -1 stands for a health that was never passed
    // on.
    struct Label : AvatarLabel {
        void SetAnchore(Handle<SceneObject>) override {}
        void SetName(const std::string& text) override { name = text; }
        void SetIsEnemy(bool) override {}
        void SetHpProgress(float fraction) override { hp = fraction; }
        void OnShowEmoji(const std::string& tag) override { emoji = tag; }
        std::string name, emoji;
        float hp = -1;
    };
    const int mate = server.AddAvatar("Mate", {0, 0, 8}, {{"team", 1}});
    const int enemy = server.AddAvatar("Enemy", {3, 0, 8});
    Enter();
    Rules().m_lablesRoot = SceneObject::Create("Labels");
    // The mate is handled twice, and raising the event by hand repeats its property set: this must
    // add neither a second label nor a second body.
    for (const int id : {mate, enemy, mate}) {
        Other(id).m_lablePref = {"Label", [](SceneObject& root) { root.Add<Label>(); }};
        Other(id).Item()->SetProperty.Raise(*Other(id).Item());
    }
    server.Hurt(mate, 100);
    server.ShowEmoji(mate, "smile");
    Play(0.1);

    const std::vector<Label*> labels = Rules().m_lablesRoot->GetAllInChildren<Label>(SceneObject::Search::All);
    ASSERT_EQ(labels.size(), 1u);
    // A loss of 100 and an emoji must both reach the one label, under the name of its avatar.
    EXPECT_EQ(std::tuple(labels[0]->name, labels[0]->hp, labels[0]->emoji), std::tuple("Mate", 0.75f, "smile"));
    EXPECT_EQ(Other(mate).Object().GetAllInChildren<TankView>().size(), 1u);

    server.Kill(mate);
    server.Remove(mate);
    Play(0.1);
    // The label lives under its own root and not under the avatar, so it has to be removed along
    // with it.
    EXPECT_TRUE(Rules().m_lablesRoot->Children().empty());
}

TEST_F(AvatarTest, ABotAttacksWhatItCanSeeAtABoundedRate) {
    const int bot = server.AddAvatar("Bot", {0, 0, 20}, {{"ai", 1}});
    // Another bot much farther away. Any attack by it would raise the count or show as the id of
    // the last request.
    server.AddAvatar("Far bot", {0, 0, 90}, {{"ai", 1}});
    Enter();
    SceneObject& wall = AddBlock({0, 2, 10}, {6, 4, 1}).Object();
    wall.SetLayer(Layers::kMapCell);
    // Stands behind the near bot, so it hides the far one while leaving the near bot's view to the
    // player open.
    AddBlock({0, 2, 23}, {6, 4, 1}).Object().SetLayer(Layers::kMapCell);
    server.ForgetRequests();
    Play(1);
    // The first wall lies between the player and the near bot, and no request goes out.
    EXPECT_EQ(server.Count<Op::Cl2Sv_AiRequest>(), 0);

    wall.SetActive(false);
    Play(2);
    // Five in 2 s is one about every 0.4 s, although the player is in sight in every frame.
    EXPECT_NEAR(server.Count<Op::Cl2Sv_AiRequest>(), 5, 1);
    const auto attack = server.Last<Op::Cl2Sv_AiRequest>();
    EXPECT_EQ(attack.m_itemId, bot);
    EXPECT_THAT(vec3(attack.m_x, attack.m_y, attack.m_z), IsAt(MyPosition(), 0.05f));

    // A dead player in plain sight is no target.
    server.Kill(kPlayer);
    Sync();
    server.ForgetRequests();
    Play(1);
    EXPECT_EQ(server.Count<Op::Cl2Sv_AiRequest>(), 0);
}

TEST_F(AvatarTest, ShowsEveryInteractorUntilTheServerTakesItOff) {
    Enter();
    // Rows 0 to 17 are 18 interactors with ids 100 to 117. Fifteen views appear, so three rows
    // show nothing, and they must cause no error either.
    for (int row = 0; row <= 17; ++row)
        server.Send(Events::CreateInteractor(row, 100 + row, std::vector{kPlayer}));
    Play(0.1);
    EXPECT_EQ(Me().Object().GetAllInChildren<InteractorView>().size(), 15u);
    EXPECT_TRUE(Me().Object().FindChild("Burning"));

    // Id 108 belongs to row 8, the burning one; its view goes and the other 14 stay.
    server.Send(Events::DestroyInteractor(108));
    Play(0.1);
    EXPECT_EQ(Me().Object().GetAllInChildren<InteractorView>().size(), 14u);
    EXPECT_FALSE(Me().Object().FindChild("Burning"));
}

TEST_F(AvatarTest, AWeaponLyingInTheLevelIsOnOfferWhileItIsWithinReach) {
    const int near = server.AddWeapon(35, {1, 0, 0});
    // At a distance of 6 this weapon is not on offer yet, so the list starts with the near one
    // alone.
    server.AddWeapon(64, {0, 0, 6});
    Enter();
    ASSERT_EQ(Me().ActivePickUpBonuses().size(), 1u);
    EXPECT_EQ(Me().ActivePickUpBonuses()[0]->Record().id->Value(), 35);
    // A weapon that disappears must leave the list even though the avatar has not moved.
    server.Remove(near);
    Sync();
    EXPECT_EQ(Me().ActivePickUpBonuses().size(), 0u);

    PushStick({0, 1});
    // One second brings the avatar into reach of the second weapon, and the next carries it out
    // again.
    Play(1);
    EXPECT_EQ(Me().ActivePickUpBonuses().size(), 1u);
    Play(1);
    EXPECT_EQ(Me().ActivePickUpBonuses().size(), 0u);
}

TEST_F(AvatarTest, AShadowAreaDarkensOnlyTheAvatarInIt) {
    const int other = server.AddAvatar("Other", {0, 0, 15});
    Enter();
    // The area reaches 3 to each side of the origin, where the player stands; the other avatar is
    // 15 away. The roof above it is the mesh that casts the shadow.
    content::AddShadowArea(SceneObject::Create("Porch"), {{-3, 0, -3}, {3, 4, 3}},
                           content::ToMeshData(content::Model().Box(kUp * 3.0f, {4, 0.2f, 4}, kWhite)));
    const auto shade = [](const LevelObjects::ItemView& avatar) {
        return avatar.View()->m_bodyRenderer->GetMaterial()->GetTexture("_GlobalShadowMap");
    };
    Play(0.1);
    EXPECT_TRUE(shade(Me()));
    EXPECT_FALSE(shade(Other(other)));
    // Walking out must take the shadow map off again, not just leave it unused.
    PushStick({1, 0});
    Play(1);
    EXPECT_FALSE(shade(Me()));
}

class FlightTest : public AvatarTest {
public:
    // Writes down the calls it gets, so their order and number can be compared as one text. The
    // jump also sends the request to the server, whether the test calls it or the game does at the
    // zone's end.
    struct Canvas : BattleCanvas {
        void OnCreatePlayer(LevelObjects::Player&) override {}
        void OnPlayerDamageInfo(Net::Item*, int, int) override {}
        void OnShowAirControlls() override { heard += "flight "; }
        void SetCanJump() override { heard += "zone "; }
        void OnPressJumpFromAir() override {
            heard += "jump ";
            Net::Cl2Sv_SendGameRulesEvent::SendRequest(*Game::Instance().NetGame(), 0, {});
        }
        std::string heard;
    };

    FlightTest() {
        other = server.AddAvatar("Other", {0, 0, 10});
        Enter();
        // The zone covers x from -50 to 50 and y from 10 to 50, so the flight at height 30 from x
        // = -80 to 80 enters and leaves it on the way.
        BoxCollider& zone = AddBlock({0, 30, 0}, {100, 40, 100});
        zone.SetTrigger(true);
        zone.Object().SetLayer(Layers::kJumpZone);
        // Has to be in place before the flight starts, or its first call would go unheard.
        Rules().m_canvas = canvas = Rules().Object().Add<Canvas>();
        server.StartFlight({-80, 30, 0}, {80, 30, 0});
        Play(0.1);
        aircraft = SceneObject::FindComponent<Aircraft>();
    }

    int other = 0;
    Handle<Canvas> canvas;
    Handle<Aircraft> aircraft;
};

TEST_F(FlightTest, RidesJumpsGlidesAndLands) {
    EXPECT_EQ(canvas->heard, "flight ");
    // During the flight the others are kept far away from the map with their parachutes open,
    // instead of at the place they were added.
    EXPECT_THAT(Other(other).Object().Position(), IsAt({1000, 200, 0}, 1));
    EXPECT_TRUE(Other(other).m_parachute->IsActive());
    // The camera stands back far enough to show the aircraft, not just the player.
    EXPECT_NEAR(glm::distance(CameraObject().Position(), MyPosition()), 50, 0.1f);

    ASSERT_TRUE(PlayUntil([&] { return canvas->heard == "flight zone "; }));
    Play(0.5);
    // The player is carried along at the seat, so no movement of its own may add to it.
    EXPECT_THAT(MyPosition(), IsAt(aircraft->m_playerPos->Position()));
    canvas->OnPressJumpFromAir();
    Play(0.1);
    // After the jump the avatar hangs under the rules' object again and no longer follows the
    // aircraft.
    EXPECT_EQ(Me().Object().Parent(), &Rules().Object());
    EXPECT_TRUE(Me().m_parachute->IsActive());

    const vec3 start = MyPosition();
    // 0.6 s after entering at x = -50 the jump begins about 14 further on.
    EXPECT_THAT(start, IsAt({-36, 29, 0}, 2));
    PushStick({0, 1});
    Play(1);
    // A full stick glides 12 forward in a second, while the fall is a steady 0.45 * 9.81 = 4.4.
    EXPECT_THAT(MyPosition() - start, IsAt({0, -0.45f * 9.81f, 12}, 0.1f));
    EXPECT_LT(glm::distance(CameraObject().Position(), MyPosition()), 5);
    EXPECT_EQ(Me().View()->m_animator->CurrentState(), "Parachute");

    PushStick({});
    // Touching the ground folds the parachute, with no input needed.
    ASSERT_TRUE(PlayUntil([&] { return !Me().m_parachute->IsActive(); }));
    EXPECT_NEAR(MyPosition().y, 0, 0.05f);
    // One "jump" only: having left by request, the player is not asked again at the zone's end.
    EXPECT_EQ(canvas->heard, "flight zone jump ");
}

TEST_F(FlightTest, AsksForTheJumpAtTheZonesEndAndNeverTakesItsPassengerAway) {
    // The server stays silent, so the player is still on board after the jump has been asked for.
    server.Ignore<Op::Cl2Sv_SendGameRulesEvent>();
    Skip(6);
    EXPECT_EQ(canvas->heard, "flight zone jump ");
    EXPECT_TRUE(Me().Object().IsInside(aircraft->Object()));
    Skip(20);
    EXPECT_FALSE(aircraft);
    // The aircraft is destroyed with the player still inside it, so the avatar has to be moved to
    // another parent first.
    EXPECT_EQ(Me().Object().Parent(), &Rules().Object());
}

/// The point of the triangle (a, b, c) nearest to `point`, by the region of its plane that the point falls in.
vec3 ClosestPointOnTriangle(vec3 point, vec3 a, vec3 b, vec3 c) {
    const vec3 ab = b - a, ac = c - a, ap = point - a;
    // Projections of the point on the two edges from a. If neither is positive, the point lies
    // behind the corner a.
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0)
        return a;
    const vec3 bp = point - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3)
        return b;
    // Has the sign of the weight of c, so at 0 or less the point is beyond the edge ab. For a =
    // (0, 0, 0), b = (4, 0, 0), c = (0, 4, 0) and the point (1, -2, 0), d1 = 4 and d3 = -12 give 4
    // / 16 of the edge: (1, 0, 0).
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0)
        return a + ab * (d1 / (d1 - d3));
    const vec3 cp = point - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6)
        return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0)
        return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // The point is over the inside, and the three values are its weights. With the same triangle
    // and (1, 1, 5) they are 128, 64 and 64, so the result is a + ab / 4 + ac / 4 = (1, 1, 0).
    const float sum = va + vb + vc;
    return sum > 0 ? a + ab * (vb / sum) + ac * (vc / sum) : a;
}

/// How near the meshes under `object` come to `camera` within its picture at 1280 by 720; infinity when none shows.
float NearestInPicture(const Camera& camera, const SceneObject& object) {
    // Half the height and width of the picture at a depth of 1. At 60 degrees they are 0.58 and
    // 1.03, so at a depth of 10 the picture reaches about 10.3 to either side.
    const float tall = std::tan(glm::radians(camera.fieldOfView) / 2), wide = tall * 1280 / 720;
    // In view space, which looks along -z, the picture is where all of these are not negative.
    const std::function<float(vec3)> borders[] = {
        [&](vec3 p) { return -p.z - camera.nearClip; }, [&](vec3 p) { return p.z + camera.farClip; },
        [&](vec3 p) { return -p.z * wide - p.x; },      [&](vec3 p) { return -p.z * wide + p.x; },
        [&](vec3 p) { return -p.z * tall - p.y; },      [&](vec3 p) { return -p.z * tall + p.y; },
    };
    float nearest = std::numeric_limits<float>::infinity();
    std::vector<vec3> corners, clipped;
    for (const MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsEnabled())
            continue;
        const mat4 toView = camera.WorldToCameraMatrix() * renderer->Object().WorldMatrix();
        const MeshData& mesh = renderer->GetMesh()->Data();
        // Written with i + 2 so that an empty index list does not wrap around and an incomplete
        // last triangle is left out.
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            corners.clear();
            for (std::size_t k = i; k < i + 3; ++k)
                corners.push_back(TransformPoint(toView, mesh.vertices[mesh.indices[k]].position));
            // Cuts the triangle by one border after another, each time working on what the last
            // cut left. A triangle can gain corners this way, or lose all of them when it is out
            // of the picture.
            for (const auto& border : borders) {
                clipped.clear();
                for (std::size_t k = 0; k < corners.size(); ++k) {
                    const vec3 from = corners[k], to = corners[(k + 1) % corners.size()];
                    const float inFrom = border(from), inTo = border(to);
                    if (inFrom >= 0)
                        clipped.push_back(from);
                    // The edge crosses the border, so the crossing point becomes a corner. With 3
                    // inside and -1 outside it lies 3 / 4 of the way.
                    if ((inFrom < 0) != (inTo < 0))
                        clipped.push_back(from + (to - from) * (inFrom / (inFrom - inTo)));
                }
                std::swap(corners, clipped);
            }
            // Splits what is left into a fan of triangles from the first corner; fewer than three
            // corners give none. The camera is the origin of view space, hence the empty vector.
            // Measuring corners alone would miss a large face that comes close with its middle.
            for (std::size_t k = 2; k < corners.size(); ++k)
                nearest =
                    std::min(nearest, glm::length(ClosestPointOnTriangle({}, corners[0], corners[k - 1], corners[k])));
        }
    }
    return nearest;
}

// The two ways out of the aircraft: the player asks for the jump, or the end of the zone forces
// it.
enum class Leaving { OnRequest, AtTheZonesEnd };

/// The flight over the island, at its speed, height and heading, with a jump zone as large, and the player looking
/// ahead, to either side or back by the parameter's degrees from the course, and holding the stick from before the jump
/// on: a player who glides sideways while looking back over the shoulder has the hull before the camera as it passes.
class JumpViewTest : public AvatarTest, public testing::WithParamInterface<std::tuple<Leaving, float, vec2>> {
public:
    static constexpr vec3 kTakeOff{-210, 65, -30};
    /// The nearest that the aircraft may come to the camera in the picture: there its hull, 5.4 across, would fill
    /// about 40 % of the picture's height.
    static constexpr float kClearView = 12;

    JumpViewTest() {
        Enter();
        // Covers x from -135 to 125 and heights from 40 up. The flight starts outside at x = -210
        // and height 65, so the zone's call comes on the way and not at the start.
        BoxCollider& zone = AddBlock({-5, 220, -5}, {260, 360, 260});
        zone.SetTrigger(true);
        zone.Object().SetLayer(Layers::kJumpZone);
        Rules().m_canvas = canvas = Rules().Object().Add<FlightTest::Canvas>();
        server.StartFlight(kTakeOff, kTakeOff + kCourse * 420.0f);
        Play(0.1);
        aircraft = SceneObject::FindComponent<Aircraft>();
    }

    static inline const vec3 kCourse = Normalized(vec3(7, 0, 1));
    Handle<FlightTest::Canvas> canvas;
    Handle<Aircraft> aircraft;
};

TEST_P(JumpViewTest, TheAircraftNeverComesCloseInThePictureAndTheCameraDoesOnceItIsClear) {
    const auto [leaving, heading, stick] = GetParam();
    ASSERT_TRUE(PlayUntil([&] { return canvas->heard == "flight zone "; }));
    // Yaw is counted from +z towards +x, so the course of (7, 0, 1) is about 82 degrees.
    const float course = glm::degrees(std::atan2(kCourse.x, kCourse.z));
    // Turns by the difference to the present yaw, so the view ends at the wanted angle to the
    // course wherever the camera was looking.
    Drag({AngleDelta(CameraObject().Euler().y, course + heading), 0});
    PushStick(stick);
    if (leaving == Leaving::OnRequest)
        canvas->OnPressJumpFromAir();
    else
        ASSERT_TRUE(PlayUntil([&] { return canvas->heard == "flight zone jump "; }));

    const Camera& camera = *Me().Camera3d()->Camera();
    const Renderer& hull = *aircraft->Object().FindChild("Airframe")->Get<Renderer>();
    // Checked after each single frame, since the aircraft passes quickly and a look at the end
    // would miss the moment when it is closest.
    for (double passed = 0; passed < 2; passed += kFrameTime) {
        Play(kFrameTime);
        // Checked separately from the distance, because a camera inside the hull may have none of
        // its faces in the picture.
        ASSERT_FALSE(hull.WorldBounds().Contains(CameraObject().Position())) << "after " << passed << " s";
        ASSERT_GT(NearestInPicture(camera, aircraft->Object()), kClearView) << "after " << passed << " s";
    }
    // Rules out the easy way of staying far off: after 2 s the camera has to be back close behind
    // the avatar.
    EXPECT_LT(glm::distance(CameraObject().Position(), MyPosition()), 5);
}

// 2 ways out, 7 headings and 3 stick positions make 42 runs.
INSTANTIATE_TEST_SUITE_P(Headings, JumpViewTest,
                         testing::Combine(testing::Values(Leaving::OnRequest, Leaving::AtTheZonesEnd),
                                          testing::Values(0.0f, 45.0f, 90.0f, 135.0f, 180.0f, 270.0f, 315.0f),
                                          testing::Values(vec2(0, 0), vec2(-1, 0), vec2(0, -1))));

} // namespace
} // namespace qv
