/*
 * Builds the lobby scene: a canvas with four stacked layers, the 3D stage behind it and the
 * SelectCharacterScreen component that receives the clicks. BuildMainScene fills a local
 * MainScreen with handles and passes it from builder to builder, while the helpers write the
 * controls they make into that struct or into the component's fields. The order counts: component
 * and layers come first, then the main page, whose menu, bars and tray are empty containers
 * offered to the builders called after it. The code places controls, hides some of them and binds
 * handlers; it holds no lobby logic itself.
 */
#include "content/screens/main/MainScreen.h"

#include "content/hud/ResultDialogs.h"
#include "content/models/ModelMesh.h"
#include "content/screens/common/Localized.h"
#include "content/screens/common/Options.h"
#include "content/screens/common/ScreenParts.h"
#include "content/screens/common/Translated.h"
#include "content/screens/garage/GaragePages.h"
#include "content/screens/main/MainDialogs.h"
#include "content/screens/main/MainStage.h"
#include "content/screens/matchmaking/CustomGames.h"
#include "content/screens/social/SocialPages.h"
#include "ui/lobby/common/AccountViews.h"
#include "ui/lobby/common/AnimatedControls.h"
#include "ui/lobby/common/UiAnim.h"

namespace qv::content {
namespace {

using theme::kGap;
using theme::kHeaderHeight;
using theme::kMargin;

constexpr float kMenuWidth = 264;
constexpr float kProfileWidth = 304;
// Four buttons of 72 with the three gaps between them. The tray's left inset is worked out from
// this, so a fifth button needs a larger value here.
constexpr float kSocialBarWidth = 4 * 72 + 3 * kGap;
constexpr float kStartWidth = 340;
constexpr float kStartHeight = 116;
constexpr float kBelowHeader = kHeaderHeight + 16;

void AddProfileButton(MainScreen& main, const UiNode& header) {
    main.profile = header.Button("Profile", "", Look::Card).At(Anchor::Left, {kMargin, 0}, {kProfileWidth, 60});
    main.profile.Card("Portrait", theme::kBlue, 10).At(Anchor::Left, {6, 0}, {48, 48}).Icon("Icon", Glyph::Person);
    // The text starts at 66 to clear the portrait, which ends at 6 + 48 = 54, and stops 48 short
    // of the right edge to leave room for the crown.
    main.screen->m_playerName = main.profile.Text("PlayerName", {}, TextStyle::Heading).Fill({66, 0, 48, 0});
    main.profile.Add<UI::ShowIfVip>().m_object =
        main.profile.Icon("Vip", Glyph::Crown).At(Anchor::Right, {12, 0}).Tint(theme::kGold);
}

void AddMainHeader(MainScreen& main) {
    const auto header = main.mainPage.TouchArea("Header").Top(kHeaderHeight).Tint(theme::kPanel);
    header.Block("Edge", theme::kLine).Bottom(2);
    main.screen->m_header = header;
    AddProfileButton(main, header);
    // Sits beside the profile button, 4 units past its right edge, so the two press areas do not
    // overlap.
    header.IconButton("EditName", Glyph::Edit, Look::Bare)
        .At(Anchor::Left, {kMargin + kProfileWidth + 4, 0})
        .OnClick(main.screen.Get(), &SelectCharacterScreen::OnOpenChangeNameDlg);

    // The controls in this corner use main.screen and main.dialogs at once, so both handles have
    // to be set before the header is built.
    const auto corner = header.Row("Corner").Right(720, {kMargin, 0}).Align(Anchor::Right);
    main.AddWallet(corner);
    corner.Group("Gap").Width(kGap);
    AddLanguageButton(corner, main.dialogs);
    corner.IconButton("Options", Glyph::Gear).OnClick(main.screen.Get(), &SelectCharacterScreen::OnShowOptionsDlg);
}

/// A streak of light that crosses the button now and then.
void AddGleam(const UiNode& button) {
    const auto window = button.Clip("Gleam").Fill({8, 0});
    const auto streak = window.Block("Streak", kWhite.WithAlpha(0.25f)).At(Anchor::Left, {-90, 0}, {36, 200});
    streak.Object().SetLocalEuler({0, 0, -20});
    auto& blink = window.Add<Utils::UiAnim::AnimBlink>();
    blink.m_blink = streak;
    blink.m_delay = 2.5f;
    // From -90 the streak travels 340 + 180 = 520 units to 430, well past the window, which is 340
    // - 16 = 324 wide. The distance is multiplied by the canvas scale here, unlike the layout
    // numbers above.
    blink.m_dist = (kStartWidth + 180) * Canvas::Scale();
    // Derived from the distance, so the ratio of the two stays the same at every canvas scale.
    blink.m_speed = blink.m_dist * 1.4f;
    blink.m_playOnStart = true;
}

// The waiting card and the three buttons fill the same rectangle, so no more than one should be
// visible at a time. Start is the one shown at first; the others begin hidden, and the screen
// component gets handles to all four.
void AddStartControls(const MainScreen& main) {
    SelectCharacterScreen* screen = main.screen.Get();
    const auto place =
        main.mainPage.Group("StartControls").At(Anchor::BottomRight, vec2(kMargin), {kStartWidth, kStartHeight});
    const auto waiting = place.Card("WaitingForGroup", theme::kPanel).Fill().Hidden();
    screen->m_waitingForGroup = waiting;
    waiting.Icon("Icon", Glyph::Friends, 40).At(Anchor::Left, {24, 0}).Tint(theme::kMutedText);
    Localized(waiting.Text("Wait", "LABLE.WAIT", TextStyle::Heading)).Fill({84, 0, 12, 0});

    const auto addControl = [&](std::string name, std::string_view key, Look look) {
        return Localized(place.Button<UI::ButtonContentAnimator>(std::move(name), key, look)).Fill().FontSize(44);
    };
    const auto start = addControl("Start", "BUTTON.START_GAME", Look::Primary).FontSize(52);
    start.Find<Label>().SetWeight(FontWeight::Black);
    AddGleam(start);
    screen->m_startBtn = start.OnClick(screen, &SelectCharacterScreen::OnPressStartBtn);

    const auto ready = addControl("Ready", "BUTTON.READY", Look::Positive);
    const auto signal = ready.Shape("Signal", theme::RoundedOutline(12, 1), kWhite.WithAlpha(0.7f)).Fill(6);
    signal.Add<UI::AnimateBtn>().m_animSprite = theme::RoundedOutline(12, 4);
    // Ready and NotReady share one handler and neither binding tells it which was pressed, so the
    // handler has to go by the current state.
    screen->m_readyBtn = ready.OnClick(screen, &SelectCharacterScreen::OnPressStartReady).Hidden();
    screen->m_notReadyBtn = addControl("NotReady", "BUTTON.NOT_READY", Look::Danger)
                                .OnClick(screen, &SelectCharacterScreen::OnPressStartReady)
                                .Hidden();
}

void AddMainPage(MainScreen& main) {
    const Ui<>& page = main.mainPage;
    // Counted up from the bottom edge: start controls, then the custom game button, then the
    // sidebar. A change of kStartHeight moves everything above it along.
    constexpr float kAboveStart = kMargin + kStartHeight + kGap;
    constexpr float kAboveCustomGame = kAboveStart + theme::kControlHeight + kGap;
    // Both ends of the span lie on the vertical centre line, at 24% and 76% of the page's height;
    // the inset of -100 on each side widens it to 200 units. This is the press area over the
    // character.
    page.Button("Character", "", Look::Bare)
        .Span({0.5f, 0.24f}, {0.5f, 0.76f}, {-100, 0})
        .OnClick(main.screen.Get(), &SelectCharacterScreen::OnPressGarage);
    main.menu = page.Column("Menu").Left(kMenuWidth, {kMargin, kBelowHeader, 0, kMargin + 72 + kGap});
    main.socialBar = page.Row("SocialBar").At(Anchor::BottomLeft, vec2(kMargin), {kSocialBarWidth, 72});
    main.sidebar = page.Column("Sidebar").Right(kStartWidth, {0, kBelowHeader, kMargin, kAboveCustomGame});
    main.tray = page.Row("Tray")
                    .Bottom(100, {kMargin + kSocialBarWidth + kGap, 0, kMargin + kStartWidth + kGap, kMargin})
                    .Align(Anchor::Bottom);
    Translated(page.Button("CustomGame", Glyph::Map, "MAIN.CUSTOM_GAME"))
        .At(Anchor::BottomRight, {kMargin, kAboveStart}, {kStartWidth, theme::kControlHeight})
        .OnClick(main.screen.Get(), &SelectCharacterScreen::OnPressOpenCustomGameDlg);
    AddStartControls(main);
    AddMainHeader(main);
}

} // namespace

// Works only once AddMainPage has set the menu column.
Ui<Button> MainScreen::MenuButton(std::string name, Glyph glyph, std::string_view text) const {
    return menu.Button(std::move(name), glyph, text).Height(68).FontSize(26);
}

void MainScreen::AddWallet(const UiNode& row) const {
    AddBalance(row, Currency::Money);
    AddBalance(row, Currency::Gold);
    row.IconButton("Exchange", Glyph::Plus, Look::Positive)
        .OnClick(screen.Get(), &SelectCharacterScreen::OnPressShowBuyGoldsDlg);
}

void BuildMainScene() {
    const Ui<> canvas = MakeScreen("MainScreen");
    auto& screen = canvas.Add<SelectCharacterScreen>();
    // A local bundle of handles that is gone when this function returns; a page that needs one
    // later must copy the handle, not keep a reference to the struct.
    MainScreen main;
    main.screen = screen;
    main.stage = BuildMainStage();
    main.mainPage = canvas.Group("MainPage");
    main.pages = canvas.Group("Pages");
    main.dialogs = canvas.Group("Dialogs");
    main.popups = canvas.Group("Popups");

    screen.m_mainPage = main.mainPage;
    screen.m_tankPivot = main.stage.stand->AddChild("TankPivot");
    screen.m_sceneMaterial = ModelMaterial();
    screen.m_optionsDlgPref = OptionsTemplate();
    screen.m_buyGoldsDlgPref = ExchangeTemplate();
    AddMainPage(main);
    screen.m_customGameDlg = AddCustomGameDialog(main.dialogs, {&screen, &SelectCharacterScreen::ShowADSInternal});
    AddGaragePages(main);
    AddSocialPages(main);
    AddRewardPanel(main.popups);
    screen.m_serverQuestionDlg = AddServerQuestionDialog(main.popups);
}

} // namespace qv::content
