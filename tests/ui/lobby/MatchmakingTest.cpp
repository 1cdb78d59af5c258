/*
 * Follows the player from the main screen into a battle, once through the search for a match and
 * once through the list of custom games. The scripted lobby answers or refuses each request, and a
 * local battle server counts the connections that reach it. Most steps finish over several frames,
 * so the tests wait for a recorded request, a log line or a scene before they check anything. A
 * failure on the way has to lead back to a usable screen or to a new sign-in.
 */
#include "gameplay/app/LocalStorage.h"
#include "gameplay/battle/Game.h"
#include "platform/scene/Scenes.h"
#include "platform/services/RemoteSettings.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Widget.h"
#include "support/GameTest.h"
#include "support/LoopbackHttpServer.h"
#include "ui/lobby/common/LobbyClient.h"
#include "ui/lobby/matchmaking/Lobby.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

using namespace MMO::Client;
using testing::Contains;
using testing::HasSubstr;

struct MatchmakingTest : GameTest {
    /// Starts a search in which the lobby finds no match by itself.
    void Search() {
        lobby.Accept<GameRequest>();
        StartOnline();
        // Has to be set before the press, since the search request carries it as m_iVehicleId.
        LocalStorage::Instance().m_selectedMech = 4;
        ui.Press("StartControls/Start");
        // The ping report precedes the game request, so once this returns a test can read the
        // report straight away.
        ASSERT_TRUE(WaitUntil([&] { return lobby.Count<GameRequest>() == 1; }));
    }

    int ReportedPing(const std::string& name) const {
        // auto makes a copy on purpose: indexing a map may insert, which the recorded message does
        // not allow.
        auto pings = lobby.Last<Cl2Rc_UpdateGameServersInfo>().m_serversInfo.value();
        return pings[name];
    }
};

TEST_F(MatchmakingTest, ALoneServerIsNotPingedAndARefusedReportStopsNothing) {
    // Refuses only the report. Search still waits for the game request, so its return already
    // proves that the refusal did not stop the search.
    lobby.Refuse<Cl2Rc_UpdateGameServersInfo>();
    Search();
    EXPECT_EQ(ReportedPing("Europe"), 0);
    EXPECT_EQ(lobby.Last<GameRequest>().m_iVehicleId, 4);
    EXPECT_THAT(analytics->events, Contains("LobbyStart"));
}

TEST_F(MatchmakingTest, EveryServerIsPingedInEveryPass) {
    test::LoopbackHttpServer near;
    test::LoopbackHttpServer broken;
    near.Serve("/ping.txt", "ok");
    // Both servers can be reached, but only the first has /ping.txt. With three passes it must see
    // three requests, while the other is reported as 9999.
    lobby.gameServers = {{"Near", near.HostAndPort()}, {"Broken", broken.HostAndPort()}};
    RemoteSettings::Instance().Set("PingIterations", std::int64_t(3));
    Search();
    EXPECT_EQ(near.Requests().size(), 3u);
    EXPECT_THAT(ReportedPing("Near"), testing::AllOf(testing::Ge(0), testing::Le(2100)));
    EXPECT_EQ(ReportedPing("Broken"), 9999);
}

TEST_F(MatchmakingTest, ARefusedServerListRestartsTheSearch) {
    lobby.Refuse<Cl2Rc_GetGameServersList>();
    StartOnline();
    ui.Press("StartControls/Start");
    // The second request for the list is the restart itself, as the first one was refused.
    ASSERT_TRUE(WaitUntil([&] { return lobby.Count<Cl2Rc_GetGameServersList>() == 2; }));
    EXPECT_THAT(analytics->events, Contains(HasSubstr("LobbyRestart name='GetGameServersList' error='FAULED'")));
}

TEST_F(MatchmakingTest, TheBriefingWrapsRoundAndTheOptionsOpenOverIt) {
    Search();
    Review("matchmaking");
    // The briefing opens on Controls, the first slide. Previous wraps to the last one, Equipment,
    // and Next wraps back to Controls before it moves on to Battlefield.
    for (const auto& [button, title] :
         {std::pair("Previous", "Equipment"), {"Next", "Controls"}, {"Next", "Battlefield"}}) {
        ui.Press(button);
        EXPECT_EQ(ui.TextOf("Slide/Title"), title);
        ExpectTextsFit();
    }
    ui.Press("Options");
    ui.Press("Cancel");
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(MatchmakingTest, AJoinEventConnectsOnceAfterTwoSecondsHoweverManyListen) {
    Search();
    // Creates a second listener for the join event. Both hear the one Raise below, yet only one
    // log line and one connection may follow.
    Handle<Lobby> second;
    Lobby::EnsureForCustomGame(second);
    Step();
    LobbyClient().OnRequestJoinGame.Raise(server.Address(), "Bases");
    // 1.9 stays just short of the two seconds, and 0.12 more makes 2.02, just past them.
    Advance(1.9);
    EXPECT_FALSE(Game::Instance().NetGame());
    Advance(0.12);
    ASSERT_TRUE(Game::Instance().Settings());
    EXPECT_EQ(Game::Instance().Settings()->ServerAddress(), server.Address());

    ASSERT_TRUE(WaitUntil([&] { return log.Contains("LOAD_LEVEL:Bases - Connected:True"); }));
    EXPECT_EQ(log.Count("OnRequestJoinGame"), 1);
    ASSERT_TRUE(WaitUntil([&] { return server.HasEntered(); }));
    EXPECT_EQ(server.Connections(), 1);
}

TEST_F(MatchmakingTest, AnUnknownLevelOrAFailedConnectionLeadsToANewSignIn) {
    // Both errors are announced before they are provoked, because this test causes them
    // deliberately.
    log.ExpectMatching(".*\"DiveVarid\", which is no battle level.*");
    log.Expect(test::kSessionEndLine);
    Search();
    // DiveVarid is a scene, but no battle level. The client must turn back before it contacts the
    // battle server, hence the 0 connections below.
    lobby.SendToGame("DiveVarid");
    // Waits for the new sign-in and the scene together, since either can be there before the
    // other.
    ASSERT_TRUE(WaitUntil([&] { return lobby.Connections() == 2 && Scenes::CurrentName() == "DiveVarid"; }));
    EXPECT_THAT(log.Errors(), HasSubstr("\"DiveVarid\", which is no battle level"));
    EXPECT_EQ(server.Connections(), 0);

    Step(2);
    ui.Press("StartControls/Start");
    ASSERT_TRUE(WaitUntil([&] { return lobby.Count<GameRequest>() == 2; }));
    // Points the next match at an address other than the battle server's. The session then exists
    // without reaching a battle, and ending it must bring the third sign-in.
    lobby.gameHost = test::UniqueLoopbackAddress();
    lobby.SendToGame("Island");
    ASSERT_TRUE(WaitUntil([] { return Game::Instance().NetGame() != nullptr; }));
    Game::Instance().EndGame();
    ASSERT_TRUE(WaitUntil([&] { return lobby.Connections() == 3 && Scenes::CurrentName() == "DiveVarid"; }));
}

struct CustomGameTest : GameTest {
    void OpenList() {
        StartOnline();
        ui.Press("CustomGame");
        // The rooms come from the lobby after the dialog has opened, so the tests may use the rows
        // only once this one is shown.
        ASSERT_TRUE(WaitFor("Evening brawl"));
    }

    void Join(std::string_view room) {
        // Every row has a child called Join, so the name alone would be ambiguous. The way goes
        // from the room's label up to its row and down to that row's button, which is pressed by
        // its position.
        const SceneObject* join = Handle(ui.Find(room))->Parent()->FindChild("Join");
        ui.PressAt(join->Get<Widget>()->ScreenRect().Center());
    }

    bool WaitForLevel(const std::string& level) {
        return WaitUntil([&] { return log.Contains("LOAD_LEVEL:" + level + " - Connected:True"); });
    }
};

TEST_F(CustomGameTest, ListsTheOpenGamesAndJoinsAPublicOne) {
    // No game server is called Moon, so this room has no ping to show and its row reads 999, where
    // the others read 0.
    lobby.rooms[2].m_region = "Moon";
    OpenList();
    Review("custom-games");
    EXPECT_EQ(ui.TextOf("Games"),
              "Evening brawl Island 7/20 0 Join Clan practice Bases 3/8 0 Join Hold the points Points 9/10 999 Join");

    // Removes the room from the lobby while the client still lists it. The join is refused, the
    // cover lifts again, and the row goes only with the refresh.
    lobby.rooms.erase(lobby.rooms.begin());
    Join("Evening brawl");
    EXPECT_TRUE(ui.Shows("ListCover"));
    ASSERT_TRUE(WaitUntil([&] { return !ui.Shows("ListCover"); })) << "A game that is gone is refused.";
    ui.Press("Refresh");
    ASSERT_TRUE(WaitUntil([&] { return !ui.Shows("ListCover"); }));
    EXPECT_FALSE(ui.Shows("Evening brawl"));

    Join("Hold the points");
    ASSERT_TRUE(WaitForLevel("Points"));
    EXPECT_EQ(lobby.Last<Cl2Rc_JoinToCustomGame>().m_password, "");
    ASSERT_TRUE(WaitUntil([&] { return server.HasEntered(); }));
    EXPECT_EQ(server.Connections(), 1);
}

TEST_F(CustomGameTest, APrivateGameAsksForItsPasswordFirst) {
    OpenList();
    Join("Clan practice");
    Review("custom-password");
    ui.Press("PasswordDialog/Cancel");
    EXPECT_FALSE(ui.Shows("ListCover"));
    // Cancelling must not have sent a join request, not even one without a password.
    EXPECT_EQ(lobby.Count<Cl2Rc_JoinToCustomGame>(), 0);

    Join("Clan practice");
    ui.Type("PasswordDialog/Password", "wrong");
    ui.Press("PasswordDialog/Ok");
    // The cover lifts after the refusal, and the same row can then be tried again.
    ASSERT_TRUE(WaitUntil([&] { return !ui.Shows("ListCover"); }));

    Join("Clan practice");
    ui.Type("PasswordDialog/Password", test::ScriptedLobby::kRoomPassword);
    // The Return key has to submit the password just as Ok does.
    ui.PressKey(Key::Return);
    EXPECT_TRUE(WaitForLevel("Bases"));
}

TEST_F(CustomGameTest, CreatingCostsTenMoneyUnlessItIsRefused) {
    OpenList();
    ui.Press("NewGame");
    Review("custom-create");
    const auto payable = [&] { return ui.Find("CreatePage/Create")->Get<Button>()->IsInteractable(); };
    // Changes only the client's figure. The price is 10, so 9 must block the button and 10 must
    // release it, each after a step in which the button is updated.
    LobbyClient().SetMoney(9);
    Step();
    EXPECT_FALSE(payable());
    ui.Press("CreatePage/Create");
    EXPECT_FALSE(ui.Shows("CreateCover"));

    LobbyClient().SetMoney(10);
    Step();
    EXPECT_TRUE(payable());
    // The client still shows 10 while the lobby has 0, so the request goes out and is refused. The
    // 10 must then remain untouched.
    lobby.account.money = 0;
    ui.Press("Private");
    ui.Type("NewPassword", "sesame");
    ui.Press("CreatePage/Create");
    Settle();
    EXPECT_EQ(lobby.Last<Cl2Rc_CreateCustomGame>().m_password, "sesame");
    EXPECT_EQ(LobbyClient().Money(), 10);

    lobby.account.money = 10;
    // The second press switches Private off again, so the "sesame" typed earlier must not go out
    // with this request.
    ui.Press("Private");
    ui.Choose("CreatePage/MaxPlayers", "12");
    ui.Choose("CreatePage/Map", "Bases");
    ui.Press("CreatePage/Create");
    EXPECT_EQ(LobbyClient().Money(), 0);
    ASSERT_TRUE(WaitForLevel("Bases"));
    const auto request = lobby.Last<Cl2Rc_CreateCustomGame>();
    // One refused request and one accepted make two.
    EXPECT_EQ(lobby.Count<Cl2Rc_CreateCustomGame>(), 2);
    EXPECT_EQ(std::tuple(request.m_maxPlayers, *request.m_region, *request.m_password), std::tuple(12, "Europe", ""));
}

TEST_F(CustomGameTest, OfflineTheDialogStillOpensAndCloses) {
    StartOffline();
    ui.Press("CustomGame");
    Advance(1);
    Review("custom-games-waiting");
    ui.Press("NewGame");
    ui.Press("CreatePage/Close");
    EXPECT_FALSE(SceneObject::Find("TMP_Lobby"));
    ui.Press("CustomGame");
    ui.Press("GameListPage/Close");
    EXPECT_FALSE(ui.Shows("CustomGameDialog"));
}

} // namespace
} // namespace qv
