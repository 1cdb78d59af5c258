/*
 * Exercises the social pages against a scripted lobby: friends, groups, clans, profile, linked
 * accounts and the top list. Do presses a widget and lets the answers and fades finish, while
 * Receive pushes an event that the client did not ask for. Expected texts come from the lobby's
 * stock of players and clans, which tests alter before signing in to shape the page, or afterwards
 * to make lobby and client disagree. TearDown fails any test that leaves an error in the log, so a
 * test that provokes errors has to clear them.
 */
#include "gameplay/app/LocalStorage.h"
#include "gameplay/app/SceneNames.h"
#include "platform/services/GameServices.h"
#include "platform/widgets/Canvas.h"
#include "support/GameTest.h"
#include "ui/lobby/common/LobbyClient.h"
#include "ui/lobby/social/ClanDlg.h"
#include "ui/lobby/social/UserProfileDlg.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

using namespace MMO::Common;
using namespace MMO::Common::Events;
using namespace MMO::Common::Operations;
using test::ScriptedLobby;
using testing::ElementsAre;

class SignedInServices final : public GameServices {
public:
    // Answers at once, inside the call, so the caller must cope with its callback running before
    // Authenticate returns.
    void Authenticate(const Callback<bool>& done) override { done(true); }
    std::string LocalUserId() const override { return "platform-user"; }
};

class SocialPages : public GameTest {
public:
    void TearDown() override { EXPECT_EQ(log.Errors(), ""); }

    /// Presses, and waits for the lobby's answers and for a dialog's fade.
    void Do(std::string_view query) {
        ui.Press(query);
        Settle();
        Advance(0.2);
    }
    void Receive(const Data& event) {
        lobby.Send(event);
        Settle();
    }
    void Rename(std::string name) {
        ui.Type("NewName", std::move(name));
        Do("RenameDialog/Ok");
    }
    // The main scene is already loaded when this is called, so waiting for it alone could succeed
    // at once. Seeing the sign-in scene first proves that the client really went round again.
    [[nodiscard]] bool SignsInAgain() { return WaitForScene(SceneNames::kSignIn) && WaitForScene(SceneNames::kMain); }
};

TEST_F(SocialPages, FriendsOnlineComeFirstWhateverTheirNames) {
    // Gives a second friend the name Marlowe, so the list must keep two rows apart that read the
    // same.
    lobby.players[2005].name = "Marlowe";
    lobby.players[ScriptedLobby::kOnlineFriend].online = false;
    StartOnline();
    EXPECT_TRUE(ui.Says("Friends online: 2/5"));
    Do("SocialBar/Friends");
    EXPECT_EQ(ui.TextOf("FriendList"), "Juniper Искра Marlowe Oakhelm Marlowe");

    Do("FriendList/Oakhelm");
    // The event arrives while the conversation with Oakhelm is open: he moves up among those
    // online and the conversation closes.
    Receive(Rc2Cl_ChangeFriendState(ScriptedLobby::kOfflineFriend, true, true, "Oakhelm"));
    EXPECT_EQ(ui.TextOf("FriendList"), "Juniper Искра Oakhelm Marlowe Marlowe");
    EXPECT_FALSE(ui.Shows("Conversation"));

    Do("GlobalChannel");
    // With the second flag false a friend leaves the list, as Искра does, and the unknown id 9999
    // adds nobody. Oakhelm keeps the flag and therefore his row.
    Receive(Rc2Cl_ChangeFriendState(9999, true, false, "Nobody"));
    Receive(Rc2Cl_ChangeFriendState(2003, true, false, "Искра"));
    Receive(Rc2Cl_ChangeFriendState(ScriptedLobby::kOfflineFriend, false, true, "Oakhelm"));
    EXPECT_EQ(ui.TextOf("FriendList"), "Juniper Oakhelm Marlowe Marlowe");
    EXPECT_TRUE(ui.Shows("Messages")) << "A friend's coming and going leaves the global chat open";
}

TEST_F(SocialPages, AFriendGoesOnlyWhenTheLobbyAgrees) {
    StartOnline();
    Do("SocialBar/Friends");
    // Removed behind the client's back, so the lobby cannot agree to remove Juniper. Her row stays
    // while Marlowe's goes, though the conversation closes in both cases.
    lobby.account.friends.erase(ScriptedLobby::kSecondOnlineFriend);
    for (const char* name : {"FriendList/Juniper", "FriendList/Marlowe"}) {
        Do(name);
        Do("RemoveFriend");
        EXPECT_FALSE(ui.Shows("Conversation"));
    }
    EXPECT_EQ(ui.TextOf("FriendList"), "Juniper Искра Oakhelm Żuraw");
}

TEST_F(SocialPages, ARequestCanBeAnsweredOnceItHasFadedIn) {
    StartOnline();
    Receive(Rc2Cl_AddFriendRequest(2009, "Halcyon"));
    Advance(0.2);
    // At 0.2 seconds the dialog is still fading in and takes no input; after 1.4 seconds in all it
    // does.
    EXPECT_FALSE(ui.Find("FriendRequest/Accept")->Get<Button>()->AcceptsInput());
    Advance(1.2);
    Do("FriendRequest/Decline");
    EXPECT_EQ(lobby.Count<Cl2Rc_AddFriendSuccess>(), 0);

    Receive(Rc2Cl_AddFriendRequest(2009, "Halcyon"));
    // Arrives while Halcyon's request is pending and takes its place: Accept answers Nightjar, and
    // no friend request is left afterwards.
    Receive(Rc2Cl_AddFriendRequest(ScriptedLobby::kStranger, "Nightjar"));
    Receive(Rc2Cl_GroupRequest(ScriptedLobby::kOnlineFriend, "Marlowe"));
    Advance(1.4);
    Review("social-requests");
    Do("FriendRequest/Accept");
    Advance(1.4);
    EXPECT_EQ(lobby.Last<Cl2Rc_AddFriendSuccess>().m_id, ScriptedLobby::kStranger);
    EXPECT_FALSE(ui.Shows("FriendRequest"));
    // The stock account has 3 of 5 friends online; Nightjar, who is online, makes it 4 of 6.
    EXPECT_TRUE(ui.Says("Friends online: 4/6"));
}

TEST_F(SocialPages, APlayerIsFoundAndAskedAtMostEveryFiveSeconds) {
    StartOnline();
    Do("SocialBar/Friends");
    Do("FindFriend");
    // Two letters are too few, so no request is sent.
    ui.Type("Query", "ni");
    Do("Find");
    EXPECT_EQ(lobby.Count<Cl2Rc_FindFriend>(), 0);
    // Typing replaces the earlier text: "ght" is found in both Nightjar and Brightwater, whereas
    // "night" would match only the first.
    ui.Type("Query", "ght");
    ui.PressKey(Key::Return);
    Settle();
    EXPECT_EQ(ui.TextOf("Results"), "Nightjar Brightwater");
    Review("social-search");

    Do("Results/Nightjar");
    EXPECT_EQ(ui.TextOf("Details"), "Nightjar LEVEL: 11 ONLINE");
    Review("social-card");
    // Pressed directly because Do would let time pass that belongs to the measurement. The button
    // is still hidden at 4.8 seconds and back at 5.2, on either side of the five-second limit.
    ui.Press("PlayerCard/AddFriend");
    Advance(4.8);
    EXPECT_FALSE(ui.Shows("PlayerCard/AddFriend"));
    Advance(0.4);
    EXPECT_TRUE(ui.Shows("PlayerCard/AddFriend"));
    Settle();
    EXPECT_EQ(lobby.Last<Cl2Rc_TryAddFriend>().m_id, ScriptedLobby::kStranger);
}

TEST_F(SocialPages, TheGroupPanelMirrorsTheGroup) {
    StartOnline();
    EXPECT_FALSE(ui.Shows("Group"));
    Do("SocialBar/Friends");
    Do("FriendList/Marlowe");
    // The two invitations take different routes, one from the open conversation and one from the
    // friend's row.
    Do("InviteToGroup");
    Do("FriendList/Juniper");
    Do("FriendRow/Invite");
    Do("Social/Back");
    Advance(1.4);
    EXPECT_EQ(ui.TextOf("Group"), "Squad Tester Marlowe Juniper");
    EXPECT_TRUE(ui.Shows("Slot/Waiting"));
    Review("social-group");

    Do("StartControls/Ready");
    Receive(Rc2Cl_ChangeGroupState(ScriptedLobby::kOnlineFriend, int(EGroupStateCommand::eREMOVE_MEMBER), ""));
    EXPECT_EQ(ui.TextOf("Group"), "Squad Tester Juniper");
    EXPECT_FALSE(ui.Shows("Slot/Waiting"));
    Do("LeaveGroup");
    EXPECT_FALSE(ui.Shows("Group"));

    lobby.FormGroup({ScriptedLobby::kAccountId});
    // Sent right after the group was formed, so the end arrives while the panel is still fading
    // in; the finished fade must not bring it back.
    Receive(Rc2Cl_ChangeGroupState(0, int(EGroupStateCommand::eDELETE_GROUP), ""));
    Advance(1.4);
    EXPECT_FALSE(ui.Shows("Group")) << "A group that ends during the fade stays hidden";
}

TEST_F(SocialPages, ALeaderViewsKicksAndLeaves) {
    StartOnline();
    Do("Menu/Clans");
    EXPECT_THAT(ui.TextOf("TopClans/Rows"), testing::StartsWith("1 Storm Wardens 2 18400 2 Dune Runners 2 12950 3 "));
    EXPECT_FALSE(ui.Find("CreateClan")->Get<Button>()->IsInteractable());
    std::vector<float> alphas;
    for (const auto* row : SceneObject::FindComponents<TopClansViewItem>())
        alphas.push_back(row->Object().Get<Image>()->GetColor().a);
    // Neighbouring rows alternate between two opacities, which tells them apart.
    EXPECT_THAT(alphas, ElementsAre(0.7f, 0.4f, 0.7f, 0.4f));
    Review("social-top-clans");

    Do("OwnClanTab");
    EXPECT_EQ(ui.TextOf("About/Info"), "Iron Larks    Level: 1\nRespect: 8600\nLeader: Tester");
    Review("social-own-clan");
    // Every member's row has its own kick button, so the press goes to the screen position of the
    // one in the second row instead of a name.
    ui.PressAt(SceneObject::FindComponents<MembersListItem>().at(1)->m_kick->Area().ScreenRect().Center());
    ASSERT_TRUE(WaitUntil([&] { return !ui.Says("Marlowe"); }));
    EXPECT_EQ(SceneObject::FindComponents<MembersListItem>().size(), 3u);

    Do("LeaveClan");
    // -1 means no clan, which swaps the two buttons: founding becomes possible and the own-clan
    // tab is disabled.
    EXPECT_EQ(lobby.account.clanId, -1);
    Do("Menu/Clans");
    EXPECT_FALSE(ui.Find("OwnClanTab")->Get<Button>()->IsInteractable());
    EXPECT_TRUE(ui.Find("CreateClan")->Get<Button>()->IsInteractable());
}

TEST_F(SocialPages, OnlyTheLeaderSeesKickButtons) {
    lobby.account.clanId = 5;
    StartOnline();
    Do("Menu/Clans");
    Do("OwnClanTab");
    EXPECT_TRUE(ui.Says("Leader: Tinder Fox"));
    EXPECT_FALSE(ui.Shows("Kick"));
}

TEST_F(SocialPages, AClanIsFoundedAfterTheLobbysRefusals) {
    lobby.account.clanId = -1;
    StartOnline();
    Do("Menu/Clans");
    Do("CreateClan");
    // The dialog stays open after a refusal, so both fields are simply filled in again. The caller
    // waits for the outcome, which is a message or a new sign-in.
    const auto found = [&](std::string name, std::string shortName) {
        ui.Type("ClanName", std::move(name));
        ui.Type("ShortName", std::move(shortName));
        ui.Press("CreateClanDialog/Ok");
    };
    found("Dune Runners", "NEW");
    EXPECT_TRUE(WaitFor("A clan with that NAME already exists!"));
    found("Night Owls", "DUNE");
    EXPECT_TRUE(WaitFor("A clan with that SHORT NAME already exists!"));
    Review("social-create-clan");

    found("Night Owls", "OWL");
    ASSERT_TRUE(SignsInAgain());
    Do("Menu/Clans");
    Do("OwnClanTab");
    EXPECT_TRUE(ui.Says("Night Owls    Level: 1"));
}

TEST(PlayerName, IsCheckedBeforeItIsSent) {
    // The limit is twelve characters, not bytes: the Cyrillic name has twelve characters but takes
    // 23 bytes in UTF-8.
    for (const char* name : {"A", "Twelve chars", "Jean-Luc 2", "Двенадцать б"})
        EXPECT_TRUE(ChangeNameDlg::PreprocessText(name)) << name;
    for (const char* name : {"", "Thirteen char", "🦊🦊🦊🦊🦊🦊🦊"})
        EXPECT_FALSE(ChangeNameDlg::PreprocessText(name)) << name;
    for (const char forbidden : {'\0', '"', '\'', ',', '.', '/', '\\', '`', '|'})
        EXPECT_FALSE(ChangeNameDlg::PreprocessText(std::string("a") + forbidden)) << int(forbidden);
}

TEST_F(SocialPages, TheNameChangesOnlyWhenTheLobbyAcceptsIt) {
    StartOnline();
    Do("Header/Profile");
    Do("Rename");
    // The dot is forbidden, so the name is turned down on the client and the lobby is never asked.
    Rename("Mr. Dot");
    EXPECT_TRUE(ui.Shows("InvalidSymbols"));
    EXPECT_EQ(lobby.Count<Cl2Rc_TryChangeName>(), 0);
    Review("social-rename");

    int code = 2;
    // Captures code by reference, so changing the variable later changes the answers of a handler
    // already in place.
    const auto answerWithCode = [&](const auto&, auto& response) { response.m_iErrorCode = code; };
    lobby.On<Cl2Rc_TryChangeName>(answerWithCode);
    Rename("Taken");
    EXPECT_TRUE(ui.Shows("InvalidName"));
    EXPECT_FALSE(ui.Shows("InvalidSymbols"));
    lobby.Refuse<Cl2Rc_TryChangeName>();
    Rename("Failed");
    lobby.Ignore<Cl2Rc_TryChangeName>();
    Rename("Lost");
    EXPECT_TRUE(ui.Shows("RenameDialog/Waiting"));
    EXPECT_EQ(LobbyClient().UserName(), "Tester");
    // Drops whatever the failed attempts logged, since TearDown accepts no errors; those logged
    // from here on still count.
    log.Clear();

    Do("RenameDialog/Close");
    Do("Rename");
    code = 0;
    lobby.On<Cl2Rc_TryChangeName>(answerWithCode);
    ui.Type("NewName", "Kestrel");
    ui.PressKey(Key::Return);
    Settle();
    EXPECT_FALSE(ui.Shows("RenameDialog"));
    EXPECT_EQ(ui.TextOf("ProfileDialog/Name"), "Kestrel");
    EXPECT_EQ(ui.TextOf("Profile/PlayerName"), "Kestrel");
}

TEST_F(SocialPages, TheProfileShowsWhereVipStatusComesFrom) {
    lobby.account.clanId = 3;
    StartOnline();
    Do("Header/Profile");
    // The clan's share in VIP status is unknown until its details have been requested, so the
    // first text is "No".
    EXPECT_EQ(ui.TextOf("VipTime"), "No");
    MMO::Client::Cl2Rc_GetClanInfo::SendRequest(LobbyClient(), 3);
    Settle();
    EXPECT_EQ(ui.TextOf("VipTime"), "Clan");
    // The extra half hour keeps the text at "2d 5:" while the clock runs; with exactly five hours
    // the first tick would drop it to four.
    LobbyClient().SetVipEndSecondsTime(2 * 86400 + 5 * 3600 + 1800);
    Step();
    EXPECT_THAT(ui.TextOf("VipTime"), testing::StartsWith("2d 5:"));
    Review("social-profile");
}

TEST_F(SocialPages, LinkingOffersOtherAccountsToSignInWith) {
    StartOnline();
    Do("Header/Profile");
    Do("Services/Link");
    EXPECT_EQ(lobby.Count<Cl2Rc_TrySaveLoadAcc>(), 0) << "The platform signed nobody in";

    GameServices::Replace<SignedInServices>();
    int error = 1;
    lobby.On<Cl2Rc_TrySaveLoadAcc>([&](const auto&, auto& response) {
        response.m_error = error;
        // The accounts are filled in even when error is set, so the first attempt proves that the
        // client ignores them on failure.
        response.m_otherAccounts = {{"first-id", "Veteran (level 9)"}, {"second-id", "Rookie (level 2)"}};
    });
    Do("Services/Link");
    EXPECT_FALSE(ui.Shows("Linked"));
    EXPECT_FALSE(ui.Shows("AccountChoice"));

    error = 0;
    Do("Services/Link");
    EXPECT_EQ(lobby.Last<Cl2Rc_TrySaveLoadAcc>().m_account, "platform-user");
    EXPECT_TRUE(ui.Shows("Linked"));
    Review("social-accounts");
    ui.Press("Rookie (level 2)");
    ASSERT_TRUE(SignsInAgain());
    EXPECT_EQ(lobby.Last<Login>().m_accessGuid, "second-id");
    Restart();
    // The chosen account must outlast a restart, so it has to be the stored access token and not
    // just the one used for this login.
    EXPECT_EQ(LocalStorage::Instance().m_accessToken, "second-id");
}

TEST_F(SocialPages, TheTopListIsAskedForAgainAfterThreeMinutes) {
    StartOnline();
    const auto look = [&] {
        Do("Menu/Top");
        Advance(1.2);
    };
    look();
    EXPECT_EQ(ui.TextOf("Best"),
              "1 Nightjar 48200 2 Brightwater 39500 3 Tinder Fox 27750 4 Halcyon 21300 5 Pebble 15020");
    EXPECT_EQ(ui.TextOf("Around"), "7 Искра 6400 8 Tester 5200 9 Juniper 4700");
    Review("social-top");
    Do("TopPlayers/Close");
    // Changes the standings on the lobby alone. The second look still makes no new request, so it
    // shows the list kept from the first.
    lobby.account.xp = 99000;
    look();
    EXPECT_EQ(lobby.Count<Cl2Rc_GetTopInfo>(), 1);

    Do("TopPlayers/Close");
    // Just past 180 seconds, when the kept list expires.
    Advance(181, 0.3);
    look();
    EXPECT_THAT(ui.TextOf("Best"), testing::StartsWith("1 Tester 99000 2 Nightjar"));
    // With Tester now at the top of the best list, the surroundings are blank: three rows of three
    // fields give nine dashes.
    EXPECT_EQ(ui.TextOf("Around"), "- - - - - - - - -");
}

TEST_F(SocialPages, OverlongNamesAreCutWithinTheirRows) {
    const std::string endless(2000, 'W');
    lobby.players[ScriptedLobby::kOnlineFriend].name = endless;
    lobby.players[ScriptedLobby::kSecondOnlineFriend].name = "";
    // Mixes emoji, right-to-left text and line breaks; the label must show it as one line, with
    // spaces for the breaks.
    lobby.players[2003].name = "🦊 שלום\nsecond line\nthird line";
    StartOnline();
    Do("SocialBar/Friends");
    Do("FriendRow");
    Receive(Rc2Cl_GroupRequest(1, endless));
    Advance(1.4);
    int shown = 0;
    for (const Label* label : SceneObject::FindComponents<Label>())
        if (label->Text() == endless || label->Text() == "🦊 שלום second line third line") {
            ++shown;
            EXPECT_TRUE(label->Lines().FitsIn(label->Area().Size())) << label->Object().Parent()->Name();
            EXPECT_EQ(label->Lines().lines.size(), 1u) << label->Object().Parent()->Name();
        }
    // Makes sure the loop checked something: if no label carried the odd names, its expectations
    // would pass without running.
    EXPECT_GE(shown, 3);
    Shot("social-odd-names");
}

TEST_F(SocialPages, EveryPageOpensAndClosesOffline) {
    StartOffline();
    const std::pair<const char*, std::string> pages[] = {{"SocialBar/Chat", "Social/Back"},
                                                         {"SocialBar/Friends", "Social/Back"},
                                                         {"Menu/Clans", "ClansPage/Back"},
                                                         {"Menu/Top", "TopPlayers/Close"},
                                                         {"Header/Profile", "ProfileDialog/Close"}};
    for (const auto& [opener, closer] : pages) {
        ui.Press(opener);
        Advance(1);
        ui.Press(closer);
        // The closing button belongs to the page itself, so its disappearance shows that the page
        // has closed.
        EXPECT_FALSE(ui.Shows(closer));
    }
}

} // namespace
} // namespace qv
