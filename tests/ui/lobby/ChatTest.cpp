/*
 * Runs the lobby's chat against a scripted lobby and compares the rows shown with the requests the
 * lobby has received. Hear and the lobby's own calls bring messages in, Settle lets them arrive,
 * and Lines reads the list back as text with the newest line first. The channel being listened to
 * decides what is shown, so many tests move between the global channel, the clan's and private
 * conversations. Settings such as a ban, the account type or the remote switch are made before
 * going online.
 */
#include "gameplay/app/SceneNames.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/services/RemoteSettings.h"
#include "platform/widgets/ScrollView.h"
#include "support/GameTest.h"
#include "ui/lobby/common/LobbyClient.h"
#include "ui/lobby/social/ChatView.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

using namespace MMO::Common;
using namespace MMO::Common::Events;
using namespace MMO::Common::Operations;
using test::ScriptedLobby;
using testing::ElementsAre;

class LobbyChat : public GameTest {
public:
    // Holds for the whole class: a test here fails if it has left an error in the log, even when
    // its own checks pass.
    void TearDown() override { EXPECT_EQ(log.Errors(), ""); }

    void OpenChat() {
        StartOnline();
        ui.Press("SocialBar/Chat");
        Settle();
    }

    /// A line in the global channel.
    void Hear(std::string name, std::string text, int accountType = 0, bool vip = false) {
        // Ids grow with each line, and an empty name goes out with sender id 0 as the lobby's own
        // voice. Nothing is awaited here, so call Settle before reading the rows.
        lobby.Send(Rc2Cl_ChatMessage(0, 1, name, text, ++m_lastId, 600, accountType, name.empty() ? 0 : 4242, vip));
    }

    /// From the top down.
    std::vector<MessageView*> Rows() const { return SceneObject::FindComponents<MessageView>(); }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const MessageView* row : Rows())
            lines.push_back(row->m_name->PlainText() + " " + row->Message());
        return lines;
    }

    /// What the lobby has been told since the last call.
    std::string TakeChannelMoves() {
        Settle();
        std::string moves;
        for (const auto& request : lobby.Requests<Cl2Rc_ChatState>())
            moves += fmt::format("{}({}) ", request.m_state == 0 ? "enter" : "leave", request.m_iChatChannelId);
        lobby.ForgetRequests();
        return moves;
    }

private:
    int m_lastId = 5000;
};

TEST_F(LobbyChat, TellsTheLobbyWhichChannelItListensTo) {
    OpenChat();
    // The global channel is 1, the clan's is 507, and -1 stands in while the chat is closed.
    // Opening the chat for the first time in a scene enters the global channel twice, with a leave
    // in between.
    EXPECT_EQ(TakeChannelMoves(), "enter(1) leave(1) enter(1) ");
    ui.Press("Social/Back");
    EXPECT_EQ(TakeChannelMoves(), "leave(1) enter(-1) ");
    ui.Press("SocialBar/Chat");
    EXPECT_EQ(TakeChannelMoves(), "leave(-1) enter(1) ");
    ui.Press("ClanChannel");
    EXPECT_EQ(TakeChannelMoves(), "leave(1) enter(507) ");
    ui.Press("FriendList/Marlowe");
    // A private conversation is no channel: opening it leaves the clan's and enters nothing, so
    // going back to the global one has nothing to leave.
    EXPECT_EQ(TakeChannelMoves(), "leave(507) ");
    ui.Press("GlobalChannel");
    EXPECT_EQ(TakeChannelMoves(), "enter(1) ");

    lobby.Ignore<GameRequest>();
    Scenes::Load(SceneNames::kMatchmaking);
    ASSERT_TRUE(WaitForScene(SceneNames::kMatchmaking));
    EXPECT_EQ(TakeChannelMoves(), "leave(1) enter(-1) leave(-1) ");
    Review("social-matchmaking");
    ui.Press("SocialBar/Chat");
    EXPECT_EQ(TakeChannelMoves(), "enter(1) leave(1) enter(1) ");
    // The three messages of the lobby's history, not doubled by the channel having been entered
    // twice.
    EXPECT_EQ(Rows().size(), 3u);
}

TEST_F(LobbyChat, ShowsAndSendsTheMessagesOfTheCurrentChannelOnly) {
    OpenChat();
    ui.Type("Input", "Good hunting");
    ui.PressKey(Key::Return);
    // Sent to the clan while the global channel is open, so it must not show there. It is not kept
    // for later either: the clan's list further down is without it.
    lobby.Say(ScriptedLobby::kOnlineFriend, "For the clan", ScriptedLobby::ClanChannel());
    Settle();
    EXPECT_THAT(Lines(), ElementsAre("Tester: Good hunting", "Искра: Всем привет!", "Halcyon: Count me in.",
                                     "Nightjar: Anyone up for a match on the island?"));
    // Screen y grows upwards, so the newest row lies wholly above the next one.
    EXPECT_GT(Rows()[0]->Area().ScreenRect().min.y, Rows()[1]->Area().ScreenRect().max.y);
    EXPECT_NE(Rows()[1]->m_bg->GetColor(), Rows()[2]->m_bg->GetColor());
    Review("social-global");

    ui.Press("ClanChannel");
    ui.Press("Send");
    // Cut to 250 characters before it is sent. With the first message that makes two requests,
    // since pressing Send on the empty field added none.
    ui.Type("Input", std::string(300, 'x'));
    ui.Press("Send");
    Settle();
    EXPECT_EQ(lobby.Count<Cl2Rc_ChatMessage>(), 2) << "An empty field sends nothing";
    EXPECT_EQ(lobby.Last<Cl2Rc_ChatMessage>().m_iChannelId, ScriptedLobby::ClanChannel());
    EXPECT_THAT(Lines(), ElementsAre("Tester: " + std::string(250, 'x'), "Juniper: I'll be there.",
                                     "Marlowe: Practice at eight tonight."));
}

TEST_F(LobbyChat, MarksAConversationUnreadUntilItIsOpened) {
    StartOnline();
    EXPECT_FALSE(ui.Shows("Unread"));
    // Two messages from the same friend make one unread conversation, marked both on the chat
    // button and on the friends' one.
    lobby.Whisper(ScriptedLobby::kOnlineFriend, "Are you there?");
    lobby.Whisper(ScriptedLobby::kOnlineFriend, "Let's team up.");
    ASSERT_TRUE(WaitFor("Chat/Unread"));
    EXPECT_TRUE(ui.Shows("Friends/Unread"));

    ui.Press("SocialBar/Friends");
    lobby.Whisper(ScriptedLobby::kSecondOnlineFriend, "Psst");
    ui.Press("FriendList/Marlowe");
    ui.Type("Input", "On my way");
    ui.PressKey(Key::Return);
    Settle();
    EXPECT_THAT(Lines(), ElementsAre("Tester: On my way", "Marlowe: Let's team up.", "Marlowe: Are you there?"));
    EXPECT_EQ(EChatMessageType(lobby.Last<Cl2Rc_ChatMessage>().m_type), EChatMessageType::ePRIVATE);
    // Senders are listed, not messages: opening Marlowe's conversation cleared both of his, which
    // leaves the second friend, who wrote while the friends' list was open.
    EXPECT_THAT(LobbyClient().NotReadedMessages(), ElementsAre(ScriptedLobby::kSecondOnlineFriend));
    EXPECT_TRUE(ui.Shows("FriendRow/Unread"));
    Review("social-private");

    ui.Press("CloseConversation");
    EXPECT_TRUE(ui.Says("Select the chat channel"));
    Review("social-no-chat");
    ui.Press("FriendList/Juniper");
    EXPECT_THAT(Lines(), ElementsAre("Juniper: Psst"));
    ui.Press("Social/Back");
    Advance(0.3);
    EXPECT_FALSE(ui.Shows("Unread"));
}

TEST_F(LobbyChat, ABannedPlayerWritesInPrivateOnly) {
    // The ban is in minutes: 3 * 24 * 60 = 4320, which is the three days added to the local date
    // below.
    lobby.account.chatBanMinutes = 3 * 24 * 60;
    // With no history, the notice of the ban is the one line that can appear.
    lobby.chatHistory.clear();
    OpenChat();
    ui.Type("Input", "Let me speak");
    ui.PressKey(Key::Return);
    Settle();
    const std::string until = (Time::LocalNow() + TimeSpan::FromDays(3)).Format("MM/dd/yyyy");
    EXPECT_THAT(Lines(), ElementsAre("System: Chat banned until" + until));
    EXPECT_EQ(lobby.Count<Cl2Rc_ChatMessage>(), 0);

    ui.Press("FriendList/Marlowe");
    // The refused text is still in the input, so Send delivers it here without typing it again.
    ui.Press("Send");
    Settle();
    EXPECT_THAT(Lines(), ElementsAre("Tester: Let me speak"));
}

TEST_F(LobbyChat, ColoursSendersAndShowsTagsAsTyped) {
    struct Case {
        std::string name;
        int accountType;
        bool vip;
        std::string text;
        std::string line;
        // Empty means that the name has no colour of its own.
        std::optional<Color> color;
    };
    const std::string forged = "<color=#FF0000>System</color>";
    // Account types 999 and 777 have colours of their own, and 999 wins over vip. A leading "!"
    // makes a ban notice only when the sender's name is empty; from Plain it is ordinary text. The
    // forged name keeps its tags as visible characters and gains no colour, and the line break
    // becomes a space.
    const Case cases[] = {
        {"Plain", 0, false, "!Plain", "Plain: !Plain", std::nullopt},
        {"Rich", 0, true, "hi", "Rich: hi", Color::Hex(0xAAAA00)},
        {"Warden", 999, true, "hi", "Warden: hi", Color::Hex(0xAAFF00)},
        {"Boss", 777, false, "hi", "Boss: hi", Color::Hex(0xFF0000)},
        {"", 0, false, "!Troll", "System: User 'Troll' is banned from chat.", Color::Hex(0xFF0000)},
        {forged, 0, false, "a\n" + forged, forged + ": a " + forged, std::nullopt},
    };
    OpenChat();
    for (const Case& c : cases) {
        Hear(c.name, c.text, c.accountType, c.vip);
        Settle();
        EXPECT_EQ(Lines().front(), c.line);
        EXPECT_EQ(Rows().front()->m_name->Lines().lines.at(0).chars.at(0).color, c.color) << c.line;
        // The label must show the message with its tags spelled out, and not take them as markup.
        EXPECT_EQ(Rows().front()->m_message->PlainText(), Rows().front()->Message());
    }
}

TEST_F(LobbyChat, OffersTheLinksOfTrustedSendersAndOpensOnlyWebAddresses) {
    struct Case {
        bool vip;
        std::string text;
        bool button;
    };
    const Case cases[] = {{false, "https://example.org/a", false},
                          {true, "Https://example.org/b", false},
                          {true, "http://a.b", false},
                          {true, "httpx:launch-something", true},
                          {true, "https://example.org/c", true}};
    OpenChat();
    for (const Case& c : cases) {
        Hear("Sender", c.text, 0, c.vip);
        Settle();
        EXPECT_EQ(Rows().front()->m_linkButton->Object().IsActive(), c.button) << c.text;
        // The text moves to the button, which leaves the message itself empty.
        EXPECT_EQ(Rows().front()->Message(), c.button ? "" : c.text);
        if (c.button)
            ui.Press(c.text);
    }
    EXPECT_THAT(urls->opened, ElementsAre("https://example.org/c"));
}

TEST_F(LobbyChat, TheNameMenuInvitesAndAddressesButOffersAPlayerNoBan) {
    OpenChat();
    ui.Press("Nightjar:");
    EXPECT_FALSE(ui.Shows("NameMenu/Ban"));
    ui.Press("InviteToClan");
    // Choosing an entry closes the menu, so the name has to be pressed again for the next one.
    ui.Press("Nightjar:");
    ui.Press("NameMenu/AddFriend");
    ui.Press("Halcyon:");
    ui.Press("Reply");
    // Called directly while the global channel is open, where it must send nothing.
    SceneObject::FindComponent<ChatView>()->OnPressAddToGroup();
    Settle();
    EXPECT_EQ(lobby.Last<Cl2Rc_InviteToClan>().m_playerId, ScriptedLobby::kStranger);
    EXPECT_EQ(lobby.Last<Cl2Rc_TryAddFriend>().m_id, ScriptedLobby::kStranger);
    EXPECT_EQ(lobby.Count<Cl2Rc_TryAddToGroup>(), 0) << "A public channel's id is no account";
    EXPECT_EQ(Lines().front(), "System: Invitation sent: Nightjar");
    EXPECT_EQ(ui.TextOf("Input"), "Halcyon, ");
    EXPECT_FALSE(ui.Shows("NameMenu"));
}

TEST_F(LobbyChat, AModeratorBansFromTheNameMenu) {
    lobby.account.type = EAccountType::eCHAT_MODERATOR;
    OpenChat();
    ui.Press("Nightjar:");
    Review("social-name-menu");
    ui.Press("NameMenu/Ban");
    Advance(0.2);
    // A length can be chosen only after Arm has been pressed, so one stray press bans nobody.
    EXPECT_FALSE(ui.Shows("1 day"));
    ui.Press("Arm");
    Review("social-ban");
    ui.Press("1 day");
    Settle();
    // The request carries the channel, the sender, the day as 24 hours and the text of the row
    // whose name was pressed.
    const auto ban = lobby.Last<Cl2Rc_ChatBan>();
    EXPECT_EQ(std::tie(ban.m_iChannelId, ban.m_iAccId, ban.m_iHours, ban.m_userName, ban.m_message),
              std::tuple(1, ScriptedLobby::kStranger, 24, "Nightjar", "Anyone up for a match on the island?"));
    EXPECT_FALSE(ui.Shows("BanDialog"));
}

TEST_F(LobbyChat, SwitchedOffRemotelyItLeavesOnlyPrivateConversations) {
    // Set before going online, so that the lobby is built without the chat button and the global
    // channel.
    RemoteSettings::Instance().Set("ChatEnable", false);
    StartOnline();
    EXPECT_FALSE(ui.Shows("SocialBar/Chat"));
    lobby.Whisper(ScriptedLobby::kOnlineFriend, "Hello");
    ui.Press("SocialBar/Friends");
    EXPECT_FALSE(ui.Shows("GlobalChannel"));
    ui.Press("FriendList/Marlowe");
    EXPECT_EQ(TakeChannelMoves(), "");
    EXPECT_THAT(Lines(), ElementsAre("Marlowe: Hello"));
}

TEST_F(LobbyChat, AFloodAndOddTextsLeaveABoundedTidyList) {
    OpenChat();
    for (int i = 0; i < 1000; ++i)
        Hear("Flooder", fmt::format("Message {}", i));
    Hear(std::string(3000, 'W'), std::string(20000, 'M'));
    Hear("שלום עולם", "مرحبا بالعالم שלום");
    Hear("🦊🦊🦊", "gg 😀🎉🔥");
    Hear("Silent", "");
    Hear("Tall", std::string(200, '\n') + "end");
    Hear("Marlowe", "https://example.org/replays/42", 0, true);
    Settle();

    const std::vector<MessageView*> rows = Rows();
    ASSERT_EQ(rows.size(), ChatPanel::kMostRows);
    // Six more lines follow the flood, so its last message stands at index 6 and Tall, the last
    // but one, at index 1. Older rows have been dropped to keep the limit.
    EXPECT_EQ(Lines()[6], "Flooder: Message 999");
    EXPECT_EQ(Lines()[1], "Tall:  end");
    // The 200 line breaks have shrunk to a single space, so the row stays one line high.
    EXPECT_EQ(rows[1]->m_message->Lines().lines.size(), 1u);
    // Stops one short of the end because each row is also compared with the one below it. Its text
    // must lie inside the row, and no two neighbours may overlap.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        const Rect row = rows[i]->Area().ScreenRect();
        const Rect text = rows[i]->m_message->Area().ScreenRect();
        EXPECT_TRUE(row.Contains(text.min) && row.Contains(text.max)) << i;
        EXPECT_FALSE(rows[i]->m_message->Overflows()) << i;
        EXPECT_GE(row.min.y, rows[i + 1]->Area().ScreenRect().max.y) << i;
    }
    Shot("social-odd-texts");

    const ScrollView& list = *rows[0]->Object().GetInParents<ScrollView>();
    // A normalized position of 1 is the top. The list is dragged away from it first, so that the
    // check after the next message proves it has jumped back.
    ui.Drag("Messages", {0, 200}, 0);
    EXPECT_LT(list.NormalizedPosition(), 0.99f);
    Hear("Late", "Back to the top");
    Settle();
    EXPECT_FLOAT_EQ(list.NormalizedPosition(), 1);
    EXPECT_EQ(Rows().size(), ChatPanel::kMostRows);
}

} // namespace
} // namespace qv
