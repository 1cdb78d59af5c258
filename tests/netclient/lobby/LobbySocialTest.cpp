/*
 * Drives the client's Rc against a scripted lobby and checks what it keeps of friends, groups,
 * chat, clans and the top list. Each test starts signed in, then either lets the lobby send events
 * or makes the client ask something. A plain Send or SendRequest does not wait, so tests finish
 * with Deliver, Ask, Settle or WaitUntil before they look at the client's state. What the client
 * shows is read from rc, what reached the other side from lobby.
 */
#include "LobbyTest.h"
#include "platform/core/Time.h"

namespace qv::test {
namespace {

constexpr int kMe = ScriptedLobby::kAccountId;
constexpr int kFriend = ScriptedLobby::kOnlineFriend;

class LobbySocial : public LobbyTest {
public:
    void SetUp() override { SignIn(); }

    /// The slots as "Ann+ - Bob -": a plus marks who is ready.
    std::string GroupText() {
        if (!rc.Group())
            return "none";
        std::string slots;
        for (const auto& member : rc.Group()->Members())
            slots += member ? member->name + (member->ready ? "+ " : " ") : "- ";
        // Each slot ends in one blank, so cutting a single character is enough: "A - - - " becomes
        // "A - - -".
        return slots.substr(0, slots.size() - 1);
    }
};

TEST_F(LobbySocial, FriendsComeChangeAndGo) {
    // The list is written straight into the client, and the lobby's account knows nothing of it.
    // That matters for the deletions further down.
    rc.Friends() = {{1, "Ann", false}, {2, "Bob", true}};
    std::vector<std::size_t> sizesSeen;
    // The listener reads the list while the signal is raised, so the sizes prove that the list is
    // changed before listeners hear of it.
    rc.OnChangeFriendState.Add([&](const auto&) { sizesSeen.push_back(rc.Friends().size()); });
    // The second argument ends up as the online mark, and a false third argument removes the
    // friend. Entry 1 is renamed (2 entries), 3 is appended (3), 2 goes (2), and removing the
    // unknown 4 changes nothing but is still announced (2).
    lobby.Send(Rc2Cl_ChangeFriendState(1, true, true, "Anna"));
    lobby.Send(Rc2Cl_ChangeFriendState(3, false, true, "Cy"));
    lobby.Send(Rc2Cl_ChangeFriendState(2, true, false, "Bob"));
    Deliver(Rc2Cl_ChangeFriendState(4, true, false, "Unknown"));
    EXPECT_THAT(rc.Friends(), ElementsAre(FriendInfo{1, "Anna", true}, FriendInfo{3, "Cy", false}));
    EXPECT_THAT(sizesSeen, ElementsAre(2, 3, 2, 2));

    // The lobby refuses because its account does not hold friend 1, and a refused deletion must
    // leave the client's list alone. Once the id is inserted on the lobby's side, the same request
    // takes the entry away.
    EXPECT_FALSE(Ask<Cl2Rc_DeleteFriend>(1).m_success);
    EXPECT_EQ(rc.Friends().size(), 2u);
    lobby.account.friends.insert(1);
    Ask<Cl2Rc_DeleteFriend>(1);
    EXPECT_THAT(rc.Friends(), ElementsAre(FriendInfo{3, "Cy", false}));
}

TEST_F(LobbySocial, InvitationsAreAnnouncedAndCanBeAccepted) {
    // Both listeners accept from inside the announcement, so a request must be allowed while an
    // event is still being handled.
    rc.OnAddFriendRequest.Add([&](const auto& from) { Cl2Rc_AddFriendSuccess::SendRequest(rc, from.m_senderAccId); });
    rc.OnGroupRequest.Add([&](const auto& from) { Cl2Rc_AddToGroupSuccess::SendRequest(rc, from.m_accId); });
    lobby.Send(Rc2Cl_AddFriendRequest(ScriptedLobby::kStranger, "Nightjar"));
    Deliver(Rc2Cl_GroupRequest(kFriend, "Marlowe"));
    Ask<Cl2Rc_GroupAction>(EGroupAction::eREADY);
    // A part of a name is enough for the search. The answer maps account ids to names, and the
    // first key is the id to add.
    Ask<Cl2Rc_TryAddFriend>(Ask<Cl2Rc_FindFriend>("pebb").m_arNames->begin()->first);
    Settle();
    // New friends go to the end of the list, so indexes 5 and 6 hold only if signing in has left
    // exactly five friends before them.
    EXPECT_EQ(rc.Friends().at(5).name, "Nightjar");
    EXPECT_EQ(rc.Friends().at(6).name, "Pebble");
    EXPECT_EQ(GroupText(), "Marlowe Tester+ - -");

    // Joining a group does not yet give it a chat channel: the id stays -1 until the game request
    // has been made and its events are handled.
    EXPECT_EQ(rc.Group()->ChatId(), -1);
    Ask<GameRequest>(0);
    Settle();
    EXPECT_EQ(rc.Group()->ChatId(), ScriptedLobby::kGroupChannel);
}

TEST_F(LobbySocial, TheGroupFollowsItsCommands) {
    using enum EGroupStateCommand;
    std::string announced;
    // The text is taken during the announcement, which shows that the group has already changed by
    // then.
    rc.OnChangeGroupState.Add([&](const auto&) { announced = GroupText(); });
    // The steps act on one and the same group, so each row builds on those before it and their
    // order matters. A second create is ignored, D takes the slot that B left, F finds no free
    // slot, and a command that leaves the slots alone, even the unknown 99, keeps the text as it
    // was.
    const std::tuple<EGroupStateCommand, char, const char*> steps[] = {
        {eREADY, 'A', "none"},
        {eCREATE_GROUP, 'A', "A - - -"},
        {eCREATE_GROUP, 'B', "A - - -"},
        {eADD_MEMBER, 'B', "A B - -"},
        {eADD_MEMBER, 'C', "A B C -"},
        {eREADY, 'C', "A B C+ -"},
        {eREMOVE_MEMBER, 'B', "A - C+ -"},
        {eADD_MEMBER, 'D', "A D C+ -"},
        {eADD_MEMBER, 'E', "A D C+ E"},
        {eADD_MEMBER, 'F', "A D C+ E"},
        {eREMOVE_MEMBER, 'F', "A D C+ E"},
        {eSTART_LOBBY, 'C', "A D C+ E"},
        {EGroupStateCommand(99), 'C', "A D C+ E"},
        {eNOT_READY, 'C', "A D C E"},
        {eDELETE_GROUP, 'A', "none"},
    };
    for (const auto& [command, member, expected] : steps) {
        // Clearing makes sure that an old text cannot pass for a new one. As no expected text is
        // empty, even a step without effect must raise the signal.
        announced.clear();
        // One letter serves as both account id and name, so 'A' is account 65 called "A".
        Deliver(Rc2Cl_ChangeGroupState(member, std::uint8_t(command), std::string(1, member)));
        EXPECT_EQ(announced, expected) << "after " << EnumName(command) << " of " << member;
    }
}

TEST_F(LobbySocial, OnlyPrivateMessagesAreKeptNumberedAndMarkedUnread) {
    std::vector<SChatMessage> shown;
    rc.OnChatMessageResponce.Add([&](const SChatMessage& message) { shown.push_back(message); });
    // The time is a minute of the day: 720 / 60 gives the "12:00" expected below.
    lobby.Send(Rc2Cl_ChatMessage(0, 1, "Mod", "Behave", 77, 720, 999, 42, 2));
    lobby.Whisper(kFriend, "Hello");
    Ask<Cl2Rc_ChatMessage>(kFriend, EChatMessageType::ePRIVATE, "Hi");
    Settle();

    ASSERT_EQ(shown.size(), 3u);
    EXPECT_THAT(shown[0],
                testing::FieldsAre(42, 1, "Mod", "Behave", "12:00", 77, 999, EChatMessageType::eGLOBAL, true));
    // Private messages are numbered from 0 within their conversation. The whisper arrived first
    // and got 0, so the own reply gets 1, while the global message keeps the 42 it came with.
    EXPECT_EQ(shown[2].m_iMessageId, 1);
    EXPECT_THAT(rc.GetChatMessages(1), IsEmpty());
    const auto conversation = rc.GetChatMessages(kFriend);
    ASSERT_EQ(conversation.size(), 2u);
    EXPECT_EQ(std::tie(conversation[0].m_iMessageId, conversation[0].m_strMessage), std::tuple(0, "Hello"));
    // The friend is listed once, for the whisper.
    EXPECT_THAT(rc.NotReadedMessages(), ElementsAre(kFriend));
}

TEST_F(LobbySocial, MessageTimesAreShownInTheDevicesZone) {
    struct ZonedClock : Clock {
        double Seconds() const override { return 0; }
        // The date and time stand still, so the results do not depend on when or where the test
        // runs.
        DateTime UtcNow() const override { return *DateTime::From({2024, 3, 1, 0, 2, 40}); }
        TimeSpan LocalOffset() const override { return TimeSpan::FromHours(5.5); }
        void Sleep(double) override {}
    };
    Time::SetSource(std::make_unique<ZonedClock>());
    // The offset adds 330 minutes and wraps at midnight: 2 + 330 = 332 is 5:32, 1437 + 330 - 1440
    // = 327 is 5:27, and 275 + 330 = 605 is 10:05. Hours have no leading zero, minutes do.
    for (const auto& [utcMinute, expected] : {std::pair{2, "5:32"}, {23 * 60 + 57, "5:27"}, {4 * 60 + 35, "10:05"}}) {
        Rc2Cl_ChatMessage record;
        record.m_time = utcMinute;
        EXPECT_EQ(SChatMessage::From(record).m_strTime, expected);
    }
}

TEST_F(LobbySocial, ALongMessageIsCutBetweenCharacters) {
    // The limit is 250 UTF-16 units, not bytes. After 249 letters one more "b" or "я" fits, though
    // "я" takes two bytes. The emoji needs two units, which would make 251, so it is dropped whole
    // instead of being split.
    const std::string filler(249, 'a');
    const std::pair<std::string, std::string> cases[] = {
        {filler + "bc", filler + "b"}, {filler + "яя", filler + "я"}, {filler + "😀", filler}};
    for (const auto& [typed, sent] : cases) {
        Ask<Cl2Rc_ChatMessage>(1, EChatMessageType::eGLOBAL, typed);
        EXPECT_EQ(lobby.Last<Cl2Rc_ChatMessage>().m_message, sent);
    }
}

TEST_F(LobbySocial, ChannelAndBanRequestsCarryTheirArguments) {
    // The ban is sent without waiting, so the lobby's record of it is read only after the next
    // request has been answered. The numbers all differ, so two swapped arguments would show.
    rc.TryBanChat(1, "Nightjar", "spam", 24, 2006);
    Ask<Cl2Rc_ChatState>(507, MMO::Common::EChatSatet::LEAVE, 9);
    const auto ban = lobby.Last<Cl2Rc_ChatBan>();
    EXPECT_EQ(std::tie(ban.m_iChannelId, ban.m_userName, ban.m_message, ban.m_iHours, ban.m_iAccId),
              std::tuple(1, "Nightjar", "spam", 24, 2006));
    const auto state = lobby.Last<Cl2Rc_ChatState>();
    EXPECT_EQ(std::tie(state.m_iChatChannelId, state.m_state, state.m_iMessageId), std::tuple(507, 1, 9));
}

TEST_F(LobbySocial, OnlyTheOwnClanIsKeptAndOnlyTheOwnKickEndsIt) {
    // The answer about a foreign clan goes to the asker alone; rc keeps nothing of it. Asking with
    // the own ClanId is what fills ClanInfo.
    EXPECT_EQ(Ask<Cl2Rc_GetClanInfo>(3).m_name, "Storm Wardens");
    EXPECT_FALSE(rc.ClanInfo() || rc.IsClanLeader());
    Ask<Cl2Rc_InviteToClan>(2005);
    Ask<Cl2Rc_GetClanInfo>(rc.ClanId());
    EXPECT_TRUE(rc.IsClanLeader());
    EXPECT_EQ(rc.ClanInfo()->m_members->size(), 5u);

    // Kicking somebody else leaves the own clan in place. Only a kick that names the own account
    // clears both the id and the info.
    Ask<Cl2Rc_KickFromClan>(kFriend, rc.ClanId());
    EXPECT_TRUE(rc.ClanInfo());
    Ask<Cl2Rc_KickFromClan>(kMe, rc.ClanId());
    EXPECT_EQ(rc.ClanId(), Rc::kNoClan);
    EXPECT_FALSE(rc.ClanInfo());

    EXPECT_FALSE(rc.TopClans());
    Ask<Cl2Rc_GetTopClans>();
    EXPECT_THAT(rc.TopClans()->at(2), testing::FieldsAre(7, "Iron Larks", 3, 8600));
}

TEST_F(LobbySocial, AnotherClanIsFetchedButAFirstClanNeedsANewLogin) {
    lobby.Send(Rc2Cl_UpdateClanInfo(3));
    // The event carries just the clan's id and the client fetches the rest itself, so the test
    // waits for the info to appear instead of settling once.
    ASSERT_TRUE(WaitUntil([&] { return rc.ClanInfo().has_value(); }));
    EXPECT_EQ(rc.ClanId(), 3);
    EXPECT_TRUE(rc.IsVip());
    EXPECT_FALSE(rc.IsClanLeader());

    Ask<Cl2Rc_KickFromClan>(kMe, 3);
    Ask<Cl2Rc_TryCreateClan>("New Dawn", "DAWN");
    // Founding a clan ends the connection. The lobby's account already has the clan, while the
    // client still reports none.
    ASSERT_TRUE(WaitUntil([&] { return rc.ConnectState() == ERcConnectState::DISCONNECT; }));
    EXPECT_EQ(rc.ClanId(), Rc::kNoClan);
    EXPECT_EQ(lobby.clans.at(lobby.account.clanId).shortName, "DAWN");
}

TEST_F(LobbySocial, TheTopListPlacesTheAccountBetweenItsNeighbours) {
    TopPlayers& top = rc.Top5Info();
    int updates = 0;
    top.onUpdateData.Add([&] { ++updates; });
    const auto refresh = [&] {
        // The time is taken before the request goes out, since the data is dated by when it was
        // asked for and not by when the answer came. The last refresh shows that a refused request
        // moves this time too.
        const float asked = Time::Now();
        top.TryUpdateData(rc);
        Settle();
        EXPECT_EQ(top.DataTime(), asked);
    };
    EXPECT_FALSE(top.Inited());
    refresh();
    EXPECT_TRUE(top.Inited());
    EXPECT_EQ(top.Top5()[0], (TopPlayersItem{1, "Nightjar", 48200}));
    EXPECT_EQ(top.Top5()[4], (TopPlayersItem{5, "Pebble", 15020}));
    EXPECT_EQ(top.RelativeTop(), (TopPlayersItem{7, "Искра", 6400}));
    EXPECT_EQ(top.MyPos(), (TopPlayersItem{8, "Tester", 5200}));
    EXPECT_EQ(top.RelativeBottom(), (TopPlayersItem{9, "Juniper", 4700}));

    // This answer sets nothing but the first name. The account is still shown at place 8, now with
    // -1 points, and its upper neighbour at 7.
    lobby.On<Cl2Rc_GetTopInfo>([](const auto&, auto& unranked) { unranked.m_topName1 = "Newcomer"; });
    refresh();
    EXPECT_EQ(top.Top5()[0]->name, "Newcomer");
    EXPECT_EQ(top.MyPos(), (TopPlayersItem{8, "Tester", -1}));
    EXPECT_EQ(top.RelativeTop().pos, 7);

    lobby.Refuse<Cl2Rc_GetTopInfo>();
    refresh();
    // Two of the three refreshes brought data, and the refused one must not raise the signal.
    EXPECT_EQ(updates, 2);
}

} // namespace
} // namespace qv::test
