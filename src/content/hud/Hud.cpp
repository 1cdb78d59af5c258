/*
 * Builds the battle display as one screen of nested nodes and connects its parts to `BattleUi` and
 * the rules. `BuildLayers` creates the layers and returns the empty places in a `HudPlaces`;
 * `BuildHud` then passes those to the code for maps, scores and chat. The helpers add nodes below
 * a parent and either store handles in the component they are given or return a root for the
 * caller to store. The order of calls matters twice over: siblings made later lie in front, and
 * some steps use fields or sticks that an earlier step made.
 */
#include "content/hud/Hud.h"

#include "content/hud/HudControls.h"
#include "content/hud/HudWeapons.h"
#include "content/hud/ResultDialogs.h"
#include "content/hud/chat/BattleChat.h"
#include "content/hud/minimap/Maps.h"
#include "content/hud/scores/Scores.h"
#include "content/screens/common/Localized.h"
#include "content/screens/common/Options.h"
#include "content/screens/common/Translated.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Painter.h"
#include "gameplay/battle/Game.h"
#include "gameplay/rules/Modes.h"
#include "platform/audio/SoundSource.h"
#include "rendering/effects/BlurBackground.h"
#include "ui/battle/controls/DragControls.h"
#include "ui/battle/hud/BattleMenu.h"
#include "ui/battle/hud/MessageBox.h"
#include "ui/battle/hud/RespTimeDlg.h"
#include "ui/battle/hud/RespawnTrigger.h"
#include "ui/battle/result/GroupDeathUI.h"

namespace qv::content {
namespace {

using UI::Battle::BattleUi;

constexpr float kHudMargin = 16;
// Also the width of the counters' row and part of the offsets of that row and the kill feed, so
// they follow when the minimap is resized.
constexpr float kMinimapSize = 176;
// Shared by the timer and the team scores, which lie side by side at the same distance from the
// top.
constexpr float kTopBarHeight = 48;

/// Stands for the number.
Ui<Label> AddCounter(const UiNode& row, std::string name, Glyph glyph, std::string_view first) {
    // Sets no width: `Flex` leaves that to the row, so both counters fit whatever width the row
    // has.
    const auto plate = row.Card(std::move(name), theme::kGlass, 10).Height(38).Flex();
    plate.Icon("Icon", glyph, 22).At(Anchor::Left, {10, 0});
    // The icon ends at 10 + 22 = 32, so an inset of 36 keeps the centred figure 4 clear of it.
    return plate.Text("Count", first, TextStyle::Heading).Fill({36, 0, 6, 0}).Align(Anchor::Centre);
}

void AddMatchState(const UiNode& parent, BattleUi& hud) {
    // The minimap ends at 16 + 176 = 192 from the top and this row starts at 176 + 24 = 200, which
    // leaves a gap of 8.
    const auto row =
        parent.Row("Counters", 6).At(Anchor::TopRight, {kHudMargin, kMinimapSize + 24}, {kMinimapSize, 38});
    // A dash, not a zero, stands here until the first count arrives, since zero alive would be a
    // wrong statement. Zero kills is a true start.
    hud.m_aliveCount = AddCounter(row, "Alive", Glyph::Person, "-");
    hud.m_killsCount = AddCounter(row, "Kills", Glyph::Skull, "0");

    // The plate is the label's own object, so that the two are shown and hidden together.
    const auto plate = parent.Card("Timer", theme::kGlass, 10);
    // 108 wide, so it keeps 6 free on either side within the middle 120 that the team scores leave
    // to it.
    hud.m_roundTime = UiNode::Becoming(plate.Object())
                          .Text({}, {}, TextStyle::Title)
                          .FontSize(28)
                          .At(Anchor::Top, {0, kHudMargin}, {108, kTopBarHeight})
                          .Align(Anchor::Centre)
                          .Hidden();
}

void AddPlacesInGame(const UiNode& parent, HudPlaces& places) {
    // The whole minimap is one bare button, and its inside becomes the place for the picture.
    // `places.battleUi` must be set before this call, because the handler is bound to it here.
    const auto mapButton = parent.Button("Minimap", {}, Look::Bare)
                               .At(Anchor::TopRight, vec2(kHudMargin), vec2(kMinimapSize))
                               .OnClick(places.battleUi.Get(), &BattleUi::OnPressShowMap);
    places.minimap = mapButton.Inside();
    // The offset is 176 + 32 = 208 from the right edge. The minimap's left edge is at 192, so 16
    // stay free between the two.
    places.killFeed = parent.Group("Kill feed").At(Anchor::TopRight, {kMinimapSize + 2 * kHudMargin, 76}, {340, 150});
    places.teamScores = parent.Group("Team scores").At(Anchor::Top, {0, kHudMargin}, {560, kTopBarHeight});
    // The scores end at 16 + 48 = 64, so this row starts 8 below them.
    places.capturePoints = parent.Row("Capture points").At(Anchor::Top, {0, 72}, {280, 64}).Align(Anchor::Centre);
}

// These hang on the screen and not on the "In game" group, so hiding that group leaves them in
// view.
void AddLastingPlaces(const UiNode& screen, HudPlaces& places) {
    constexpr float kButton = theme::kControlHeight;
    screen.IconButton("Menu", Glyph::Menu, Look::Glass)
        .At(Anchor::TopLeft, vec2(kHudMargin))
        .OnClick(places.battleUi.Get(), &BattleUi::OnShowBattleMenu);
    // Starts one gap to the right of the menu button. The width allows a gap after each of three
    // buttons, the last included.
    places.buttons = screen.Row("Buttons").At(Anchor::TopLeft, {kHudMargin + kButton + theme::kGap, kHudMargin},
                                              {3 * (kButton + theme::kGap), kButton});
    places.popUps = screen.Group("Pop-ups").At(Anchor::TopLeft, {kHudMargin, 84}, {400, 170});
    const auto ping = screen.Card("Ping", theme::kGlass, 8).At(Anchor::BottomLeft, {kHudMargin, 8}, {160, 22});
    places.battleUi->m_textPing =
        ping.Text("Figures", {}, TextStyle::Caption).FontSize(14).Tint(kWhite).Fill().Align(Anchor::Centre);
}

/// Counts down to the respawn, in the modes that have one.
void AddRespawnNotice(const UiNode& parent, const GameRules& rules) {
    // The strip and its background have a height but no width here, and the background is hidden
    // as well. `MessageBox` receives the background and the row of messages as handles.
    const Ui<> strip = parent.Group("Notices").At(Anchor::Centre, {0, 130}, {0, 116});
    auto& box = strip.Add<UI::MessageBox>();
    box.m_bg = strip.Card("Background", theme::kPanel, 16).Size(0, 116).Hidden();
    const auto messages = strip.Row("Messages", 0).Align(Anchor::Centre);
    box.m_messages = messages;

    const Ui<> notice = messages.Group("Respawn").Size(UI::MessageBox::kMessageWidth, 100).Hidden();
    Localized(notice.Text("Title", "INGAME.RESPAWN", TextStyle::Strong)).Top(30, {-20, 0}).Align(Anchor::Centre);
    auto& countdown = notice.Add<UI::RespTimeDlg>();
    countdown.m_text =
        notice.Text("Count", {}, TextStyle::Display).Bottom(72).Align(Anchor::Centre).Tint(theme::kAccent);
    // The trigger sits on the strip, which stays active, while the countdown it refers to sits on
    // the notice, which starts hidden.
    auto& trigger = strip.Add<UI::RespawnTrigger>();
    trigger.m_countdown = countdown;
    trigger.m_rules = rules;
}

Ui<Image> AddBaseGauge(const UiNode& parent, std::string name, Anchor side, Color color) {
    // Any side but `Left` is laid out as the right one.
    const bool left = side == Anchor::Left;
    const auto plate = parent.Card(std::move(name), theme::kGlass, 10).At(side, {}, {220, 40});
    plate.Icon("Icon", Glyph::Flag, 24).At(side, {10, 0}).Tint(color);
    // The wide inset goes on the icon's side: the icon ends at 10 + 24 = 34, and 42 leaves 8 more.
    // On the left this makes {42, 10, 10, 10}, a bar of 168 by 20 in the plate of 220 by 40; the
    // right side is its mirror image.
    const auto gauge = plate.Bar("Gauge", kWhite).Fill({left ? 42.0f : 10.0f, 10, left ? 10.0f : 42.0f, 10});
    // The colour is in the sprite, because the rules tint the gauge when they sound the alarm.
    gauge->SetSprite(Paint({16, 16}, [color](Painter& p) { p.Ink(color).Box({0, 0}, {16, 16}, 6); }, 7));
    // Each gauge is anchored at its icon, so as it empties its end moves away from the timer in
    // the middle.
    gauge->fillFrom = left ? Image::FillFrom::Left : Image::FillFrom::Right;
    return gauge;
}

// Expects the team scores' place as parent: two plates of 220 at the ends of its 560 leave the
// middle 120 to the timer.
void AddBaseGauges(const UiNode& parent, Rules::DestroyBase& rules) {
    rules.m_blueFlagHpView = AddBaseGauge(parent, "Own base", Anchor::Left, Color::Hex(0x8FD0FF));
    rules.m_redFlagHpView = AddBaseGauge(parent, "Enemy base", Anchor::Right, theme::kEnemy);
    rules.m_audioBaseAttaked = parent.Add<SoundSource>(GetSound(SoundId::Alarm));
}

Ui<> AddSpectating(const UiNode& screen) {
    const auto bar = screen.Panel("Spectating").At(Anchor::Bottom, {0, 32}, {440, 84}).Hidden();
    auto& view = bar.Add<GroupDeathUI>();
    const vec2 buttonSize{84, 60};
    bar.IconButton("Previous", Glyph::Back, Look::Secondary)
        .At(Anchor::Left, {12, 0}, buttonSize)
        .OnClick(&view, &GroupDeathUI::OnPrevPlayer_Click);
    bar.IconButton("Next", Glyph::Next, Look::Secondary)
        .At(Anchor::Right, {12, 0}, buttonSize)
        .OnClick(&view, &GroupDeathUI::OnNextPlayer_Click);
    // The buttons reach 12 + 84 = 96 in from each end, so the caption keeps 4 clear of them.
    const auto caption = bar.Row("Caption").Fill({100, 0}).Align(Anchor::Centre);
    caption.Icon("Icon", Glyph::Eye).Tint(theme::kFriend);
    Localized(caption.Text("Title", "INGAME.FRIEND", TextStyle::Heading)).AutoWidth();
    return bar;
}

Ui<> AddBattleMenu(const UiNode& screen, const UiNode& inGame) {
    using UI::BattleMenuDlg;
    const UiDialog dialog = screen.Dialog("Battle menu", "BATTLE.MENU", {460, 420});
    Translated(dialog.title);
    auto& menu = dialog.root.Hidden().Add<BattleMenuDlg>();
    menu.m_optionsDlgPref = OptionsTemplate();
    menu.m_owner = screen.Object();
    // The cross does the same as "Resume" below: both call `OnPressOk`.
    dialog.close.OnClick(&menu, &BattleMenuDlg::OnPressOk);

    const auto column = dialog.body.Fill(UiDialog::kWithoutButtons).Column("Choices", 14).Padding(4);
    // Returns the button without a handler or a text lookup, because the choices differ in both:
    // some go through `Localized`, one through `Translated`.
    const auto addChoice = [&](std::string name, Glyph glyph, std::string_view text, Look look) {
        return column.Button(std::move(name), glyph, text, look).Height(64);
    };
    Localized(addChoice("Resume", Glyph::Play, "BUTTON.CONTINUE", Look::Primary))
        .OnClick(&menu, &BattleMenuDlg::OnPressOk);
    Localized(addChoice("Options", Glyph::Gear, "BUTTON.OPTIONS", Look::Secondary))
        .OnClick(&menu, &BattleMenuDlg::OnShowOptionsDlg);
    // This button gets two handlers: `OnPressOk` from the menu, and the one that `AddStickEditing`
    // adds to start the editing. The editing bar goes into the "In game" group, next to the sticks
    // that it concerns.
    const auto sticks = Translated(addChoice("Edit sticks", Glyph::Gamepad, "BATTLE.MOVE_STICKS", Look::Secondary));
    AddStickEditing(inGame, inGame, sticks.OnClick(&menu, &BattleMenuDlg::OnPressOk));
    Localized(addChoice("Leave", Glyph::Exit, "INGAME.EXIT_BATTLE", Look::Danger))
        .OnClick(&menu, &BattleMenuDlg::OnPressExitGame);
    return dialog.root;
}

Ui<> AddConnectionLost(const UiNode& screen, BattleUi& hud) {
    // Nothing moves any more, so a still of the battle will do behind it.
    const auto backdrop = screen.Block("Last picture", kWhite).Hidden();
    // The dialog is a child of the backdrop, so showing or hiding the returned backdrop does the
    // same for both.
    const UiDialog dialog = backdrop.Dialog("Connection lost", "BATTLE.CONNECTION_LOST", {600, 340});
    backdrop.Add<Utils::BlurBackground>().m_childrens = dialog.root;
    Translated(dialog.title);
    // Without the cross, "Leave" is the one button this dialog offers.
    dialog.close.Hidden();
    dialog.body.Icon("Icon", Glyph::Signal, 72).At(Anchor::Left, {16, 0}).Tint(theme::kDanger);
    Localized(dialog.body.Text("Message", "START_SCREEN.ERROR.WIFI")).FontSize(24).Wrapped().Fill({112, 0, 0, 0});
    Localized(dialog.buttons.Button("Leave", "INGAME.EXIT_BATTLE", Look::Primary))
        .Height(64)
        .OnClick(&hud, &BattleUi::OnPressGameExit);
    return backdrop;
}

/// From the back to the front.
HudPlaces BuildLayers(const GameRules& rules) {
    const Ui<> screen = MakeScreen("Hud");
    auto& hud = screen.Add<BattleUi>();
    HudPlaces places;
    // Must come before `AddPlacesInGame` and `AddLastingPlaces`, which both go through this
    // handle.
    places.battleUi = hud;
    // Made first so that it lies behind the controls and gets just the touches that they let
    // through.
    screen.TouchArea("Look").Add<Utils::TouchCameraController>();
    places.labels = screen.Group("Labels");

    const Ui<> inGame = screen.Group("In game");
    hud.m_inGameGui = inGame;
    AddSights(inGame, hud);
    AddDamageSigns(inGame, hud);
    AddBattleControls(inGame, hud);
    // `AddBattleControls` has just set this field; dereferencing it any earlier would find no
    // object. The weapon bar and the pick-ups go below it so that they are hidden together with
    // the ground controls.
    const Ui<> ground(*hud.m_gameControlls);
    AddWeaponBar(ground);
    AddPickUps(ground);
    AddMatchState(inGame, hud);
    AddPlacesInGame(inGame, places);
    AddRespawnNotice(inGame, rules);

    AddLastingPlaces(screen, places);
    // On the screen itself, so it can be shown while the "In game" group is hidden.
    hud.m_groupDeathUI = AddSpectating(screen);
    places.windows = screen.Group("Windows");
    // Has to follow `AddBattleControls`: the stick editing collects the sticks that exist below
    // `inGame` at this moment. It also follows the windows, so the menu covers them.
    hud.m_battleMenu = AddBattleMenu(screen, inGame);
    hud.m_connectionLostDlg = AddConnectionLost(screen, hud);
    hud.m_finalDlgPref = ResultDialogTemplate();
    return places;
}

} // namespace

void BuildHud(GameRules& rules) {
    const HudPlaces places = BuildLayers(rules);
    // The two fields are set before the rules are passed on to the maps and scores.
    rules.m_canvas = places.battleUi;
    rules.m_lablesRoot = places.labels;
    AddMaps(places, rules);
    AddScores(places, rules);
    AddBattleChat(places);
    // The cast gives null for rules of another kind, and those modes get no gauges.
    if (auto* bases = dynamic_cast<Rules::DestroyBase*>(&rules))
        AddBaseGauges(places.teamScores, *bases);
}

} // namespace qv::content
