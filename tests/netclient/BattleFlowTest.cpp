// The whole road of a battle: against the scripted servers over real UDP, and against the local server.
#include "NetGameTest.h"
#include "netclient/lobby/Rc.h"
#include "netclient/local/PeerLocalServer.h"
#include "netclient/world/MatchObjects.h"
#include "platform/services/Preferences.h"
#include "platform/services/ReliableUdp.h"
#include "staticdb/StaticDb.h"
#include "support/ScriptedGameServer.h"
#include "support/ScriptedLobby.h"

#include <filesystem>
#include <fstream>

namespace qv::MMO::Client {
namespace {

using Network::StatusCode;
using Reseption::Rc;
using test::ScriptedGameServer;
using testing::ElementsAre;

constexpr int kPlayer = ScriptedGameServer::kPlayer;
constexpr const char* kLateStatus = "error Unexpected StatusChanged! State:Disconnected STATUS:Disconnect";

/// The reliable-UDP hosts' threads that run in this process.
int NetworkThreads() {
    // Linux lists one directory per thread here, and comm holds the thread's name, which the
    // kernel cuts to 15 characters; a longer kThreadName would never match. A thread that ends
    // between the listing and the read fails getline and is not counted.
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        if (std::getline(comm, name) && name == platform::UdpHost::kThreadName)
            ++count;
    }
    return count;
}

// Joins lobby and game in one fixture: it is the lobby's listener itself, while heard listens to
// the game. SignIn and Join take the peer as a template argument, so the same road runs over UDP
// with Peer and in this process with PeerLocalServer.
class BattleFlow : public BattleTest, public Reseption::IRcListener {
public:
    BattleFlow() {
        // Both connections are serviced from the Input phase, so their answers arrive only while
        // frames run. Each is tested first, since a test may join a game without signing in, and
        // neither exists when this handler is added.
        Engine::On(Phase::Input).Add([this] {
            if (rc)
                rc->Update();
            if (game)
                game->OnUpdate();
        });
    }

    template <class PeerType>
    void SignIn(const std::string& address) {
        // Init starts the connection, OnConnect sends the login and OnLogining ends the wait. An
        // ASSERT here leaves only this function, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE. signedIn is never reset: a second sign-in in one test would not
        // wait.
        rc.emplace(*this, NetSettings(address));
        rc->Init(std::make_shared<PeerType>(*rc, true));
        ASSERT_TRUE(WaitUntil([&] { return signedIn; }));
    }

    template <class PeerType>
    void Join(const std::string& address) {
        // The order matters: a request is refused until the game is Connected, and the avatar
        // appears only after EnterToWorld is answered. The last wait is for a revision of 0 or
        // more, because the avatar exists before its first properties arrive.
        game = NetGame::Create(heard, NetSettings(address));
        peer = std::make_shared<PeerType>(*game, false);
        ASSERT_TRUE(game->Init(peer));
        ASSERT_TRUE(WaitUntil([&] { return game->State() == GameState::Connected; }));
        StartLevel();
        game->EnterToWorld(12, 30);
        ASSERT_TRUE(WaitUntil([&] { return game->Avatar() && game->Avatar()->PropertyRevision() >= 0; }));
    }

    [[nodiscard]] bool Hears(const std::string& line) {
        return WaitUntil([&] { return heard.Heard(line); });
    }
    const Weapon::BaseWeapon* InSlot(int slot) const { return game->Avatar()->Weapons()[slot].get(); }

    void OnConnect() override { Login::SendRequest(*rc, "install", Common::EPlatfomType::MOBILE); }
    void OnLogining(int, const std::string&) override { signedIn = true; }
    void OnDisconnect(StatusCode) override {}

    bool signedIn = false;
    std::optional<Rc> rc;
    test::GameRecorder heard;
    std::shared_ptr<NetGame> game;
    std::shared_ptr<Peer> peer;
};

TEST_F(BattleFlow, FromLoginToTheResult) {
    test::ScriptedLobby lobby;
    ScriptedGameServer server(lobby.gameHost);
    const int enemy = server.AddAvatar("Enemy", {0, 0, 20});
    const int lying = server.AddWeapon(kSniperRifle, {1, 0, 1});
    ASSERT_NO_FATAL_FAILURE(SignIn<Peer>(lobby.Address()));

    std::string host;
    rc->OnRequestJoinGame.Add([&](const std::string& gameHost, const std::string&) { host = gameHost; });
    Cl2Rc_GetGameServersList::SendRequest(*rc, [&](auto&, EOpRet) { GameRequest::SendRequest(*rc, 0); });
    ASSERT_TRUE(WaitUntil([&] { return !host.empty(); }));
    ASSERT_NO_FATAL_FAILURE(Join<Peer>(host));
    const auto entry = server.Last<EnterToWorld>();
    // EnterToWorld was given only 12 and 30; the account id and the token must have come over from
    // the lobby sign-in.
    EXPECT_EQ(std::tuple(entry.m_iAccountId, entry.m_strToken, entry.m_parachuteId, entry.m_hatId),
              std::tuple(lobby.kAccountId, lobby.account.token, 12, 30));

    const ItemPtr enemyItem = game->TryGetItem(EItemType::Avatar, enemy);
    ASSERT_TRUE(enemyItem);
    server.MoveAvatar(enemy, {5, 0, 20});
    ASSERT_TRUE(WaitUntil([&] { return enemyItem->Position().x == 5 && enemyItem->Name() == "Enemy"; }));

    TryPickUp::SendRequest(*game, *game->Avatar(), *game->TryGetItem(EItemType::Weapon, lying), 1);
    ASSERT_TRUE(Hears(fmt::format("remove {}", lying)));
    ASSERT_TRUE(InSlot(1));
    ASSERT_TRUE(game->Avatar()->Weapons()[1]->TryAttack({}, {5, 0, 20}, 1, true, enemy, 1));
    ASSERT_TRUE(WaitUntil([&] { return enemyItem->IntProperty("hp") < server.kFullHp; }));
    EXPECT_LT(InSlot(1)->CurrBulletsCount(), InSlot(1)->MaxBulletsCount());

    // A hit for the full hp kills whatever the shot has left. The enemy is removed before the
    // result is sent, yet enemyItem stays readable below because the test shares its ownership.
    server.Hurt(enemy, server.kFullHp, kPlayer);
    server.EndMatch(1, 10, 20);
    server.Remove(enemy);
    server.SendResult({.kills = 1, .golds = 100, .money = 2, .xp = 40});
    ASSERT_TRUE(Hears("place 1"));
    EXPECT_TRUE(heard.Heard("kill Player>Enemy"));
    EXPECT_EQ(heard.players.size(), 2u);
    EXPECT_EQ(std::pair(enemyItem->State(), enemyItem->IsDestroyed()), std::pair(EItemStates::Death, true));
    // EndMatch's 10 and 20 come on top of the result: gold 100 + 10 = 110 and xp 40 + 20 = 60,
    // while money gains just the result's 2.
    EXPECT_EQ(std::tuple(rc->Golds(), rc->Money(), rc->Xp()),
              std::tuple(lobby.account.golds + 110, lobby.account.money + 2, lobby.account.xp + 60));

    heard.Take();
    game->SetDisconnected(StatusCode::Disconnect);
    EXPECT_THAT(heard.lines, ElementsAre("debug Disconnected", "disconnect Disconnect", "debug Disconnected",
                                         "disconnect Disconnect", kLateStatus));
    EXPECT_TRUE(WaitUntil([&] { return !server.HasClient(); }));
    EXPECT_EQ(log.Errors(), "");
    EXPECT_FALSE(log.Contains(lobby.account.token));
}

TEST_F(BattleFlow, AnEmptiedMagazineIsReloadedByTheServer) {
    // Changed before the weapon is given, so the rifle's magazine holds one bullet. It starts with
    // 1 armed and 5 spare; the shot leaves 0 and 5, and the server's reload moves one over, giving
    // 1 and 4 in the IDLE state.
    StaticDb::Instance().weapon[kRifle]->bullets_count = 1;
    ScriptedGameServer server;
    server.GiveWeapon(kPlayer, 0, kRifle, 5);
    ASSERT_NO_FATAL_FAILURE(Join<Peer>(server.Address()));
    ASSERT_TRUE(WaitUntil([&] { return InSlot(0)->StorageBulletsCount() == 5; }));

    ASSERT_TRUE(game->Avatar()->TryAttack(0, {}, kForward));
    ASSERT_TRUE(WaitUntil([&] { return InSlot(0)->StorageBulletsCount() == 4; }));
    EXPECT_EQ(std::pair(InSlot(0)->CurrBulletsCount(), InSlot(0)->State()), std::pair(1, EWeaponState::IDLE));
}

TEST_F(BattleFlow, TheDemoMatchEndsWithItsLastBot) {
    ScriptedGameServer server;
    ScriptDemoMatch(server);
    ASSERT_NO_FATAL_FAILURE(Join<Peer>(server.Address()));
    ASSERT_TRUE(Hears("rule 1 with 1"));
    // IsMine spares the player. The test never calls EndMatch, so place 1 must follow from the
    // last bot's death.
    for (const ItemPtr& avatar : game->Items().OfType(EItemType::Avatar))
        if (!avatar->IsMine())
            server.Kill(avatar->Id(), kPlayer);
    EXPECT_TRUE(Hears("place 1"));
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(BattleFlow, AnEndedGameLetsItsNetworkThreadGoAndStaysTheInstance) {
    for (const bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "lost" : "ended here");
        ScriptedGameServer server;
        ASSERT_NO_FATAL_FAILURE(Join<Peer>(server.Address()));
        // Counted after Join, so the client's host thread is included. Other hosts in the process
        // are in both counts, and only the difference of one matters.
        const int running = NetworkThreads();
        heard.Take();
        if (lost)
            server.DropClient();
        else
            game->SetDisconnected(StatusCode::Disconnect);
        EXPECT_TRUE(WaitUntil([&] { return NetworkThreads() == running - 1; }));
        EXPECT_TRUE(heard.Heard(kLateStatus));
        EXPECT_EQ(NetGame::Instance(), game.get());
        Move::SendRequest(*game, 1, 0, {});
        EXPECT_TRUE(heard.Heard("debug Invalid operation request! Move"));
    }
}

TEST_F(BattleFlow, ALostConnectionIsReportedOnceEvenIfTheListenerReplacesTheGame) {
    struct Replacer : test::GameRecorder {
        void OnDisconnect(NetGame& ended, StatusCode status) override {
            GameRecorder::OnDisconnect(ended, status);
            NetGame::Create(*this, {});
        }
    } listener;
    ScriptedGameServer server;
    // Held weakly, so that expiry shows the replaced game was really freed and not merely dropped
    // as the instance.
    const std::weak_ptr<NetGame> first = NetGame::Create(listener, NetSettings(server.Address()));
    NetGame::Instance()->Init(std::make_shared<Peer>(*NetGame::Instance(), false));
    // Looks the instance up in each frame, because the game changes midway; the fixture's own game
    // stays null here and its handler skips it.
    Engine::On(Phase::Input).Add([] { NetGame::Instance()->OnUpdate(); });
    ASSERT_TRUE(WaitUntil([&] { return listener.Heard("connect") && server.HasClient(); }));

    listener.Take();
    server.DropClient();
    ASSERT_TRUE(WaitUntil([&] { return first.expired(); }));
    EXPECT_THAT(listener.lines, ElementsAre("debug Disconnected", "disconnect Disconnect", kLateStatus));
}

TEST_F(BattleFlow, OfflineThePlayerSignsInEntersAndIsArmed) {
    // A failed operation is logged as three lines: what failed, the failure's message, and a back trace.
    log.ExpectMatching("/OnOperationRequested - FAULED:TryPickUp E:.*");
    // This is the standard library's message for a missing key: the last pick-up below names the
    // avatar where a lying weapon is expected.
    log.Expect("map::at");
    log.ExpectMatching("    at .*");
    using Server::World::Objects::BonusGenerator;
    // Set before signing in: the offline account takes its gold from here, which shows up as the
    // 70 below.
    Preferences::Instance().SetInt("sv_m_gold", 70);
    ASSERT_NO_FATAL_FAILURE(SignIn<PeerLocalServer>(""));
    EXPECT_EQ(std::tuple(rc->UserName(), rc->Token(), rc->Golds(), rc->Money(), rc->ClanId()),
              std::tuple("Vo", "PLAY_ALONE", 70, 0, -1));

    Place<BonusGenerator>(2, {4, 0, 6}).Object().SetEuler({0, 90, 0});
    auto& barren = Place<BonusGenerator>(3);
    // With both set to -1 this generator gives nothing, so three generators yield two lying
    // weapons.
    barren.bonusType = barren.bonusId = -1;
    Place<BonusGenerator>(4);
    ASSERT_NO_FATAL_FAILURE(Join<PeerLocalServer>(""));
    EXPECT_THAT(heard.lines, testing::IsSupersetOf({"add 0", "spawn 0 at 0 0 0", "add 10000", "add 10002"}));
    EXPECT_EQ(std::tuple(game->WorldData().Name, game->PingTime(), game->Avatar()->IntProperty("hp")),
              std::tuple("local", 9999, 400));
    ASSERT_EQ(game->Items().OfType(EItemType::Weapon).size(), 2u);
    ASSERT_TRUE(InSlot(0));
    EXPECT_EQ(InSlot(0)->Id(), kRifle);

    const auto& lying = dynamic_cast<Items::Weapon&>(*game->TryGetItem(EItemType::Weapon, 10000));
    EXPECT_EQ(lying.Position(), vec3(4, 0, 6));
    EXPECT_NEAR(lying.Rotation(), 90, 0.01);
    int weaponChanges = 0;
    game->Avatar()->onChangeWeapon.Add([&] { ++weaponChanges; });
    std::vector<EOpRet> results;
    const auto note = [&](auto&, EOpRet result) { results.push_back(result); };
    // Answers are noted in the order of the requests. The first pick-up succeeds; the one for slot
    // 256 and the move are refused without an error in the log, which is checked before the fourth
    // request adds the expected fault.
    TryPickUp::SendRequest(*game, *game->Avatar(), lying, 1, note);
    TryPickUp::SendRequest(*game, *game->Avatar(), lying, 256, note);
    Move::SendRequest(*game, 1, 0, {}, note);
    Step();
    EXPECT_EQ(log.Errors(), "");
    TryPickUp::SendRequest(*game, *game->Avatar(), *game->Avatar(), 2, note);
    Step();

    EXPECT_THAT(results, ElementsAre(EOpRet::SUCCESS, EOpRet::FAULED, EOpRet::FAULED, EOpRet::FAULED));
    EXPECT_EQ(weaponChanges, 1);
    ASSERT_TRUE(InSlot(1));
    EXPECT_EQ(InSlot(1)->Id(), lying.DbRecord().id->Value());
    EXPECT_EQ(InSlot(1)->CurrBulletsCount(), InSlot(1)->MaxBulletsCount());
    EXPECT_EQ(std::ranges::count(heard.lines, "connect"), 1);
    EXPECT_EQ(PeerLocalServer::NextItemId(), 10008);
}

// The servicing inside SetDisconnected delivers what was queued before the end; this is what a handler of the same
// servicing puts to the server after it.
TEST_F(BattleFlow, OfflineWorkQueuedAsTheGameEndsIsDeliveredLater) {
    Place<Server::World::Objects::BonusGenerator>(2);
    ASSERT_NO_FATAL_FAILURE(Join<PeerLocalServer>(""));
    ASSERT_EQ(game->Items().OfType(EItemType::Weapon).size(), 1u);
    // Built by hand because SendRequest goes through the game, which refuses requests once it has
    // ended; the peer itself still takes this one.
    Common::Operations::TryPickUp::Request pickUp;
    pickUp.m_weaponItemId = game->Items().OfType(EItemType::Weapon).front()->Id();
    // The move's answer arrives in the first Step, so the game ends from inside its own servicing
    // and the pick-up is queued behind that end. The second Step delivers it.
    Move::SendRequest(*game, 1, 0, {}, [&](auto&, EOpRet) {
        game->SetDisconnected(StatusCode::Disconnect);
        peer->RequestOperation({Common::EType::TryPickUp, 1000, pickUp.To()}, true);
    });
    Step();
    EXPECT_EQ(game->State(), GameState::Disconnected);
    heard.Take();
    Step();
    // The pick-up's two events reach the ended game, which takes neither.
    constexpr const char* kLateEvent = "error Unexpected event! State:Disconnected EVENT:EventData";
    EXPECT_THAT(heard.lines, ElementsAre(kLateEvent, kLateEvent));
}

} // namespace
} // namespace qv::MMO::Client
