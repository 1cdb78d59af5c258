/*
 * Drives the lobby's main screen by pressing its widgets against a scripted lobby, then checks
 * what is shown, which requests the lobby recorded and what went to analytics. A test puts the
 * account, hooks and preferences in place first, because StartOnline signs in with them. Changes
 * made to the lobby's account afterwards leave the client with its older figures, which is how
 * refusals are provoked. Screen changes and messages take frames to arrive, so the tests step,
 * settle or wait before they check.
 */
#include "gameplay/avatars/TankView.h"
#include "platform/animation/Animator.h"
#include "platform/core/Screen.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Preferences.h"
#include "platform/services/RemoteSettings.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Pointers.h"
#include "support/GameTest.h"
#include "ui/lobby/common/LobbyClient.h"
#include "ui/lobby/garage/GarageView.h"
#include "ui/lobby/main/SelectCharacterScreen.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

using namespace MMO::Client;
using MMO::Common::EGroupAction;
using MMO::Common::EGroupStateCommand;
using MMO::Common::Events::Rc2Cl_ChangeGroupState;
using MMO::Common::Events::Rc2Cl_QuestionTask;
using test::ScriptedLobby;

struct MainScreenTest : GameTest {
    // Looks the screen up on every call, because ComeBack loads the scene again and a reference
    // kept from before would not follow it.
    static SelectCharacterScreen& Main() { return *Handle(SceneObject::FindComponent<SelectCharacterScreen>()); }

    /// As after a battle.
    void ComeBack() {
        Scenes::Load("DiveVarid");
        Step(3);
    }

    // Settles first, so callers can ask right after a press or a message. The names are tried in
    // order and the first one shown wins: any answer but "Start" therefore also proves that the
    // Start button is hidden.
    std::string StartControl() {
        Settle();
        for (const char* name : {"Start", "Ready", "NotReady", "WaitingForGroup"})
            if (ui.Shows(std::string("StartControls/") + name))
                return name;
        return "none";
    }
};

TEST_F(MainScreenTest, ShowsTheAccountWithTheStartButtonInTheCornerOfEveryScreen) {
    // The name carries an unclosed size tag on purpose. It has to come back character for
    // character, so a player's name is treated as plain text and not as markup.
    lobby.account.name = "<size=9>Al";
    lobby.account.vipSeconds = 3600;
    StartOnline();
    EXPECT_EQ(ui.TextOf("PlayerName"), "<size=9>Al");
    EXPECT_EQ(ui.TextOf("Header/Golds"), "25000");
    EXPECT_EQ(ui.TextOf("Header/Money"), "6000");
    EXPECT_TRUE(ui.Shows("Profile/Vip"));
    EXPECT_EQ(analytics->userId, "1001");

    for (const ivec2& size : {ivec2(1280, 720), ivec2(1024, 768), ivec2(2340, 1080), ivec2(2520, 1080)}) {
        Screen::SetSize(size);
        Step(2);
        // The point is a fraction of the screen, at 1280x720 for example (1126.4, 86.4). The
        // widget found there must be the Start button itself, so a button that moved away with the
        // aspect ratio fails the check.
        EXPECT_EQ(Pointers::WidgetAt(vec2(size) * vec2(0.88f, 0.12f)), ui.Find("StartControls/Start")) << size.x;
    }
}

TEST_F(MainScreenTest, TheCharacterIdlesOnItsStage) {
    StartOnline();
    Review("main");
    Shot("main-tall", {1024, 768});
    Shot("main-wide", {2340, 1080});

    // Collects the distinct values of Idle_Anim over 300 steps of 0.2, 60 in game time. At least
    // three different idles must turn up, and since the set is sorted, its last element is the
    // highest and may not exceed 4.
    std::set<int> idles;
    for (int i = 0; i < 300; ++i) {
        Step(1, 0.2);
        idles.insert(Main().m_currSelectedTankView->m_animator->Int("Idle_Anim"));
    }
    EXPECT_GT(idles.size(), 2u);
    EXPECT_LE(*idles.rbegin(), 4);
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(MainScreenTest, TheNameAndTheCharacterAreShortcuts) {
    // Offline is enough here, as neither shortcut may depend on a signed-in lobby.
    StartOffline();
    ui.Press("EditName");
    ui.Press("RenameDialog/Cancel");
    ui.Press("MainPage/Character");
    EXPECT_TRUE(Main().m_garagePage->IsActive());
    EXPECT_FALSE(ui.Shows("StartControls/Start"));
}

TEST_F(MainScreenTest, EachSwitchOpensOnePageAndTheSocialPageClosesWithAnyChange) {
    using Page = SelectCharacterScreen::Page;
    StartOnline();
    const SelectCharacterScreen& main = Main();
    // Pairs each page value with its object, so that the loop below can check after every step
    // that the open page is active and the other five are not.
    const std::pair<Page, Handle<SceneObject>> pages[] = {
        {Page::MAIN, main.m_mainPage},       {Page::GARAGE, main.m_garagePage},
        {Page::ARSENAL, main.m_arsenal},     {Page::CUSTOMIZE, main.m_customizePage},
        {Page::WEAPONS, main.m_weaponsPage}, {Page::CUP_GAME, main.m_cupGamePage},
    };
    // What a player presses, with the page that is open and whether the social page is shown afterwards.
    const struct {
        const char* press;
        Page open;
        bool social;
    } walk[] = {
        {"Menu/Garage", Page::GARAGE, false},      {"GaragePage/Customize", Page::CUSTOMIZE, false},
        {"CustomizePage/Back", Page::MAIN, false}, {"MainPage/Character", Page::GARAGE, false},
        {"GaragePage/Back", Page::MAIN, false},    {"Menu/Weapons", Page::WEAPONS, false},
        {"WeaponsPage/Back", Page::MAIN, false},   {"Menu/Arsenal", Page::ARSENAL, false},
        {"ArsenalPage/Back", Page::MAIN, false},   {"Menu/CupGame", Page::CUP_GAME, false},
        {"CupGamePage/Back", Page::MAIN, false},   {"SocialBar/Chat", Page::MAIN, true},
        {"Social/Back", Page::MAIN, false},        {"SocialBar/Friends", Page::MAIN, true},
    };
    // The rows form one walk: each starts on the page that the row before left open.
    // GaragePage/Customize, for example, needs the garage opened by Menu/Garage, so rows cannot be
    // reordered or removed singly.
    for (const auto& step : walk) {
        SCOPED_TRACE(step.press);
        // The prefix matches both SocialBar and Social/Back. These presses open or close the
        // social page themselves, so it must not be opened for them beforehand.
        if (std::string_view(step.press).starts_with("Social")) {
            ui.Press(step.press);
        } else {
            // Every switch is made over the social page, which hides the switch's button: so it is clicked as a
            // press of the button would click it.
            SceneObject* const button = ui.Find(step.press);
            ASSERT_TRUE(button && button->GetInParents<Button>());
            // Opening the social page first gives the later check its meaning: without it, the
            // page would be closed in most rows whether or not the switch closes it.
            Main().OnPressOpenFb();
            Settle();
            ASSERT_TRUE(main.m_socialDlg->IsActive());
            button->GetInParents<Button>()->onClick.Raise();
        }
        Settle();
        EXPECT_EQ(main.OpenPage(), step.open);
        for (const auto& [page, object] : pages)
            EXPECT_EQ(object->IsActive(), page == step.open) << object->Name();
        EXPECT_EQ(main.m_socialDlg->IsActive(), step.social);
    }

    // As a promotion does, over the social page.
    Main().OnOpenGarageAndSelectVehicle(5);
    Settle();
    EXPECT_EQ(main.OpenPage(), Page::GARAGE);
    EXPECT_FALSE(main.m_socialDlg->IsActive());
    EXPECT_EQ(main.m_garage->BrowsedId(), 5);
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(MainScreenTest, ALeaderStartsOnceEveryMemberIsReady) {
    StartOnline();
    // The order of the ids decides the roles: here the account comes first and leads, while the
    // test of a member puts the friend first.
    lobby.FormGroup({ScriptedLobby::kAccountId, ScriptedLobby::kOnlineFriend});
    EXPECT_EQ(StartControl(), "Ready");
    Review("main-ready");
    ui.Press("StartControls/Ready");
    EXPECT_EQ(StartControl(), "WaitingForGroup");
    Review("main-waiting");

    // Plays the friend's answer. The account is already ready, so this last missing member turns
    // WaitingForGroup into Start.
    lobby.Send(Rc2Cl_ChangeGroupState(ScriptedLobby::kOnlineFriend, std::uint8_t(EGroupStateCommand::eREADY), ""));
    EXPECT_EQ(StartControl(), "Start");
    ui.Press("StartControls/Start");
    ASSERT_TRUE(WaitForScene("Lobby"));
    EXPECT_EQ(EGroupAction(lobby.Last<Cl2Rc_GroupAction>().m_action), EGroupAction::eSTART_LOBBY);
    EXPECT_THAT(analytics->events, testing::Contains(testing::StartsWith("start_group_game")));
}

TEST_F(MainScreenTest, TheGroupPanelCoversNeitherTheHeadNorAControl) {
    // The running upgrade is there for UpgradeStatus, one of the controls compared with the panel
    // below. The hat makes the head as tall as the check needs it.
    lobby.BeginUpgrade(0, MMO::Common::EUpgradeType::eENGINE, 800);
    lobby.GiveCustomItem(77);
    StartOnline();
    // Puts on item 77 through the garage and returns to the main page. The model has a child named
    // "Hat 77" to measure only after that.
    for (const char* query : {"Garage", "HatsTab", "Item77", "Select", "GaragePage/Back"})
        ui.Press(query);
    lobby.FormGroup({ScriptedLobby::kAccountId, ScriptedLobby::kOnlineFriend});
    ASSERT_TRUE(WaitFor("Group/LeaveGroup"));
    Advance(1.5);

    const auto rectOf = [&](std::string_view query) { return Widget::Of(*ui.Find(query)).ScreenRect(); };
    // The top hat and the head under it, a little wider all round.
    const auto headOnScreen = [] {
        const TankView& model = *Main().m_currSelectedTankView;
        Bounds head = model.Object().FindChild("Hat 77")->Get<Renderer>()->WorldBounds();
        // The hat's bounds alone would leave out the head, so the point of the head slot is taken
        // in as well.
        head.Include(model.GetWeaponSlot(ESlotType::ARMOR_HEAD)->Object().Position());
        head = head.Grown(0.25f);
        // Starts as an inside-out box, so the first corner replaces both ends. lowest() is needed
        // because min() of a float is the smallest positive value, not the most negative.
        Rect box{vec2(std::numeric_limits<float>::max()), vec2(std::numeric_limits<float>::lowest())};
        // The three bits of the corner number choose max or min for x, y and z: corner 5, binary
        // 101, is max.x, min.y, max.z. All eight are projected, since any of them may end up
        // outermost on the screen.
        for (int corner = 0; corner < 8; ++corner) {
            const vec3 point{corner & 1 ? head.max.x : head.min.x, corner & 2 ? head.max.y : head.min.y,
                             corner & 4 ? head.max.z : head.min.z};
            const vec2 onScreen = Camera::Main()->WorldToScreenPoint(point);
            box = {glm::min(box.min, onScreen), glm::max(box.max, onScreen)};
        }
        return box;
    };
    for (const ivec2& size : {ivec2(1024, 768), ivec2(1280, 720), ivec2(2340, 1080), ivec2(2520, 1080)}) {
        Screen::SetSize(size);
        // Lets the layout and the camera follow the new size. Both rectangles are then measured
        // afresh, because the head's place on the screen changes with it too.
        Step(2);
        const Rect panel = rectOf("Group");
        EXPECT_FALSE(Overlap(panel, headOnScreen())) << "at width " << size.x;
        for (const char* other :
             {"Header", "Menu", "SocialBar", "Tray", "CustomGame", "StartControls", "UpgradeStatus"})
            EXPECT_FALSE(Overlap(panel, rectOf(other))) << other << " at width " << size.x;
    }
    Review("main-group");
    Shot("main-group-tall", {1024, 768});
    Shot("main-group-wide", {2340, 1080});
}

TEST_F(MainScreenTest, AMemberTogglesReadinessAndLosesItOnEveryReturn) {
    StartOnline();
    lobby.FormGroup({ScriptedLobby::kOnlineFriend, ScriptedLobby::kAccountId});
    // Each press flips the state, so the control to press next alternates. Three presses send
    // three requests and end on NotReady.
    for (const std::string control : {"Ready", "NotReady", "Ready"}) {
        ASSERT_EQ(StartControl(), control);
        ui.Press("StartControls/" + control);
    }
    EXPECT_EQ(StartControl(), "NotReady");
    ExpectTextsFit();

    // Called directly, because a member is shown no Start button to press. The count stays at the
    // three toggles, so the call sends no group action.
    Main().OnPressStartBtn();
    Settle();
    EXPECT_EQ(lobby.Count<Cl2Rc_GroupAction>(), 3);
    ComeBack();
    EXPECT_EQ(StartControl(), "Ready");
}

TEST_F(MainScreenTest, QuestionsWaitTheirTurnAndAreAnsweredOnce) {
    // Hooked in before StartOnline, so that both questions go out during the sign-in and the
    // second has to queue behind the first.
    lobby.On<Login>([this](const auto&, auto&) {
        lobby.Send(Rc2Cl_QuestionTask("a", "Do you like the new island?"));
        lobby.Send(Rc2Cl_QuestionTask("b", "<color=red>Second</color>"));
    });
    StartOnline();
    ASSERT_TRUE(WaitFor("QuestionDialog"));
    Review("question");
    // Arrives while the first question is still open and must go to the end of the queue without
    // replacing it.
    lobby.Send(Rc2Cl_QuestionTask("c", "Third"));
    Settle();

    for (const auto& [text, button] :
         {std::pair("Do you like the new island?", "Yes"), {"<color=red>Second</color>", "No"}, {"Third", "Yes"}}) {
        EXPECT_EQ(ui.TextOf("QuestionDialog/Message"), text);
        ui.Press(std::string("QuestionDialog/") + button);
    }
    EXPECT_FALSE(ui.Shows("QuestionDialog"));
    Settle();
    // Writes each answer as its guid with + for yes or - for no. One string thus checks order,
    // result and number: a question answered twice would lengthen it.
    std::string answers;
    for (const auto& answer : lobby.Requests<Cl2Rc_ServerQuestionResult>())
        answers += answer.m_guid.value() + (answer.m_result ? "+" : "-");
    EXPECT_EQ(answers, "a+b-c+");
}

TEST_F(MainScreenTest, EachVisitIsCountedAndClaimsAnEarnedAdRewardOnce) {
    Preferences& preferences = Preferences::Instance();
    preferences.SetInt("sound_volume", 72);
    StartOnline();
    EXPECT_EQ(preferences.GetInt("sound_volume"), 72);
    preferences.SetInt("sound_volume", 73);
    ComeBack();
    ComeBack();
    Settle();
    // The count covers all three visits, the one at 72 and the two at 73, so a claim repeated on
    // the last visit would make it 2.
    ASSERT_EQ(lobby.Count<Cl2Rc_GetReward>(), 1);
    EXPECT_EQ(lobby.Last<Cl2Rc_GetReward>().m_token, lobby.account.token);
    // StartOnline and two calls of ComeBack make three visits.
    EXPECT_EQ(preferences.GetInt("rateus2"), 3);
}

TEST_F(MainScreenTest, TheStartAdNeedsItsRemoteSwitch) {
    ads->ready = {"video"};
    StartOnline();
    // Leaves time for an ad that starts with a delay, so that the empty list really means none was
    // shown.
    Advance(1);
    EXPECT_TRUE(ads->shown.empty());
    RemoteSettings::Instance().Set("AdsShowOnStart", true);
    ComeBack();
    Advance(1);
    EXPECT_EQ(ads->shown.size(), 1u);
}

TEST_F(MainScreenTest, TheExchangeClosesOnlyWhenThePackWasBought) {
    // 650 is exactly the price of Pack7500, so that pack is payable, Pack25000 is not, and the
    // purchase leaves 0.
    lobby.account.money = 650;
    StartOnline();
    ui.Press("Header/Exchange");
    Review("exchange");
    // Kept to check at the end that opening the exchange again shows the same object and does not
    // build a second one.
    const SceneObject* dialog = ui.Find("ExchangeDialog");
    const auto payable = [&](std::string_view pack) {
        return ui.Find(fmt::format("{}/Buy", pack))->Get<Button>()->IsInteractable();
    };
    EXPECT_TRUE(payable("Pack7500"));
    EXPECT_FALSE(payable("Pack25000"));
    ui.Press("Pack25000/Buy");
    Settle();
    EXPECT_EQ(lobby.Count<Cl2Sv_BuyGolds>(), 0);

    // Only the lobby's side loses its money. The client still believes in 650 and lets the button
    // be pressed, so the refusal has to come from the lobby and must leave the dialog open.
    lobby.account.money = 0;
    ui.Press("Pack7500/Buy");
    Settle();
    EXPECT_TRUE(ui.Shows("ExchangeDialog"));
    EXPECT_EQ(LobbyClient().Golds(), 25000);

    lobby.account.money = 650;
    ui.Press("Pack7500/Buy");
    Settle();
    EXPECT_FALSE(ui.Shows("ExchangeDialog"));
    // The header shows the new total followed by the change: 25000 + 7500 = 32500.
    EXPECT_EQ(ui.TextOf("Header/Golds"), "32500 +7500");
    EXPECT_EQ(ui.TextOf("Header/Money"), "0 -650");
    EXPECT_THAT(analytics->events.back(), testing::StartsWith("BuyGold count=7500 user_level='"));
    ui.Press("Header/Exchange");
    Step();
    EXPECT_EQ(ui.Find("ExchangeDialog"), dialog);
    EXPECT_FALSE(payable("Pack7500"));
}

} // namespace
} // namespace qv
