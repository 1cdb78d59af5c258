/*
 * Follows the group chat and the emojis from the main screen into a battle, with both the lobby
 * and the game server scripted. The lobby brings the group together, starts the match and carries
 * the messages; the game server holds the avatars and receives the emojis. The tests read the
 * pop-ups and the chat window, and compare the whole list of channel moves sent to the lobby,
 * which shows when the player entered and left the group's channel.
 */
#include "content/levels/Levels.h"
#include "gameplay/app/SceneNames.h"
#include "gameplay/avatars/Camera3d.h"
#include "gameplay/avatars/Player.h"
#include "gameplay/battle/Game.h"
#include "platform/scene/Scenes.h"
#include "support/GameTest.h"
#include "ui/battle/chat/InGameChat.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

using namespace MMO::Common::Events;
using namespace MMO::Common::Operations;
using test::ScriptedLobby;

/// The whole road from the main screen, since the group and its channel come from the lobby.
class GroupChat : public GameTest {
public:
    // An online friend in the lobby, who invites the player and gives the group's commands.
    static constexpr int kLeader = ScriptedLobby::kOnlineFriend;
    static constexpr int kPlayer = test::ScriptedGameServer::kPlayer;

    // Runs after each test, so an error logged anywhere along the road fails it.
    void TearDown() override { EXPECT_EQ(log.Errors(), ""); }

    GroupChat() { server.Teleport(kPlayer, content::levels::island::kCentre); }
    void WaitForBattle() {
        // A failed assertion here ends only this helper, which is why the tests wrap their calls
        // in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(WaitForScene(lobby.levelName));
        ASSERT_TRUE(
            WaitUntil([] { return Game::Instance().LocalPlayer() && Game::Instance().LocalPlayer()->Camera3d(); }));
        Settle();
    }

    void JoinGroupAndBattle() {
        StartOnline();
        // The steps depend on one another: the invitation is accepted, the player reports ready,
        // and only then does the leader start the match.
        lobby.Send(Rc2Cl_GroupRequest(kLeader, "Marlowe"));
        Settle();
        Advance(1.4);
        ui.Press("GroupRequest/Accept");
        ASSERT_TRUE(WaitFor("StartControls/Ready"));
        ui.Press("StartControls/Ready");
        ASSERT_TRUE(WaitFor("NotReady"));
        TellGroup(MMO::Common::EGroupStateCommand::eSTART_LOBBY);
        ASSERT_TRUE(WaitForScene(SceneNames::kMatchmaking));
        WaitForBattle();
    }

    void TellGroup(MMO::Common::EGroupStateCommand command) {
        lobby.Send(Rc2Cl_ChangeGroupState(kLeader, std::uint8_t(command), "Marlowe"));
    }
    void Say(const std::string& text) { lobby.Say(kLeader, text, ScriptedLobby::kGroupChannel); }

    // Lists the moves since the start of the test, with state 0 as entering and any other as
    // leaving. Nothing is cleared, so a later expectation repeats the earlier moves.
    std::string ChannelMoves() {
        Settle();
        std::string moves;
        for (const auto& request : lobby.Requests<Cl2Rc_ChatState>())
            moves += fmt::format("{}({}) ", request.m_state == 0 ? "enter" : "leave", request.m_iChatChannelId);
        return moves;
    }
};

TEST_F(GroupChat, MessagesPopUpUntilTheWindowIsOpened) {
    ASSERT_NO_FATAL_FAILURE(JoinGroupAndBattle());
    EXPECT_EQ(ChannelMoves(), "enter(900) ");
    Say("Drop at the harbour");
    lobby.Whisper(ScriptedLobby::kSecondOnlineFriend,
                  "Good luck! Tell me afterwards how it went and who won the match");
    Say("https://example.org/map");
    Settle();
    // The newest comes first. The link is taken out of its message, which leaves the leader's name
    // with no text after it; the whisper pops up beside the group's messages.
    EXPECT_EQ(ui.TextOf("ChatPopUps"), "Marlowe: Juniper: Good luck! Tell me afterwards how it went and who won the "
                                       "match Marlowe: Drop at the harbour");
    Shot("battle-chat-pop-ups");
    Advance(5);
    EXPECT_FALSE(ui.Shows("ChatPopUp"));

    // A flood must not pile up: the last four messages stay, and the older widgets are removed
    // along with their text.
    for (int i = 0; i < 1000; ++i)
        Say(std::to_string(i));
    Settle();
    EXPECT_EQ(ui.TextOf("ChatPopUps"), "Marlowe: 999 Marlowe: 998 Marlowe: 997 Marlowe: 996");
    EXPECT_EQ(ui.Find("ChatPopUps")->Children().size(), InGameChat::kMostPopUps);
    Advance(5.1);

    ui.Press("Buttons/Chat");
    Say("Where are you?");
    ui.Type("Input", "Right behind you");
    ui.PressKey(Key::Return);
    // Opening the window has left the channel and entered it again.
    EXPECT_EQ(ChannelMoves(), "enter(900) leave(900) enter(900) ");
    EXPECT_EQ(lobby.Last<Cl2Rc_ChatMessage>().m_iChannelId, ScriptedLobby::kGroupChannel);
    // Only the two messages written since the opening are there, the leader's and the player's
    // own.
    EXPECT_EQ(SceneObject::FindComponents<MessageView>().size(), 2u);
    EXPECT_FALSE(ui.Shows("ChatPopUp"));
    Review("battle-chat");

    ui.Press("Buttons/Chat");
    Say("Again");
    Settle();
    // With the window closed, messages pop up again.
    EXPECT_EQ(ui.TextOf("ChatPopUps"), "Marlowe: Again");
    ui.Press("Buttons/Chat");
    // The message that came while the window was closed does not raise the count.
    EXPECT_EQ(SceneObject::FindComponents<MessageView>().size(), 2u);

    TellGroup(MMO::Common::EGroupStateCommand::eDELETE_GROUP);
    Settle();
    // Closing and reopening the window sent no moves; the last leave comes from the end of the
    // group.
    EXPECT_EQ(ChannelMoves(), "enter(900) leave(900) enter(900) leave(900) ");
    for (const char* part : {"ChatWindow", "Buttons/Chat", "ChatPopUp"})
        EXPECT_FALSE(ui.Shows(part)) << part;
}

TEST_F(GroupChat, AFallenMemberWatchesItsMateAndGoesOnChatting) {
    ASSERT_NO_FATAL_FAILURE(JoinGroupAndBattle());
    const vec3 spot = server.AvatarOf(kPlayer).position;
    // Takes the player's own team number, which makes this avatar a mate to watch.
    server.AddAvatar("Marlowe", spot + vec3(4, 0, 4), {{"team", server.AvatarOf(kPlayer).Int("team")}});
    server.Kill(kPlayer, server.AddAvatar("Enemy", spot + vec3(0, 0, 12)));
    server.SendResult({.place = 5});
    ASSERT_TRUE(WaitFor("Spectating"));
    Step(2);
    EXPECT_TRUE(Game::Instance().LocalPlayer()->Camera3d()->m_groupPlayer);

    ui.Press("Buttons/Chat");
    ui.Type("Input", "Avenge me");
    ui.Press("Send");
    // Waits for the player's own message to appear, with its text and its sender's name.
    EXPECT_TRUE(WaitFor("Avenge me") && WaitFor("Tester:"));
    Shot("battle-chat-spectating");

    Scenes::Load(SceneNames::kMain);
    ASSERT_TRUE(WaitForScene(SceneNames::kMain));
    // Leaving the battle scene also leaves the channel, though the group still exists.
    EXPECT_EQ(ChannelMoves(), "enter(900) leave(900) enter(900) leave(900) ");
}

TEST_F(GroupChat, APlayerAloneHasNoChatButAnEmojiEveryFourSeconds) {
    StartOnline();
    ui.Press("StartControls/Start");
    ASSERT_NO_FATAL_FAILURE(WaitForBattle());
    lobby.Whisper(kLeader, "Hello");
    // Without a group no channel is entered, and a friend's whisper brings up no pop-up either.
    EXPECT_EQ(ChannelMoves(), "");
    EXPECT_FALSE(ui.Shows("Buttons/Chat"));
    EXPECT_FALSE(ui.Shows("ChatPopUp"));

    ui.Press("Buttons/Emoji");
    Shot("battle-emoji");
    ui.Press("Emojis/cool");
    // At 3.7 s after the emoji the button must still do nothing; with the next 0.3 s the four
    // seconds are over and the choice opens again.
    Advance(3.7);
    ui.Press("Buttons/Emoji");
    EXPECT_FALSE(ui.Shows("Emojis"));
    Advance(0.3);
    ui.Press("Buttons/Emoji");
    EXPECT_TRUE(ui.Shows("Emojis"));
    // The refused press must not have sent anything, so the count stays at one.
    ASSERT_TRUE(WaitUntil([&] { return server.Count<Cl2Sv_SendEmojiMessage>() == 1; }));
    EXPECT_EQ(server.Last<Cl2Sv_SendEmojiMessage>().m_emoji, "cool");
}

} // namespace
} // namespace qv
