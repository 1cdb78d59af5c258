/*
 * Drives a game without a network: the direct game stores the requests it would send, and the
 * tests hand it status changes, events and responses themselves. The first tests walk its state
 * from waiting through connected to disconnected and compare, in order, the lines that its
 * listener hears. The later ones start inside the world and read back the last stored request, or
 * feed an answer to a waiting callback. Since nothing arrives by itself, each test decides the
 * exact order of messages.
 */
#include "NetGameTest.h"

namespace qv::MMO::Client {
namespace {

using Network::StatusCode;
using testing::ElementsAre;
using testing::IsEmpty;

using GameSession = BattleTest;
using GameRequests = InWorldTest;

TEST_F(GameSession, SendsOnlyWhileConnected) {
    test::GameRecorder heard;
    // A game that was created but never initialised drops the request without a word, unlike the
    // waiting game below, which reports it.
    Move::SendRequest(*NetGame::Create(heard, {}), 1, 0, {});
    EXPECT_THAT(heard.lines, IsEmpty());

    test::DirectGame direct;
    EXPECT_EQ(NetGame::Instance(), direct.game.get());
    const auto move = [&] { Move::SendRequest(*direct.game, 1, 0, {}); };
    move();
    direct.Connect();
    move();
    direct.game->Disconnect();
    move();
    EXPECT_EQ(direct.sent.size(), 1u);
    EXPECT_THAT(direct.heard.lines, ElementsAre("debug Invalid operation request! Move", "connect", "debug Logining...",
                                                "debug Disconnect", "debug Invalid operation request! Move"));
}

TEST_F(GameSession, LogsWhatItsStateDoesNotTake) {
    test::DirectGame direct;
    direct.AddAvatar(5);
    EXPECT_THAT(direct.heard.Take(), ElementsAre("error Unexpected event! State:WaitForConnect EVENT:EventData"));

    direct.Connect();
    direct.heard.Take();
    // The repeated Connect gives one line and the event two: first that its data could not be
    // read, then that the state does not take it.
    direct.Connect();
    direct.Receive(Events::ItemSynchPos());
    EXPECT_THAT(direct.heard.Take(), ElementsAre("error Unexpected StatusChanged! State:Connected STATUS:Connect",
                                                 "error NET: Invalid reading event data! Event:ItemSynchPos",
                                                 "error Unexpected event! State:Connected EVENT:EventData"));

    // Left unanswered until the connection has ended. The late response must be logged and must
    // not run this callback.
    Cl2Sv_TrySpawn::SendRequest(*direct.game, [](auto&, EOpRet) { ADD_FAILURE() << "completed after the end"; });
    direct.game->OnStatusChanged(StatusCode::TimeoutDisconnect);
    direct.Respond(Cl2Sv_TrySpawn::Response());
    EXPECT_THAT(direct.heard.Take(),
                ElementsAre("debug Disconnected", "disconnect TimeoutDisconnect",
                            "error Unexpected OperationResponse! State:Disconnected OP:OperationResponse"));
}

TEST_F(GameSession, ReportsAConnectionThatNeverCameUp) {
    test::DirectGame direct;
    direct.game->OnStatusChanged(StatusCode::Disconnect);
    EXPECT_EQ(direct.game->State(), GameState::Disconnected);
    EXPECT_TRUE(direct.heard.Heard("disconnect Disconnect"));
}

TEST_F(GameSession, SpawnsThePlayerOnceWithItsFirstProperties) {
    log.Expect("Avatar 7 is in the world already");
    test::DirectGame direct;
    direct.Connect();
    direct.heard.Take();
    EnterToWorld::Response world;
    world.m_itemId = 7;
    world.m_fPositionY = 3;
    // Width is the right edge minus the left: 30 - (-10) = 40.
    world.m_fTopLeftX = -10;
    world.m_fBottomRightX = 30;
    direct.game->EnterToWorld(0, 0);
    direct.Respond(world);
    EXPECT_EQ(direct.sent.back().request.OperationCode(), Common::EType::GetProperties);
    EXPECT_EQ(direct.game->WorldData().Width(), 40);

    // The world's answer only leads to a request for properties; the first set that arrives spawns
    // the avatar, and the second must not spawn it again.
    direct.SetProperties(7, 0, {});
    direct.SetProperties(7, 1, {});
    EXPECT_THAT(direct.heard.lines, ElementsAre("add 7", "spawn 7 at 0 3 0"));

    direct.game->EnterToWorld(0, 0);
    // Entering again with the same id logs the expected error and leaves the item list and
    // Avatar() agreeing on one avatar.
    direct.Respond(world);
    EXPECT_TRUE(log.Contains("in the world already"));
    EXPECT_EQ(direct.game->Avatar(), direct.game->TryGetItem(EItemType::Avatar, 7));
}

TEST_F(GameRequests, CarryTheirArguments) {
    Items::MyItem& me = *game->Avatar();

    me.RequestMove(-0.5f, 2, {1, 2, 3});
    const auto move = LastSent<Move>();
    EXPECT_EQ(std::tuple(move.MovePower(), move.m_rotation, move.m_pos), std::tuple(-0.5f, 2, Common::Vec3(1, 2, 3)));
    EXPECT_TRUE(sent.back().reliable);

    me.RequestLookToPoint({4, 5, 6});
    const auto look = LastSent<LookToPoint>();
    EXPECT_EQ(std::tuple(look.m_itemId, look.m_fTargetPosX, look.m_fTargetPosZ), std::tuple(kPlayer, 4, 6));
    EXPECT_FALSE(sent.back().reliable);

    // The weapon id travels in 16 bits, so 70000 goes out as 70000 - 65536 = 4464.
    TryAttack::SendRequest(*game, me, 70000, 2, {1, 2, 3}, {4, 5, 6}, 9, 1);
    const auto shot = LastSent<TryAttack>();
    EXPECT_EQ(std::tuple(shot.m_iWeaponId, shot.m_iSlotId, shot.m_fSpawnPosY, shot.m_fSpawnDirY, shot.m_itemTargetId,
                         shot.m_chunkId),
              std::tuple(4464, 2, 2, 5, 9, 1));

    me.TryCreateExplosion({1, 2, 3}, 40, 41, 42);
    const auto blast = LastSent<CreateExplosion>();
    EXPECT_EQ(std::tuple(blast.m_bulletItemId, blast.m_targetItemId, blast.m_weaponDbId, blast.m_fPosZ),
              std::tuple(40, 41, 42, 3));

    Cl2Sv_AiRequest::SendRequest(*game, 8, Cl2Sv_AiRequest::EAiReqType::eEXPLOSION, {1, 2, 3}, {4, 5, 6});
    const auto bot = LastSent<Cl2Sv_AiRequest>();
    EXPECT_EQ(std::tuple(bot.m_itemId, bot.m_type, bot.m_fromX, bot.m_x), std::tuple(8, 3, 1, 4));

    Cl2Sv_TryChangeVehicle::SendRequest(*game, 3, {1, 0, 0, 1}, {0, 0, 1, 0.5f});
    EXPECT_EQ(LastSent<Cl2Sv_TryChangeVehicle>().m_secondaryColor, Common::Vec4(0, 0, 1, 0.5f));

    me.RequestJump();
    LastSent<Cl2Sv_Jump>();
}

TEST_F(GameRequests, ARefusalCompletesAsFailed) {
    std::vector<EOpRet> results;
    // Success needs both the granted flag and an Ok return code; either one failing gives FAULED.
    // The avatar can stand for the weapon, since the answer is written here and no server looks at
    // the item.
    const auto pickUp = [&](bool granted, Common::ReturnCode code) {
        TryPickUp::SendRequest(*game, *game->Avatar(), *game->Avatar(), 0,
                               [&](auto&, EOpRet result) { results.push_back(result); });
        TryPickUp::Response response;
        response.m_bSuccess = granted;
        Respond(response, code);
    };
    pickUp(true, Common::ReturnCode::Ok);
    pickUp(false, Common::ReturnCode::Ok);
    pickUp(true, Common::ReturnCode::ItemNotFound);
    EXPECT_THAT(results, ElementsAre(EOpRet::SUCCESS, EOpRet::FAULED, EOpRet::FAULED));
}

} // namespace
} // namespace qv::MMO::Client
