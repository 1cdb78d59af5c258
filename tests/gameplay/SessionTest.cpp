/*
 * Plays sessions against a scripted lobby and a battle server, then checks smaller services that
 * need only the engine. SignIn opens the lobby connection and Enter the battle; tests then change
 * stored options, pause the engine or script server events before they look at the outcome.
 * AskLobby acts as a barrier, because the lobby has a connection separate from the battle's.
 * FactoryTest and ProfileTest are aliases of the plain engine fixture and use neither server.
 */
#include "gameplay/app/AppEntry.h"
#include "gameplay/app/CameraQualityCheck.h"
#include "gameplay/app/LocalStorage.h"
#include "gameplay/app/RcClient.h"
#include "gameplay/app/SceneNames.h"
#include "gameplay/avatars/Camera3d.h"
#include "gameplay/avatars/TankView.h"
#include "gameplay/battle/Factory.h"
#include "gameplay/battle/Game.h"
#include "gameplay/rules/Modes.h"
#include "gameplay/weapons/WeaponController.h"
#include "gameplay/weapons/WeaponSlot.h"
#include "netclient/lobby/AccountOperations.h"
#include "platform/animation/Animator.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Lighting.h"
#include "platform/graphics/Renderer.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Preferences.h"
#include "platform/widgets/Image.h"
#include "support/BattleTest.h"
#include "support/ScriptedLobby.h"

#include <gmock/gmock.h>

#include <fstream>

namespace qv {
namespace {

namespace Op = MMO::Common::Operations;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

class SessionTest : public BattleTest {
public:
    SessionTest() {
        // Registered with nothing to build, so either name can be loaded without its real content.
        for (const char* name : {SceneNames::kSignIn, SceneNames::kMain})
            Scenes::Register(name, [] {});
    }

    static void Store(std::string_view key, int value) { Preferences::Instance().SetInt(key, value); }

    // A failing ASSERT leaves only this function, not the calling test. Connect merely starts the
    // connection, hence the wait, and the final AskLobby confirms that the lobby answers.
    void SignIn() {
        RcClient::Settings().SetServerAddress(lobby.Address());
        ASSERT_TRUE(RcClient::Instance().Connect());
        ASSERT_TRUE(WaitUntil([] { return RcClient::Instance().ConnectState() == ERcConnectState::CONNECT; }));
        AskLobby();
    }

    /// Returns once the lobby has handled all that was sent before.
    void AskLobby() {
        bool answered = false;
        Net::Login::SendRequest(RcClient::Instance().Rc(), "access", MMO::Common::EPlatfomType::MOBILE,
                                [&](auto&, auto) { answered = true; });
        ASSERT_TRUE(WaitUntil([&] { return answered; }));
    }

    void PauseFor(double seconds) {
        Engine::SetPaused(true);
        // Time passes on the source clock while no frame runs; the step after the pause lets the
        // game see how long it lasted.
        Time::Source().Sleep(seconds);
        Engine::SetPaused(false);
        Step();
    }

    test::ScriptedLobby lobby;
};

TEST_F(SessionTest, StoredOptionsReachTheBattleCameraAndTheSound) {
    // The default matches a slider at 30 on the straight line between the two ends tested below:
    // 16 + 30 * (60 - 16) / 100 = 29.2.
    EXPECT_FLOAT_EQ(GameSettings::GetCameraSens(), 29.2f);
    for (const auto& [slider, sensitivity] : {std::pair{0, 16}, {100, 60}}) {
        Store(GameSettings::PlayerPrefs_Sens, slider);
        EXPECT_EQ(GameSettings::GetCameraSens(), sensitivity);
    }
    // The bound belongs to the narrower side: 1080 still gives 2 and 1081 gives 1.
    for (const auto& [width, quality] : {std::pair{1080, 2}, {1081, 1}}) {
        Screen::SetSize({width, 720});
        EXPECT_EQ(GameSettings::GetDefaultRenderQuality(), quality);
    }
    for (const int muted : {1, 0}) {
        Store(GameSettings::PlayerPrefs_Sound, muted);
        GameSettings::ApplySound();
        EXPECT_EQ(SoundListener::Volume(), 1 - muted);
    }

    Enter();
    // The stored choice does not grow with the distance, 2 being the nearest. Camera and fog must
    // agree, or the far edge would cut off scenery that the fog has not yet hidden.
    for (const auto& [choice, distance] : {std::pair{1, 130}, {3, 150}, {2, 100}}) {
        Store(GameSettings::PlayerPrefs_MaxDist, choice);
        GameSettings::ApplyMaxDist();
        EXPECT_EQ(Me().Camera3d()->Camera()->farClip, distance);
        EXPECT_EQ(Environment::Current().fogEnd, distance);
    }
    EXPECT_EQ(Environment::Current().fogStart, 60);
}

TEST_F(SessionTest, ShadowsGoWhileTheFrameRateIsPoor) {
    SceneObject& shadows = SceneObject::Create("Shadows");
    SceneObject::Create("Camera").Add<CameraQualityCheck>().m_projector = shadows;
    // The same 25 frames a second leaves shadows on at first but off after the drop to 15, so
    // there are two thresholds and a rate between them changes nothing.
    for (const auto& [rate, shown] : {std::pair{25, true}, {15, false}, {25, false}, {35, true}}) {
        Advance(10, 1.0 / rate);
        EXPECT_EQ(shadows.IsActive(), shown) << rate;
    }
    for (const auto& [quality, shown] : {std::pair{2, false}, {0, true}}) {
        Preferences::Instance().SetInt(GameSettings::PlayerPrefs_RenderQuality, quality);
        GameSettings::ApplyRenderQuality();
        Step();
        EXPECT_EQ(shadows.IsActive(), shown) << "quality " << quality;
    }
}

TEST_F(SessionTest, APauseOfMoreThanTwentySecondsEndsBothConnections) {
    log.Expect(test::kSessionEndLine);
    SignIn();
    Enter();
    // 19.9 and 20.1 seconds sit on either side of the limit, and the battle must still be
    // connected after the first.
    PauseFor(19.9);
    EXPECT_EQ(Scenes::CurrentName(), kBareLevel);
    EXPECT_EQ(Game::Instance().State(), Net::GameState::Connected);

    PauseFor(20.1);
    EXPECT_TRUE(WaitUntil([&] { return !server.HasClient() && !lobby.HasClient(); }));
    EXPECT_TRUE(WaitUntil([] { return Scenes::CurrentName() == SceneNames::kSignIn; }));
    EXPECT_EQ(Game::Instance().Rules(), nullptr);
}

TEST_F(SessionTest, KeepsOneEntryAndABoundedLog) {
    const Handle<AppEntry> first = AppEntry::Instance();
    const Handle<AppEntry> second = SceneObject::Create("Application").Add<AppEntry>();
    // The second entry is dropped within these steps, and a handle, unlike a reference, can then
    // be tested.
    Step(2);
    EXPECT_FALSE(second);
    ASSERT_EQ(AppEntry::Instance(), first);

    Log::Warning("Low on ammunition");
    EXPECT_THAT(first->Log(), testing::EndsWith(": Warning: Low on ammunition"));
    // A line beyond the bound empties the log completely, the long line included, and leaves only
    // the marker.
    Log::Info(std::string(20000, 'x'));
    EXPECT_EQ(first->Log(), "...clear\n\n");
}

TEST_F(SessionTest, ConsumablesAreSpentOncePerDeathAndOncePerUse) {
    constexpr int kBigHeal = 32;
    SignIn();
    Enter();
    Skip(10);
    const auto spent = [&] {
        // The order counts: Sync lets the battle's news reach the game, which may then send to the
        // lobby, and AskLobby waits until the lobby has taken it. Forgetting the requests makes
        // the next call report new ones only.
        Sync();
        AskLobby();
        std::vector<int> ids;
        for (const auto& request : lobby.Requests<Net::Cl2Rc_ConsumeWeapon>())
            ids.push_back(request.m_weaponId);
        lobby.ForgetRequests();
        return ids;
    };

    Wield(kBigHeal).OneShoot();
    EXPECT_THAT(spent(), ElementsAre(kBigHeal));
    for (int death = 0; death < 2; ++death) {
        server.Kill(kPlayer);
        // A change of vehicle while dead must not spend anything again; each id is expected once
        // for the death.
        server.SetProperties(kPlayer, {{"vehicleId", 4 + death}});
        EXPECT_THAT(spent(), testing::UnorderedElementsAre(kBigHeal, 33, 34, 52));
        server.Spawn(kPlayer);
    }
}

TEST_F(SessionTest, ThoseWaitingForThePlayerRunOnceAndASecondBattleStartsClean) {
    log.Expect(test::kSessionEndLine);
    Game& game = Game::Instance();
    std::string heard;
    game.OnConnectingResult.Add([&](bool connected) { heard += connected ? "up " : "down "; });
    game.OnConnectPlayer.Add([&](Net::Item&) { heard += "player "; });
    game.WaitPlayerConnected([&](Net::Item&) { heard += "early "; });
    // Someone else's avatar is already there, yet "player" must be heard only once.
    server.AddAvatar("Other", {0, 0, 9});
    Enter();
    game.WaitPlayerConnected([&](Net::Item&) { heard += "late "; });
    EXPECT_EQ(heard, "up player early late ");

    // Sent upwards and played for only 0.1 seconds, so that it is still in flight when the scene
    // changes.
    server.AddBullet(kPlayer, 64, {0, 9, 0}, kUp);
    Play(0.1);
    Scenes::Load(SceneNames::kMain);
    Step();
    Sync();
    EXPECT_EQ(server.Count<Op::CreateExplosion>(), 0) << "a bullet that goes with the level reports nothing";
    game.EndGame();
    Factory::Instance().Cleanup();
    EXPECT_THAT(heard, testing::EndsWith("down "));
    EXPECT_EQ(game.LocalPlayerPos(), vec3(0));

    heard.clear();
    log.Clear();
    Enter();
    // The event listeners are still registered, but the two waiting callbacks were used up in the
    // first battle.
    EXPECT_EQ(heard, "up player ");
    EXPECT_EQ(Camera::Main(), nullptr) << "the level's own camera rests";
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(SessionTest, AGeneratorShowsOnlyItsCurrentWeapon) {
    constexpr int kId = 7;
    Handle<SceneObject> shown;
    furnish = [&](GameRules& rules) {
        SceneObject& object = rules.Object().AddChild("Generator");
        object.Add<Net::World::Objects::UniqueId>(kId);
        shown = object.Add<MMO::Server::World::Objects::BonusGenerator>().m_view = object.AddChild("View");
    };
    Enter();
    // Going from 3 to 8 must replace the model and not add one, and the unknown 9999 must clear
    // it. That id comes twice but is logged once.
    for (const auto& [bonusId, models] : {std::pair{3, 1u}, {8, 1u}, {9999, 0u}, {2, 1u}, {9999, 0u}}) {
        server.SetSceneProperties(kId, {{"bonusId", bonusId}, {"haveBonus", true}});
        Play(0.1);
        EXPECT_EQ(shown->GetAllInChildren<WeaponView>().size(), models) << bonusId;
    }
    EXPECT_EQ(log.Count("Unknown pick-up"), 1);
}

TEST_F(SessionTest, TheOwnBaseIsShownInBlueAndAlarmsAtMostEveryFiveSeconds) {
    Enter();
    SceneObject& object = SceneObject::Create("Bases");
    auto& rules = object.Add<qv::Rules::DestroyBase>();
    rules.SetLocalPlayer(&Me());
    for (auto* base : {&rules.m_redFlag, &rules.m_blueFlag}) {
        *base = object.AddChild("Base").Add<Net::World::Objects::Destroyable>();
        (*base)->hp = (*base)->hpMax = 100;
    }
    for (auto* gauge : {&rules.m_redFlagHpView, &rules.m_blueFlagHpView})
        *gauge = object.AddChild("Gauge").Add<Image>();
    rules.m_audioBaseAttaked = object.Add<SoundSource>(Factory::Instance().m_audioButton);

    const struct {
        double after;
        bool ownBase, alarm;
    } hits[] = {{6, false, false}, {1, true, true}, {3, true, false}, {3, true, true}};
    // Hits fall at 6, 7, 10 and 13 seconds. The first is on the other base and silent; the own
    // base sounds at 7, not at 10, and again at 13, which is 6 seconds after the last alarm.
    for (const auto& [after, ownBase, alarm] : hits) {
        Advance(after);
        (ownBase ? rules.m_redFlag : rules.m_blueFlag)->hp -= 10;
        Step();
        EXPECT_EQ(rules.m_audioBaseAttaked->IsPlaying(), alarm);
    }
    // The own base is m_redFlag here, hit three times and so at 70 of 100, but it is shown on the
    // blue gauge.
    EXPECT_FLOAT_EQ(rules.m_blueFlagHpView->FillAmount(), 0.7f);
    EXPECT_FLOAT_EQ(rules.m_redFlagHpView->FillAmount(), 0.9f);
}

TEST_F(SessionTest, TeamSceneryFollowsThePlayersTeam) {
    Handle<TeamVisibleChange> forFriends, forEnemies;
    furnish = [&](GameRules&) {
        for (auto* scenery : {&forFriends, &forEnemies}) {
            *scenery = SceneObject::Create("Scenery").Add<TeamVisibleChange>();
            (*scenery)->m_iTeamId = 2;
            (*scenery)->m_bVisibleIfFriend = true;
        }
        // This one now has both flags and is expected to show to enemies only, so the enemy flag
        // outweighs the friend flag.
        forEnemies->m_bVisibleIfEnamy = true;
    };
    Enter();
    for (const int team : {2, 1, 2}) {
        server.SetProperties(kPlayer, {{"team", team}});
        Sync();
        EXPECT_EQ(forFriends->Object().IsActive(), team == 2);
        EXPECT_EQ(forEnemies->Object().IsActive(), team != 2);
    }
}

using FactoryTest = EngineTest;

TEST_F(FactoryTest, AVehicleWithoutATemplateOfItsOwnIsTheFirstInItsSkin) {
    const std::vector skins{Material::Lit(), Material::Lit(), Material::Lit()};
    Factory& factory = Factory::Instance();
    factory.m_tanks.emplace_back("Vehicle", [&](SceneObject& root) {
        Renderer& body = root.Add<MeshRenderer>();
        body.SetMaterials(skins);
        auto& view = root.Add<TankView>();
        view.m_bodyRenderer = body;
        view.m_body = root;
        view.m_animator = root.Add<Animator>();
        view.m_activeWeapon = root.Add<WeaponSlot>();
    });
    SceneObject& stand = SceneObject::Create("Stand");
    // Number 2 picks the third skin of the template added above; 7 is past the three skins, so the
    // body keeps all its materials.
    EXPECT_THAT(factory.InstanceTankView(2, stand)->m_bodyRenderer->Materials(), ElementsAre(skins[2]));
    EXPECT_THAT(factory.InstanceTankView(7, stand)->m_bodyRenderer->Materials(), ElementsAreArray(skins));
}

using ProfileTest = EngineTest;

TEST_F(ProfileTest, SurvivesARestartWithoutShowingItsAccessIdentifier) {
    LocalStorage& fresh = LocalStorage::Instance();
    EXPECT_EQ(std::tuple(fresh.m_accessToken, fresh.m_hatId, fresh.m_mechSlots),
              std::tuple("", -1, std::vector(8, -1)));
    fresh.m_accessToken = "very-secret-identifier";
    // Two slots are saved, and loading fills the list up to eight with -1.
    fresh.m_mechSlots = {14, 35};
    fresh.Save();
    RestartEngine();

    EXPECT_EQ(LocalStorage::Instance().m_accessToken, "very-secret-identifier");
    EXPECT_THAT(LocalStorage::Instance().m_mechSlots, ElementsAre(14, 35, -1, -1, -1, -1, -1, -1));
    for (const auto& file : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
        std::stringstream content;
        content << std::ifstream(file.path()).rdbuf();
        EXPECT_THAT(content.str(), testing::Not(HasSubstr("very-secret"))) << file;
    }
}

TEST_F(ProfileTest, TimesAndLevelsAreSpelledOut) {
    // Hours are left out when there are none, even after days: 86405 is one day and 5 seconds,
    // written 1d 0:05, while 3725 = 3600 + 2 * 60 + 5 gives 1:02:05.
    const std::pair<int, const char*> times[] = {{0, "0:00"},          {65, "1:05"},      {600, "10:00"},
                                                 {3600, "1:00:00"},    {3725, "1:02:05"}, {86405, "1d 0:05"},
                                                 {90000, "1d 1:00:00"}};
    for (const auto& [seconds, text] : times)
        EXPECT_EQ(Game::Time2Str(seconds), text);
    // 150 is the first amount for level 2, and a negative amount still counts as level 1.
    for (const auto& [xp, level] : {std::pair{-5, 1}, {149, 1}, {150, 2}, {1000, 5}})
        EXPECT_EQ(Game::Xp2LevelId(xp), level) << xp;
}

} // namespace
} // namespace qv
