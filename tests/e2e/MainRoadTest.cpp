/*
 * Plays the client end to end, from sign-in to the main screen, into a battle and back, offline
 * and against a scripted lobby and game server. The fixture's helpers move between the main
 * screen, the search and the battle, and the tests break a connection, pause the game or leave at
 * chosen points on that road. A helper that fails an ASSERT returns from itself alone, so
 * ASSERT_NO_FATAL_FAILURE around it stops the test as well. Tests that enter an online battle
 * first tell the log to expect the session's end line, so that Errors() can still be compared with
 * an empty string.
 */
#include "content/levels/Levels.h"
#include "gameplay/app/AppEntry.h"
#include "gameplay/avatars/Camera3d.h"
#include "gameplay/avatars/Player.h"
#include "gameplay/battle/Game.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/services/RemoteSettings.h"
#include "support/GameProcess.h"
#include "support/GameTest.h"
#include "ui/lobby/common/LobbyClient.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

namespace Operations = MMO::Common::Operations;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class MainRoadTest : public GameTest {
public:
    // How far GoTo takes the player, in the order in which the places are reached.
    enum class Place { Main, Matchmaking, Battle };

    MainRoadTest() {
        lobby.levelName = "Points";
        server.Teleport(server.kPlayer, content::levels::points::kCentre + vec3(0, 0.5f, -8));
    }

    // Dereferences the local player, so it may be called only once LocalPlayer() is set, as
    // WaitForBattle makes sure.
    static LevelObjects::Player& Me() { return *Handle(Game::Instance().LocalPlayer()); }

    static std::string Errors() { return LogRecorder::Unexpected(); }

    void WaitForBattle(std::string_view level) {
        ASSERT_TRUE(WaitForScene(level)) << log.Errors();
        // A loaded scene does not yet prove that the player is in it. The order of the two
        // conditions matters, as Me() needs the local player.
        ASSERT_TRUE(WaitUntil([] { return Game::Instance().LocalPlayer() && Me().Camera3d(); })) << log.Errors();
        Advance(1);
    }

    /// From the main screen, online.
    void GoTo(Place place) {
        if (place == Place::Main)
            return;
        // Left to its own script, the lobby answers a search with a battle. Here the search has to
        // stay open, so that a test can stop at Matchmaking, and the battle comes from SendToGame
        // below.
        lobby.Accept<Net::GameRequest>();
        // The count runs through the whole test, so a second visit has to see it rise above its
        // present value, not above zero.
        const int requests = lobby.Count<Net::GameRequest>();
        ui.Press("StartControls/Start");
        ASSERT_TRUE(WaitUntil([&] { return lobby.Count<Net::GameRequest>() > requests; }));
        if (place == Place::Battle) {
            lobby.SendToGame(lobby.levelName);
            WaitForBattle(lobby.levelName);
        }
    }

    /// Runs `mishap`, after which the game has to find its own way to the main screen, on a new lobby connection.
    void ExpectNewSignInAfter(const std::function<void()>& mishap) {
        const int connections = lobby.Connections();
        mishap();
        // On a loss at the main screen the scene already has the right name, so the wait also
        // needs a further connection and a signed-in account.
        ASSERT_TRUE(WaitUntil([&] {
            return lobby.Connections() > connections && Scenes::CurrentName() == "DiveVarid" &&
                   LobbyClient().AccountId() != 0;
        })) << "Stuck in "
            << Scenes::CurrentName();
        Settle();
        // The wait accepts any higher number. Once all has settled, exactly one more shows that
        // the client did not connect twice for one mishap.
        EXPECT_EQ(lobby.Connections(), connections + 1);
        EXPECT_EQ(ui.TextOf("PlayerName"), "Tester");
        EXPECT_TRUE(WaitUntil([&] { return !server.HasClient(); })) << "The battle's connection is still open.";
    }

    // The long frame passes while the engine is paused, and the step after resuming lets the game
    // notice how long it was away.
    void Pause(double seconds) {
        Engine::SetPaused(true);
        Step(1, seconds);
        Engine::SetPaused(false);
        Step();
    }

    /// How far the player gets in a second of `input`.
    float Walked(const std::function<void()>& input) {
        const vec3 from = Me().Object().Position();
        // The input stays on after the measurement, so the caller lifts the key or the finger.
        input();
        Advance(1);
        return glm::distance(from, Me().Object().Position());
    }
};

TEST_F(MainRoadTest, OfflineIntoTheLevelAndBackTwice) {
    StartOffline();
    for (int round = 0; round < 2; ++round) {
        // Pressed by place, at (1126.4, 86.4) on a screen of 1280 by 720, and not by the button's
        // name.
        ui.PressAt({1280 * 0.88f, 720 * 0.12f});
        ASSERT_NO_FATAL_FAILURE(WaitForBattle("Map"));
        EXPECT_FALSE(AppEntry::Instance()->EnableSound());

        EXPECT_GT(Walked([&] { ui.SetKey(Key::W, true); }), 2);
        // The key goes up first, so that the second distance comes from the dragged finger alone.
        ui.SetKey(Key::W, false);
        ui.Hold("move", 0);
        EXPECT_GT(Walked([&] { ui.Move({0, -70}, 0); }), 2);
        ui.Release(0);
        if (round == 0)
            Review("road-offline-battle");

        ui.Press("Hud/Menu");
        ui.Press("Battle menu/Options");
        ui.Press("OptionsPage/Apply");
        // Applying the options may close the battle menu too, and Leave can be pressed only with
        // the menu open.
        if (!ui.Shows("Battle menu"))
            ui.Press("Hud/Menu");
        ui.Press("Battle menu/Leave");
        ASSERT_TRUE(WaitForScene("DiveVarid"));
        EXPECT_TRUE(AppEntry::Instance()->EnableSound());
    }
    EXPECT_EQ(lobby.Connections(), 0);
    EXPECT_EQ(Errors(), "");
}

TEST_F(MainRoadTest, OnlineThroughMatchmakingToTheResultAndTheReward) {
    log.Expect(test::kSessionEndLine);
    const int enemy = server.AddAvatar("Enemy", content::levels::points::kCentre + vec3(3, 0, 6));
    StartOnline();
    ui.Press("StartControls/Start");
    ASSERT_NO_FATAL_FAILURE(WaitForBattle("Points"));
    EXPECT_TRUE(server.HasEntered());

    const vec3 start = server.AvatarOf(server.kPlayer).position;
    ui.SetKey(Key::W, true);
    // Measured on the server's own copy of the avatar, so movement that stays on the client's
    // screen does not pass.
    EXPECT_TRUE(WaitUntil([&] { return glm::distance(server.AvatarOf(server.kPlayer).position, start) > 2; }));
    ui.SetKey(Key::W, false);
    server.GiveWeapon(server.kPlayer, 0, 14);
    // The weapon is given on the server and reaches the client later; its button is pressed two
    // frames after that.
    ASSERT_TRUE(WaitUntil([] { return bool(Me().Weapons()[0]); }));
    Step(2);
    ui.Press("First weapon/Use");
    ui.Press("Hud/Auto attack");
    ui.Hold("attack", 0);
    EXPECT_TRUE(WaitUntil([&] { return server.Count<Operations::TryAttack>() > 0; }));
    ui.Release(0);
    Review("road-online-battle");

    server.Kill(enemy, server.kPlayer);
    server.SendResult({.kills = 1, .golds = 120, .xp = 50});
    ASSERT_TRUE(WaitFor("Result"));
    Review("road-result");
    ui.Press("Result/Continue");
    ASSERT_TRUE(WaitForScene("DiveVarid"));
    EXPECT_TRUE(WaitUntil([&] { return !server.HasClient(); }));

    lobby.OfferReward({"battle-1", 300, 2, 40, 0});
    ASSERT_TRUE(WaitFor("Reward panel"));
    Review("road-reward");
    ui.Press("Reward panel/Claim");
    Settle();
    // The account's 25000 and the reward's 300. The result's 120 golds are not added, as this
    // lobby and this game server share no account.
    EXPECT_EQ(LobbyClient().Golds(), 25300);
    // Coming back from a finished battle keeps the lobby connection, whereas leaving by the menu
    // leads to a new sign-in.
    EXPECT_EQ(lobby.Connections(), 1);
    EXPECT_EQ(Errors(), "");
}

TEST_F(MainRoadTest, OnlineThroughACustomGameAndOutByTheMenu) {
    log.Expect(test::kSessionEndLine);
    // Keeps the last room alone, so that "Games/Join" can mean just one row. The list must not be
    // empty here.
    lobby.rooms.erase(lobby.rooms.begin(), lobby.rooms.end() - 1);
    StartOnline();
    ui.Press("CustomGame");
    ASSERT_TRUE(WaitFor("Games/Join"));
    ui.Press("Games/Join");
    ASSERT_NO_FATAL_FAILURE(WaitForBattle("Points"));
    ExpectNewSignInAfter([&] {
        ui.PressKey(Key::Escape);
        ui.Press("Battle menu/Leave");
    });
    EXPECT_EQ(Errors(), "");
}

TEST_F(MainRoadTest, AProtocolSwitchedOffRemotelyNeverConnects) {
    // Both settings have to be in place before Launch, because the sign-in acts on them.
    RemoteSettings::Instance().Set("KVQ2_Protocol_QM001", false);
    RemoteSettings::Instance().Set("UpdateLink", std::string("https://store.quorvane.example/new"));
    Launch(Mode::Online);
    ASSERT_TRUE(WaitFor("UpdateDialog"));
    Review("signin-update");
    ui.Press("UpdateDialog/Confirm");
    EXPECT_THAT(urls->opened, ElementsAre("https://store.quorvane.example/new"));
    // Following the link does not let the player past the dialog.
    EXPECT_TRUE(WaitFor("UpdateDialog"));
    EXPECT_FALSE(log.Contains("Start connecting"));
}

TEST_F(MainRoadTest, AProtocolRefusedByTheLobbyIsNotTriedAgain) {
    lobby.On<Net::Login>(
        [](const auto&, auto& answer) { answer.m_eLoginType = MMO::Common::ELoginType::ePROTOCOL_ERROR; });
    Launch(Mode::Online);
    ASSERT_TRUE(WaitFor("UpdateDialog"));
    // Gives a second attempt time to show itself; the count of logins below must still be one.
    Advance(5);
    Settle();
    EXPECT_TRUE(ui.Shows("UpdateDialog"));
    EXPECT_EQ(lobby.Count<Net::Login>(), 1);
}

TEST_F(MainRoadTest, ALobbyLostWhileSigningInIsConnectedAgain) {
    lobby.On<Net::Login>([this](const auto&, auto&) {
        // Drops the first connection only. Doing so on each login would keep the client from ever
        // reaching the main screen.
        if (lobby.Connections() == 1)
            lobby.DropClient();
    });
    Launch(Mode::Online);
    EXPECT_TRUE(WaitUntil([&] { return lobby.Connections() == 2 && Scenes::CurrentName() == "DiveVarid"; }));
    EXPECT_THAT(analytics->events, Contains(HasSubstr("connect_fauled responce='DISCONNECT'")));
}

TEST_F(MainRoadTest, ALobbyLostOnAnyLaterScreenLeadsToANewSignIn) {
    log.Expect(test::kSessionEndLine);
    StartOnline();
    for (const Place place : {Place::Main, Place::Matchmaking, Place::Battle}) {
        SCOPED_TRACE(int(place));
        // Each round ends on the main screen, which is where GoTo has to start.
        ASSERT_NO_FATAL_FAILURE(GoTo(place));
        ASSERT_NO_FATAL_FAILURE(ExpectNewSignInAfter([&] { lobby.DropClient(); }));
    }
    GoTo(Place::Battle);
    EXPECT_EQ(Errors(), "");
}

TEST_F(MainRoadTest, AGameServerLostInBattleIsAnnounced) {
    log.Expect(test::kSessionEndLine);
    StartOnline();
    ASSERT_NO_FATAL_FAILURE(GoTo(Place::Battle));
    server.DropClient();
    ASSERT_TRUE(WaitFor("Connection lost"));
    Review("road-connection-lost");
    EXPECT_THAT(analytics->events, Contains(HasSubstr("DisconnectFromBattle")));
    // Unlike the loss of the lobby, this one waits for the player: the new sign-in follows the
    // press on Leave.
    ExpectNewSignInAfter([&] { ui.Press("Connection lost/Leave"); });
    EXPECT_EQ(Errors(), "");
}

TEST_F(MainRoadTest, ASearchStartsAgainAfterFiveMinutes) {
    lobby.Accept<Net::GameRequest>();
    StartOnline();
    ui.Press("StartControls/Start");
    Step();
    const double start = Time::Real();
    ASSERT_TRUE(WaitUntil([&] { return lobby.Count<Net::GameRequest>() == 1; }));
    // Pairs of times on either side of a change. At 119.5 seconds the timer shows the whole
    // seconds, 01:59, and at 300.5 it has begun again from 00:00 with the new search.
    for (const auto& [seconds, shown] :
         {std::pair(119.5, "01:59"), {120.5, "02:00"}, {299.5, "04:59"}, {300.5, "00:00"}}) {
        // Steps by what is left until the wanted moment, so time spent in earlier waits does not
        // add up to an error.
        Step(1, start + seconds - Time::Real());
        EXPECT_EQ(ui.TextOf("Search/Timer"), shown);
    }
    EXPECT_TRUE(WaitUntil([&] { return lobby.Count<Net::GameRequest>() == 2; }));
    EXPECT_THAT(analytics->events, Contains(HasSubstr("LobbyRestart name='Timer' error='no'")).Times(1));
}

TEST_F(MainRoadTest, OnlyAPauseOverTwentySecondsEndsTheBattle) {
    log.Expect(test::kSessionEndLine);
    StartOnline();
    ASSERT_NO_FATAL_FAILURE(GoTo(Place::Battle));
    Pause(19);
    Settle();
    EXPECT_EQ(Scenes::CurrentName(), "Points");
    EXPECT_TRUE(server.HasClient());
    // 19 and 21 seconds enclose the limit of twenty: the first pause keeps the battle and its
    // connection, the second ends both.
    ExpectNewSignInAfter([&] { Pause(21); });
    EXPECT_EQ(Errors(), "");
}

TEST_F(MainRoadTest, OfflineALongPauseLeadsToTheMainScreenAndAnotherBattle) {
    StartOffline();
    for (int round = 0; round < 2; ++round) {
        ui.Press("StartControls/Start");
        ASSERT_NO_FATAL_FAILURE(WaitForBattle("Map"));
        Pause(21);
        ASSERT_TRUE(WaitForScene("DiveVarid"));
        Advance(1);
    }
    EXPECT_EQ(Errors(), "");
}

TEST(Executable, SignsInOfflineWithTheShippedSettings) {
    GameProcess game({});
    ASSERT_TRUE(game.ReadUntil("Start - ShowADS")) << game.Output();
    game.Terminate();
    // The process is asked to stop and must then end by itself with code 0.
    EXPECT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_THAT(game.Output(), HasSubstr("Login SUCCESS"));
}

} // namespace
} // namespace qv
