// The whole game under random input, hostile servers and bad lines. QV_STRESS=20 makes the random runs twenty times
// as long, QV_STRESS_SEED picks others, and QV_TEST_LOG=1 shows every action.

#include "RandomPlayer.h"
#include "RandomServers.h"
#include "content/levels/Levels.h"
#include "gameplay/app/SceneNames.h"
#include "gameplay/avatars/Player.h"
#include "gameplay/battle/Game.h"
#include "platform/core/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Preferences.h"
#include "platform/services/RemoteSettings.h"
#include "platform/services/ShareSheet.h"
#include "staticdb/StaticDb.h"
#include "support/GameTest.h"
#include "support/LossyRelay.h"
#include "ui/lobby/common/LobbyClient.h"
#include "ui/lobby/shop/RateUsDlg.h"

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::RandomPlayer;
namespace Operations = MMO::Common::Operations;
namespace levels = content::levels;

int FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : 1;
}

class SilentShareSheet final : public ShareSheet {
    void Share(const ShareRequest&) override {}
};

class StressTest : public GameTest {
public:
    using Targets = std::vector<RandomPlayer::Target>;

    StressTest() {
        ShareSheet::Replace<SilentShareSheet>();
        ads->ready = {"video", "rewardedVideo"};
        SetLevel("Points");
        player.shunned = {"/StartControls/Start", "/Leave"};
        // Whether a battle's connection ends, and how often, is up to the dice.
        log.AllowMatching(test::kSessionEndLine);
    }

    ~StressTest() override {
        // The log is checked after the fixture has gone, so an unexpected failure in it counts here already.
        if (HasFailure() || !LogRecorder::Unexpected().empty())
            std::cout << "Seed " << seed << ", in " << Scenes::CurrentName() << ", after:\n" << player.Trail() << "\n";
    }

    void SetLevel(const std::string& name) {
        const std::map<std::string, vec3> centres{{"Island", levels::island::kCentre},
                                                  {"Bases", levels::bases::kCentre},
                                                  {"Points", levels::points::kCentre}};
        lobby.levelName = name;
        server.Teleport(server.kPlayer, centres.at(name) + vec3(0, 0.5f, -8));
    }

    static bool InBattle() { return content::IsBattleLevel(Scenes::CurrentName()) && Game::Instance().LocalPlayer(); }

    static Targets Named(Targets targets, std::initializer_list<std::string_view> names) {
        std::erase_if(targets, [&](const auto& target) {
            return std::ranges::none_of(names, [&](std::string_view name) { return target.path.ends_with(name); });
        });
        return targets;
    }

    static Targets StartButtons() { return Named(RandomPlayer::Targets(), {"/StartControls/Start"}); }

    /// On the main screen, signed in, with nothing in front of it. An open option list covers the screen with a target
    /// that ends in "/Options" too, so the start button must be one to press.
    bool AtHome() const {
        return Scenes::CurrentName() == SceneNames::kMain && LobbyClient().ConnectState() == ERcConnectState::CONNECT &&
               !Named(RandomPlayer::Targets(), {"/Options"}).empty() && ui.Shows("StartControls") &&
               !StartButtons().empty();
    }

    /// Presses what looks like a way out, or failing that anything, until the main screen is free.
    [[nodiscard]] testing::AssertionResult FindsTheWayHome() {
        player.LetGo();
        Screen::SetSize({1280, 720});
        Step(2);
        // A longer wait needs longer frames: the search for a match starts afresh only after five minutes.
        double pause = 0.1;
        const bool found = WaitUntil([&] {
            if (AtHome())
                return true;
            const Targets all = RandomPlayer::Targets();
            const Targets exits =
                Named(all, {"/Leave", "/Continue", "/Close", "/Back", "/Cancel", "/Claim", "/Hud/Menu"});
            if (all.empty())
                ui.PressKey(Key::Escape);
            else
                player.PressOneOf(exits.empty() || random.Chance(0.1f) ? all : exits);
            Step(1, pause = std::min(pause * 1.05, 20.0));
            return false;
        });
        if (found)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "Stuck, and the screen says: " << ui.TextOf({});
    }

    [[nodiscard]] testing::AssertionResult FindsTheWayIntoBattle() {
        const bool found = WaitUntil([&] {
            if (Scenes::CurrentName() == SceneNames::kMain) {
                EXPECT_TRUE(FindsTheWayHome());
                // The other members of a group may never be ready.
                if (LobbyClient().Group())
                    Scenes::Load(SceneNames::kMatchmaking);
                else
                    player.PressOneOf(StartButtons());
            }
            Step(1, 0.2);
            return InBattle() || HasFailure();
        });
        return testing::AssertionResult(found && InBattle()) << "No battle, and the screen says: " << ui.TextOf({});
    }

    /// That many actions, with news from whichever servers are connected.
    void Play(int actions) {
        for (int i = 0; i < actions; ++i) {
            player.Act();
            if (lobby.HasClient() && random.Chance(0.06f))
                news.FromLobby();
            if (lobby.HasClient() && random.Chance(nonsense / 3))
                news.NonsenseFromLobby();
            for (int item = 0; item < 2 && InBattle() && server.HasClient(); ++item)
                random.Chance(nonsense) ? news.NonsenseFromBattle() : news.FromBattle();
            if (ads->close && random.Chance(0.2f))
                std::exchange(ads->close, nullptr)(AdResult(random.Range(0, 3)));
            Step(1, random.Chance(0.2f) ? 0.3 : kFrameTime);
        }
    }

    /// Short trips, each from the main screen, so that no large page keeps the player from the others.
    void Roam(int trips) {
        for (int trip = 0; trip < trips; ++trip) {
            Play(random.Range(5, 50));
            ASSERT_TRUE(FindsTheWayHome());
        }
    }

    /// Another kind of player, from the next sign-in on.
    void VaryAccount() {
        using MMO::Common::EAccountType;
        constexpr EAccountType kTypes[] = {EAccountType::eNORMAL, EAccountType::eADMIN, EAccountType::eCHAT_MODERATOR};
        lobby.account.type = test::Pick(random, kTypes);
        lobby.account.golds = lobby.account.money = random.Chance(0.7f) ? 1'000'000 : 10;
        lobby.account.vipSeconds = random.Chance(0.5f) ? 100 : 0;
        if (random.Chance(0.3f))
            lobby.account.clanId = -1;
    }

    void PlayBattle(int actions) {
        Play(actions);
        if (InBattle() && server.HasClient() && random.Chance(0.7f)) {
            news.EndBattle();
            Play(actions / 5);
        }
    }

    /// The errors in the log, each once, but for those that tell of an ordinary end of a battle's connection.
    std::string Errors() {
        std::map<std::string, std::string> traces;
        for (const LogEntry& entry : log.Entries())
            if (entry.IsFailure() && !entry.message.starts_with("NET_ERROR:Unexpected StatusChanged"))
                traces.emplace(entry.message, entry.trace);
        std::string errors;
        for (const auto& [message, trace] : traces)
            errors += message + "\n" + trace + "\n";
        return errors;
    }

    const int rounds = FromEnvironment("QV_STRESS");
    const std::uint64_t seed = FromEnvironment("QV_STRESS_SEED");
    /// The share of the news that makes no sense.
    float nonsense = 0;
    Random random{seed};
    RandomPlayer player{ui, seed + 1000};
    test::RandomNews news{lobby, server, seed + 2000};
    /// The news may bring the client tables that lack rows; the scripted servers go on with their own.
    test::ServerTables serverTables;
};

TEST_F(StressTest, RandomInputOffline) {
    StartOffline();
    for (int round = 0; round < rounds; ++round) {
        ASSERT_NO_FATAL_FAILURE(Roam(8));
        ASSERT_TRUE(FindsTheWayIntoBattle());
        Play(100);
        ASSERT_TRUE(FindsTheWayHome());
    }
    EXPECT_EQ(Errors(), "");
    EXPECT_GT(player.Touched(), 30);
}

TEST_F(StressTest, RandomInputOnTheMenus) {
    StartOnline();
    for (int round = 0; round < rounds; ++round) {
        ASSERT_NO_FATAL_FAILURE(Roam(16));
        VaryAccount();
        lobby.DropClient();
    }
    EXPECT_EQ(Errors(), "");
    EXPECT_GT(player.Touched(), 30);
}

TEST_F(StressTest, RandomInputFromTheFirstFrameAndWhileSearching) {
    lobby.Accept<Operations::GameRequest>();
    Launch(Mode::Online);
    for (int round = 0; round < rounds; ++round) {
        Play(20);
        Scenes::Load(SceneNames::kMatchmaking);
        Play(80);
        lobby.DropClient();
        Play(20);
        ASSERT_TRUE(FindsTheWayHome());
    }
    EXPECT_EQ(Errors(), "");
}

TEST_F(StressTest, MangledDatagramsOnTheMenus) {
    log.AllowMatching(test::kDroppedDatagramLines);
    log.AllowMatching(test::kUnservedRequestLine);
    nonsense = 0.3f;
    Launch(Mode::Online);
    for (int trip = 0; trip < 10 * rounds; ++trip) {
        {
            const test::Mangler mangler(lobby, random.Next());
            // The sign-in, which brings the whole account, is damaged too.
            if (random.Chance(0.2f))
                lobby.DropClient();
            Play(40);
        }
        ASSERT_TRUE(FindsTheWayHome());
    }
    EXPECT_NE(Errors(), "") << "The damage has gone unnoticed.";
}

// A damaged table from the lobby may leave no vehicle or weapon for the news to name.
TEST_F(StressTest, NewsNamesNoRowOfAnEmptiedTable) {
    StaticData::Data::ReplicateTables empty;
    empty.vehicle = std::make_shared<StaticData::Table<StaticData::vehicle>>();
    empty.weapon = std::make_shared<StaticData::Table<StaticData::weapon>>();
    StaticDb::Instance().Replicate(empty);
    for (int i = 0; i < 100; ++i) {
        news.FromLobby();
        news.FromBattle();
        news.NonsenseFromBattle();
    }
}

// The other tests draw nothing.
TEST_F(StressTest, NonsenseOnTheScreen) {
    log.AllowMatching(test::kDroppedDatagramLines);
    log.AllowMatching(test::kUnservedRequestLine);
    nonsense = 0.4f;
    StartOnline();
    const Window window({"Test", {320, 180}, true});
    for (int round = 0; round < rounds; ++round) {
        Play(15);
        SetLevel(round % 2 == 0 ? "Points" : "Island");
        ASSERT_TRUE(FindsTheWayIntoBattle());
        PlayBattle(30);
        ASSERT_TRUE(FindsTheWayHome());
    }
}

class LevelStressTest : public StressTest, public testing::WithParamInterface<std::string> {};

TEST_P(LevelStressTest, RandomInputInBattle) {
    StartOnline();
    for (int round = 0; round < rounds; ++round) {
        SetLevel(GetParam());
        ASSERT_TRUE(FindsTheWayIntoBattle());
        PlayBattle(150);
        ASSERT_TRUE(FindsTheWayHome());
    }
    EXPECT_EQ(Errors(), "");
}

TEST_P(LevelStressTest, MangledDatagramsInBattle) {
    log.AllowMatching(test::kDroppedDatagramLines);
    log.AllowMatching(test::kUnservedRequestLine);
    nonsense = 0.2f;
    StartOnline();
    for (int round = 0; round < rounds; ++round) {
        SetLevel(GetParam());
        ASSERT_TRUE(FindsTheWayIntoBattle());
        {
            const test::Mangler fromLobby(lobby, random.Next());
            const test::Mangler fromBattle(server, random.Next());
            PlayBattle(150);
        }
        ASSERT_TRUE(FindsTheWayHome());
    }
    EXPECT_NE(Errors(), "") << "The damage has gone unnoticed.";
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelStressTest, testing::Values("Island", "Bases", "Points"),
                         [](const auto& info) { return info.param; });

struct RoadStep {
    const char* name;
    bool (*isReached)(StressTest&);
};

template <class Op>
bool LobbyWasAsked(StressTest& test) {
    return test.lobby.Count<Op>() > 0;
}

template <class Op>
bool GameWasAsked(StressTest& test) {
    return test.server.Count<Op>() > 0;
}

const RoadStep kLobbySteps[] = {
    {"signing in", LobbyWasAsked<Operations::Login>},
    {"on the main screen", [](StressTest&) { return Scenes::CurrentName() == SceneNames::kMain; }},
    {"asking for the servers", LobbyWasAsked<Operations::Cl2Rc_GetGameServersList>},
    {"reporting the pings", LobbyWasAsked<Operations::Cl2Rc_UpdateGameServersInfo>},
    {"asking for a game", LobbyWasAsked<Operations::GameRequest>},
    {"told where to go", [](StressTest& test) { return test.log.Contains("OnRequestJoinGame"); }}};

const RoadStep kBattleSteps[] = {
    {"connecting to the game", [](StressTest& test) { return test.server.HasClient(); }},
    {"entering the world", GameWasAsked<Operations::EnterToWorld>},
    {"asking for the avatar", GameWasAsked<Operations::GetProperties>},
    {"in the aircraft",
     [](StressTest& test) {
         return test.server.AvatarOf(test.server.kPlayer).state == MMO::Common::EItemStates::Hide;
     }},
    {"dead",
     [](StressTest& test) {
         return test.server.AvatarOf(test.server.kPlayer).state == MMO::Common::EItemStates::Death;
     }},
    {"at the result", [](StressTest& test) { return test.ui.Shows("Result"); }}};

class CutTest : public StressTest {
public:
    CutTest() {
        // The road passes the main screen more often the more it waits on it, and from its eighth start on the
        // rating prompt would cover the start controls until answered. This player has answered it.
        Preferences::Instance().SetInt(RateUsDlg::kStartsKey, -1000);
        server.onEntered.Add([this] {
            server.Spawn(server.kPlayer);
            Later(0.5f, [this] { server.StartFlight(levels::points::kCentre + kUp * 90.0f, vec3(0, 90, 0)); });
            Later(1, [this] { server.Kill(server.kPlayer); });
            Later(1.5f, [this] { server.SendResult({}); });
        });
    }

    /// Goes down the road as far as `step`, where `victim` hangs up before it answers.
    void CutAt(const RoadStep& step, test::ScriptedServer& victim) {
        SCOPED_TRACE(step.name);
        lobby.ForgetRequests();
        server.ForgetRequests();
        server.Spawn(server.kPlayer);
        log.Clear();
        victim.tamper = [&](const Bytes& datagram) { return std::vector(step.isReached(*this) ? 0 : 1, datagram); };
        const bool reached = WaitUntil([&] {
            if (step.isReached(*this))
                return true;
            if (Scenes::CurrentName() == SceneNames::kMain)
                player.PressOneOf(StartButtons());
            return false;
        });
        victim.tamper = nullptr;
        ASSERT_TRUE(reached) << ui.TextOf({});

        const int connections = lobby.Connections();
        victim.DropClient();
        if (&victim == &lobby)
            ASSERT_TRUE(WaitUntil([&] { return lobby.Connections() > connections; }));
        else
            ASSERT_TRUE(WaitUntil([] { return Game::Instance().State() != Net::GameState::Connected; }));
        ASSERT_TRUE(FindsTheWayHome());
        EXPECT_TRUE(WaitUntil([&] { return !server.HasClient(); })) << "The battle's connection is still open.";
        EXPECT_EQ(Errors(), "");
    }

private:
    /// Unless the player has left by then.
    void Later(float seconds, std::function<void()> step) {
        server.After(seconds, [this, step, connection = server.Connections()] {
            if (server.HasClient() && server.Connections() == connection)
                step();
        });
    }
};

TEST_F(CutTest, TheLobbyHangsUpAtEachStep) {
    log.Expect(test::kSessionEndLine);
    Launch(Mode::Online);
    for (const auto& steps : {std::span(kLobbySteps), std::span(kBattleSteps)})
        for (const RoadStep& step : steps)
            ASSERT_NO_FATAL_FAILURE(CutAt(step, lobby));
    EXPECT_TRUE(FindsTheWayIntoBattle());
}

TEST_F(CutTest, TheGameServerHangsUpAtEachStep) {
    log.Expect(test::kSessionEndLine);
    Launch(Mode::Online);
    for (const RoadStep& step : kBattleSteps)
        ASSERT_NO_FATAL_FAILURE(CutAt(step, server));
    EXPECT_TRUE(FindsTheWayIntoBattle());
}

TEST_F(StressTest, TheWholeRoadOnASlowLineThatLosesATenth) {
    log.Expect(test::kSessionEndLine);
    const std::string address = test::UniqueLoopbackAddress();
    const test::LossyRelay::Line line{.delay = 200ms, .loss = 0.1, .seed = unsigned(seed)};
    const test::LossyRelay toLobby({address, Reseption::Rc::kPort}, {lobby.Address(), Reseption::Rc::kPort}, line);
    const test::LossyRelay toGame({address, Net::NetGame::kPort}, {server.Address(), Net::NetGame::kPort}, line);
    RemoteSettings::Instance().Set(fmt::format("Server_v{}", kApplicationVersion), address);
    lobby.gameHost = address;

    StartOnline();
    for (int round = 0; round < rounds; ++round) {
        ASSERT_TRUE(FindsTheWayIntoBattle());
        Play(60);
        server.SendResult({.golds = 100});
        ASSERT_TRUE(WaitUntil([&] { return !InBattle() || LobbyClient().Group() || SceneObject::Find("Result"); }));
        ASSERT_TRUE(FindsTheWayHome());
    }
    EXPECT_EQ(Errors(), "");
    EXPECT_GT(toLobby.Lost() + toGame.Lost(), 0);
}

} // namespace
} // namespace qv
