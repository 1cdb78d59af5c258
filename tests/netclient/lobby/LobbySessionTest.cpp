/*
 * Covers the lobby session from login to a lost connection, and the account model on its own. The
 * scripted lobby decides each answer through On, Answer, Refuse or Ignore, which therefore come
 * before the SignIn or Ask they affect. What the client does with an answer is read from rc, from
 * the listener lines in heard and from the log. AccountModel needs no lobby: it feeds an Account
 * directly and notes the signals it raises.
 */
#include "LobbyTest.h"
#include "platform/core/Time.h"
#include "protocol/events/GameEvents.h"
#include "staticdb/StaticDb.h"

namespace qv::test {
namespace {

using MMO::Common::ELoginType;

class LobbySession : public LobbyTest {};

TEST_F(LobbySession, LoginFillsTheAccountAndLogsNoSecret) {
    lobby.account.vipSeconds = 3600;
    lobby.account.chatBanMinutes = 15;
    lobby.account.selectedVehicle = 4;
    lobby.account.type = MMO::Common::EAccountType::eCHAT_MODERATOR;
    // In the first row -3, 1, 2, 4 and 5 are the armor, tower, gun, track and engine, and -1
    // stands for a weapon or custom item that is not there. The second row holds weapon 32 with a
    // count of 0.
    lobby.account.items = {{5, {6, -3, 1, 2, 4, 5, -1, -1, 0}}, {9, {-1, 0, 0, 0, 0, 0, 32, -1, 0}}};
    lobby.account.friends = {ScriptedLobby::kOnlineFriend, ScriptedLobby::kOfflineFriend};
    // Asked before the login as well, so that the later true can only come from the received rows.
    EXPECT_FALSE(rc.IsHaveWeapon(32));
    SignIn();

    const auto sent = lobby.Last<Login>();
    EXPECT_EQ(sent.m_accessGuid, "access-id");
    EXPECT_EQ(sent.m_dataVersion, StaticData::Data::DATA_VERSION);
    EXPECT_THAT(heard, ElementsAre("connect", "login 1001 connection-token"));
    EXPECT_EQ(std::tuple(rc.UserName(), rc.Golds(), rc.Money(), rc.Xp()), std::tuple("Tester", 25000, 6000, 5200));
    // The moderator type reads as the number 999.
    EXPECT_EQ(std::tuple(rc.AccountType(), rc.ChatBannedMinutesTime(), rc.SelectedVechicleId(), rc.ClanId(),
                         rc.PlatformToken()),
              std::tuple(999, 15, 4, 7, "platform-token"));
    EXPECT_TRUE(rc.IsVip());
    EXPECT_THAT(rc.Friends(), ElementsAre(FriendInfo{2001, "Marlowe", true}, FriendInfo{2004, "Oakhelm", false}));

    ASSERT_EQ(rc.Items().size(), 2u);
    const item& row = *rc.Items()[0];
    EXPECT_TRUE(Holds(row, &item::id, 5) && Holds(row, &item::vehicle_id, 6));
    // The -1 sent by the lobby becomes a null cell, not a cell with the value -1.
    EXPECT_TRUE(row.weapon_id->IsNull() && row.custom_item_id->IsNull());
    EXPECT_EQ(std::tuple(row.upgrade_armor->Value(), row.upgrade_tower->Value(), row.upgrade_gun->Value(),
                         row.upgrade_track->Value(), row.upgrade_engine->Value()),
              std::tuple(-3, 1, 2, 4, 5));
    EXPECT_TRUE(rc.IsHaveWeapon(32)) << "owned, although none are left";
    EXPECT_FALSE(rc.IsHaveCustomItem(32));

    EXPECT_TRUE(log.Contains("Connect to RC: " + lobby.Address()));
    // The listener does get the connection token, but the log must not. The suffix "-token" covers
    // the platform token as well.
    EXPECT_FALSE(log.Contains("access-id") || log.Contains("-token"));
}

TEST_F(LobbySession, OnlyANormalLoginIsStored) {
    for (const auto refusal : {ELoginType::eFAULED, ELoginType::ePROTOCOL_ERROR, ELoginType::eADMIN}) {
        lobby.On<Login>([refusal](const auto&, auto& response) {
            response.m_eLoginType = refusal;
            // Both numbers are set in the refused answers, so storing either one would make the
            // sum below differ from 0.
            response.m_iAccontId = response.m_iGolds = 5;
        });
        SignIn();
        EXPECT_EQ(rc.AccountId() + rc.Golds(), 0);
    }
    // Three logins give a single "connect" and no "login": the connection is kept, and refused
    // answers are not announced as logins. An admin login is treated like the failures.
    EXPECT_THAT(heard, ElementsAre("connect"));
}

TEST_F(LobbySession, ALaterLoginReplacesTheListsAndTakesWhatIsAbsentAsEmpty) {
    SignIn();
    Login::Response sparse;
    // The first friend has no online state and counts as offline; the second has no name and gets
    // an empty one.
    sparse.m_friends = {{8, "Stateless"}, {9, std::nullopt}};
    // A row id without a row is skipped, so the list of items ends up empty and the rows of the
    // first login are gone.
    sparse.m_vehicles = {{1, std::nullopt}};
    lobby.Answer<Login>(sparse);
    SignIn();
    EXPECT_THAT(rc.Items(), IsEmpty());
    EXPECT_THAT(rc.Friends(), ElementsAre(FriendInfo{8, "Stateless", false}, FriendInfo{9, "", false}));

    // A response with no fields set still passes as a normal login, with account 0 and an empty
    // token.
    lobby.Answer<Login>({});
    SignIn();
    EXPECT_THAT(rc.Friends(), IsEmpty());
    EXPECT_EQ(heard.back(), "login 0 ");
}

TEST_F(LobbySession, AFailedOrEmptyAnswerCompletesAsFailedAndChangesNothing) {
    SignIn();
    lobby.Refuse<Cl2Rc_TryEndUpgrade>();
    Await<Cl2Rc_TryEndUpgrade>([&](auto done) { Cl2Rc_TryEndUpgrade::SendRequest(rc, {}, 1, true, done); },
                               EOpRet::FAULED);

    // Keeps the lobby from answering, so the raw message below is the only reply.
    lobby.Ignore<Cl2Rc_TryEndUpgrade>();
    const auto answer = Await<Cl2Rc_TryEndUpgrade>(
        [&](auto done) {
            Cl2Rc_TryEndUpgrade::SendRequest(rc, {}, 1, true, done);
            // Sent after the request, so that a request is waiting when the reply without a record
            // comes in.
            lobby.SendRaw({0x6F, 0, 29, 3, 0, 0, 0, /* no record */ 1});
        },
        EOpRet::FAULED);
    // The callback receives a response with default values. That 0 must not reach the account,
    // which keeps its 6000.
    EXPECT_EQ(answer.m_money, 0);
    EXPECT_EQ(rc.Money(), 6000);
}

TEST_F(LobbySession, ARequestThatCannotBeSentNeverCompletes) {
    const auto never = [](auto&, EOpRet) { ADD_FAILURE(); };
    // There is no connection yet. The caller still gets the request with its data, but the
    // callback stays silent and nothing is logged.
    EXPECT_EQ(GameRequest::SendRequest(rc, 3, never)->Request().m_iVehicleId, 3);
    EXPECT_FALSE(log.Contains("Invalid operation request!"));

    SignIn();
    // Without data the request is rejected at once: the call returns false and the log names the
    // operation.
    EXPECT_FALSE(rc.RequestOperation(MMO::Common::EType::Move, nullptr, never, true));
    EXPECT_TRUE(log.Contains("Invalid operation request! Move"));
    Settle();
    // The request made before the login was not saved up and sent later.
    EXPECT_EQ(lobby.Count<GameRequest>(), 0);
}

TEST_F(LobbySession, AnAnswerIsAppliedButNotReportedOnceTheAskerIsGone) {
    struct Screen : Tracked {};
    SignIn();
    {
        Screen screen;
        // The callback is tied to the screen, which is destroyed at the end of this block, before
        // Settle lets the answer in.
        Cl2Rc_TryBuyCustomItem::SendRequest(rc, 33, {&screen, [](auto&, EOpRet) { ADD_FAILURE(); }});
    }
    Settle();
    // The purchase is stored even though nobody is left to be told about it.
    EXPECT_TRUE(rc.IsHaveCustomItem(33));
}

TEST_F(LobbySession, LosingTheConnectionDropsTheGroupBeforeTheListenerHears) {
    SignIn();
    Ask<Cl2Rc_TryAddToGroup>(ScriptedLobby::kOnlineFriend);
    Settle();
    // Without a group at this point the loss of the connection would have nothing to drop.
    ASSERT_TRUE(rc.Group());
    lobby.DropClient();
    // The loss arrives through the transport, so the state is polled until it changes.
    ASSERT_TRUE(WaitUntil([&] { return rc.ConnectState() == ERcConnectState::DISCONNECT; }));
    EXPECT_EQ(heard.back(), "Disconnect");
}

TEST_F(LobbySession, ATransportThatCannotStartLeavesItDisconnected) {
    // Stands for a transport that fails at once. Init must pass the failure on and not stay in a
    // connecting state.
    struct UnboundPeer : Peer {
        using Peer::Peer;
        bool Connect(const std::string&, int, const std::string&, int) override { return false; }
    };
    EXPECT_FALSE(rc.Init(std::make_shared<UnboundPeer>(rc, true)));
    EXPECT_EQ(rc.ConnectState(), ERcConnectState::DISCONNECT);
}

TEST_F(LobbySession, TheInstanceIsTheLastOneBuiltWhileItLives) {
    EXPECT_EQ(Rc::Instance().Get(), &rc);
    {
        Rc later(*this, {});
        EXPECT_EQ(Rc::Instance().Get(), &later);
    }
    // When the later instance goes, the pointer becomes empty; it does not return to rc, although
    // rc is still alive.
    EXPECT_FALSE(Rc::Instance());
}

TEST_F(LobbySession, BadEventsAreDroppedAndTheNextOneIsHandled) {
    for (const char* event : {"ItemMoved", "200"})
        log.Expect(fmt::format("RC_NET: Invalid reading event data! Event:{}", event));
    SignIn();
    lobby.Send(ItemMoved());
    // Event 200 has no name, so the message shows the number.
    lobby.SendRaw({0x65, 200, 0});
    lobby.SendRaw({0x65, 32, /* no record */ 1});
    int announced = 0;
    // Counting inside the listener shows that the task is stored before it is announced. The
    // result of 1 also shows that the bad events added no task.
    rc.OnServerQuestionTask.Add([&](const auto&) { announced = int(rc.Tasks().size()); });
    Deliver(Rc2Cl_QuestionTask("q1", "Ready?"));

    EXPECT_TRUE(log.Contains("RC_NET: Invalid reading event data! Event:ItemMoved"));
    EXPECT_TRUE(log.Contains("RC_NET: Invalid reading event data! Event:200"));
    ASSERT_EQ(announced, 1);
    // The answer is matched by the guid of the stored task, which the lobby must get back
    // unchanged.
    Ask<Cl2Rc_ServerQuestionResult>(*rc.Tasks()[0].m_guid, true);
    EXPECT_EQ(lobby.Last<Cl2Rc_ServerQuestionResult>().m_guid, "q1");
    EXPECT_TRUE(lobby.Last<Cl2Rc_ServerQuestionResult>().m_result);
}

TEST_F(LobbySession, TheLobbyReplacesDesignTables) {
    SignIn();
    StaticData::Data::ReplicateTables tables;
    // Only the weapon table is filled in.
    tables.weapon = std::make_shared<StaticData::Table<StaticData::weapon>>();
    tables.weapon->Add(14, std::make_shared<StaticData::weapon>(StaticData::weapon{.id = 14, .price = 77}));
    Deliver(Rc2Cl_UpdateStaticDb("new", tables));
    // A count of 1 shows that the received table replaces the old one whole and is not merged into
    // it.
    EXPECT_EQ(StaticDb::Instance().weapon.Count(), 1);
    EXPECT_EQ(StaticDb::Instance().weapon[14]->price->Value(), 77);
}

TEST_F(LobbySession, EveryServerListStartsAfreshAndUnmeasured) {
    SignIn();
    Ask<Cl2Rc_GetGameServersList>();
    // A measured ping on the first list; it must not carry over to the servers of the next one.
    rc.GameServers().at(0).ping = 30;
    lobby.gameServers = {{"West", "west.test"}, {"East", "east.test"}};
    Ask<Cl2Rc_GetGameServersList>();
    using testing::FieldsAre;
    // The order is that of the lobby, and -1 marks a server that has not been measured.
    EXPECT_THAT(rc.GameServers(), ElementsAre(FieldsAre("West", "west.test", -1), FieldsAre("East", "east.test", -1)));
}

TEST_F(LobbySession, CustomGamesEndInTheJoinEvent) {
    SignIn();
    std::vector<std::string> levels;
    rc.OnRequestJoinGame.Add([&](const std::string&, const std::string& level) { levels.push_back(level); });
    const auto rooms = PresentRows(Ask<Cl2Rc_GetOpenGameRooms>().m_rooms);
    const std::string locked = *rooms.at(1).m_guid;
    // The wrong password gives a refusal and no join event, so "Bases" appears only once in the
    // list below.
    EXPECT_FALSE(Ask<Cl2Rc_JoinToCustomGame>(locked, "guess").m_success);
    EXPECT_TRUE(Ask<Cl2Rc_JoinToCustomGame>(locked, ScriptedLobby::kRoomPassword).m_success);
    EXPECT_TRUE(Ask<Cl2Rc_CreateCustomGame>(4, 12, "Europe", "secret", "Points").m_success);
    // The join events are separate from the answers, so they need time to arrive before the levels
    // are compared.
    Settle();

    EXPECT_THAT(levels, ElementsAre("Bases", "Points"));
    const auto sent = lobby.Last<Cl2Rc_CreateCustomGame>();
    EXPECT_EQ(std::tie(sent.m_vehicleId, sent.m_maxPlayers, sent.m_region, sent.m_password),
              std::tuple(4, 12, "Europe", "secret"));
    // Rules that the caller leaves out stay absent in the request.
    EXPECT_FALSE(sent.m_rules);
}

TEST_F(LobbySession, RenamingIsLeftToTheCallerAndLinkedAccountsAreAnnounced) {
    SignIn();
    EXPECT_EQ(Ask<Cl2Rc_TryChangeName>("Renamed").m_iErrorCode, 0);
    EXPECT_EQ(lobby.account.name, "Renamed");
    // The lobby has accepted the new name, but the client keeps the old one until its caller
    // changes it.
    EXPECT_EQ(rc.UserName(), "Tester");

    std::vector<std::string> linked;
    rc.OnReciveOtherAcc.Add([&](const auto& accounts) { linked.push_back(accounts.at("other-access-id")); });
    Ask<Cl2Rc_TrySaveLoadAcc>(MMO::Common::EAccSynchType::GOOGLE_PLAY, "player-1");
    // From here on the lobby answers with an error. The second request must not be announced,
    // which leaves one entry in linked.
    lobby.On<Cl2Rc_TrySaveLoadAcc>([](const auto&, auto& response) { response.m_error = 1; });
    Ask<Cl2Rc_TrySaveLoadAcc>(MMO::Common::EAccSynchType::GOOGLE_PLAY, "player-1");
    EXPECT_THAT(linked, ElementsAre("Veteran (level 9)"));
    EXPECT_EQ(log.Errors(), "");
}

class AccountModel : public EngineTest {
public:
    AccountModel() {
        Watch("golds", account.OnGoldChanges, &Account::Golds);
        Watch("money", account.OnMoneyChanges, &Account::Money);
        Watch("xp", account.OnXpChanges, &Account::Xp);
    }

    void Watch(std::string name, Signal<int, int>& signal, int (Account::*read)() const) {
        // The signal is raised before the new value is stored, so the getter must still return the
        // old one. A listener that needs the new value has to use its second argument.
        signal.Add([=, this](int before, int after) {
            EXPECT_EQ((account.*read)(), before);
            changes.push_back(fmt::format("{} {}>{}", name, before, after));
        });
    }

    Account account;
    std::vector<std::string> changes;
};

TEST_F(AccountModel, MatchResultsAreAddedAndEachChangeIsAnnouncedBeforeItIsStored) {
    // The arguments are money, golds and xp, and the changes are announced in that order.
    account.OnGameEnd(5, 100, 40);
    GameEnd end;
    // A result without tables changes nothing and raises no signal.
    account.OnGameEnd(end, 3);
    // Account 3 gets only its own 50 golds. It has no entry in the xp table, and account 8 appears
    // in neither, so one change is added in total.
    end.m_arAddGolds = {{3, 50}, {4, 999}};
    end.m_arXp = {{4, 999}};
    account.OnGameEnd(end, 3);
    account.OnGameEnd(end, 8);
    EXPECT_THAT(changes, ElementsAre("money 0>5", "golds 0>100", "xp 0>40", "golds 100>150"));

    // 150 + INT_MAX does not fit in an int; the sum stops at INT_MAX and does not wrap round to a
    // negative number.
    account.OnGameEnd(0, INT_MAX, 0);
    EXPECT_EQ(account.Golds(), INT_MAX);
}

TEST_F(AccountModel, VipStatusRunsOutUnlessTheClanHasIt) {
    EXPECT_FALSE(account.IsVip());
    account.SetVipEndSecondsTime(3600);
    // 1.5 seconds remain, which is reported as 1 because part seconds are cut off.
    Time::Source().Sleep(3598.5);
    EXPECT_EQ(account.VipEndSecondsTime(), 1);
    EXPECT_TRUE(account.IsVip());
    Time::Source().Sleep(1);
    // Half a second is left, but that counts as 0, so the status ends with the last whole second.
    EXPECT_FALSE(account.IsVip());

    Account::ClanDescription clan;
    clan.m_vipClan = true;
    account.SetClanInfo(clan);
    // The clan's status is enough by itself, even though the account's own time has run out.
    EXPECT_TRUE(account.IsVip());
}

} // namespace
} // namespace qv::test
