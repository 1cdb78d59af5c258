/*
 * Builds the arsenal page: part buttons on the left, ratings and the upgrade panel on the right,
 * plus a small upgrade status in the sidebar. The widgets are stored in the fields of ArsenalView,
 * TankRoleParamsView and UpgradeInfoView, which drive them from then on. A part's button calls its
 * own ArsenalView method, while the two UpgradeInfoView instances take the presses that start or
 * finish an upgrade. The main screen's fields are read while building, so they have to be set
 * before AddArsenalPage runs.
 */
#include "content/screens/garage/GarageParts.h"
#include "ui/lobby/garage/ArsenalView.h"
#include "ui/lobby/garage/UpgradeInfoView.h"
#include "ui/lobby/main/BuyCoinsDlg.h"

namespace qv::content {
namespace {

struct PartEntry {
    EUpgradeType type;
    const char* name;
    const char* textKey;
    Glyph glyph;
    // The handler takes no argument, so each part needs a method of its own, and the table picks
    // it.
    void (ArsenalView::*select)();
};

constexpr PartEntry kPartEntries[] = {
    {EUpgradeType::eTOWER, "Tower", "UPGRADE_NAME_eTOWER", Glyph::Crosshair, &ArsenalView::OnPressSelectTower},
    {EUpgradeType::eCANNON, "Cannon", "UPGRADE_NAME_eCANNON", Glyph::Gun, &ArsenalView::OnPressSelectCannon},
    {EUpgradeType::eARMOR, "Armor", "UPGRADE_NAME_eARMOR", Glyph::Shield, &ArsenalView::OnPressSelectArmor},
    {EUpgradeType::eTRACK, "Track", "UPGRADE_NAME_eTRACK", Glyph::Sprint, &ArsenalView::OnPressSelectTrack},
    {EUpgradeType::eENGINE, "Engine", "UPGRADE_NAME_eENGINE", Glyph::Bolt, &ArsenalView::OnPressSelectEngine}};

void AddPartButton(const UiNode& column, ArsenalView& arsenal, const PartEntry& part) {
    const auto button = column.Button(part.name, "", Look::Card).Height(92).Tint(theme::kPanel);
    button.OnClick(&arsenal, part.select);
    button.Card("Picture", theme::kSlate, 9).Left(72, 10).Icon("Icon", part.glyph, 44);
    // The insets keep the name clear of its neighbours: the picture ends at 10 + 72 = 82, which
    // leaves a gap of 16, and the level takes 56 + 16 = 72 on the right.
    Localized(button.Text("Name", part.textKey, TextStyle::Heading)).Fill({98, 0, 72, 0});
    auto& view = button.Add<UpgradeSelectView>();
    // Taken from the arsenal, so AddArsenalPage must set m_root there before it adds the buttons.
    view.m_root = arsenal.m_root;
    view.m_eType = part.type;
    view.m_levelsCount =
        button.Text("Level", {}, TextStyle::Heading).Right(56, 16).Align(Anchor::Right).Tint(theme::kGold);
    view.m_selection = AddChosenFrame(button);
    arsenal.m_arUpgradesView.emplace_back(view);
}

TankRoleParamsView::Bar AddRatingBar(const UiNode& column, std::string name, std::string_view textKey) {
    TankRoleParamsView::Bar bar;
    const auto line = column.Group(std::move(name)).Height(56);
    bar.line = line;
    const auto texts = line.Row("Texts", 8).Top(32);
    Localized(texts.Text("Caption", textKey)).Tint(theme::kMutedText).Flex();
    bar.valueAdd = texts.Text("Change", {}, TextStyle::Strong).AutoWidth();
    bar.value = texts.Text("Value", {}, TextStyle::Heading).AutoWidth();

    const auto track = line.Card("Track", theme::kCard, 8).Bottom(18, {0, 2});
    // The three fills lie on top of one another in the order they are added. This one is lowest
    // and shows only where it is longer than the main fill: at 0.7 under a fill of 0.5, the
    // stretch from 0.5 to 0.7 appears in the danger colour.
    bar.fillAdd = track.Card("Loss", theme::kDanger, 6).Fill(2);
    bar.fill = track.Card("Fill", theme::kAccent, 6).Fill(2);
    // In the track's colour, it only dims the end of the fill that is not there yet.
    bar.fillSub = track.Card("Gain", theme::kCard.WithAlpha(0.55f), 6).Fill(2);
    // The amount counts from the right end of the track. With the main fill at 0.7, an amount of
    // 0.5 here dims the stretch from 0.5 to 0.7, and the rest lies unseen on bare track of the
    // same colour.
    bar.fillSub->fillFrom = Image::FillFrom::Right;
    return bar;
}

TankRoleParamsView& AddRatings(const UiNode& column) {
    // The height follows from the bars: four of 56 and three gaps of 10 make 254, within the 260
    // that the insets of 16 leave. A fifth bar needs a taller panel.
    const auto panel = column.Panel("Ratings").Height(292);
    auto& view = panel.Add<TankRoleParamsView>();
    const auto bars = panel.Column("Bars", 10).Fill({20, 16});
    view.m_rpHp = AddRatingBar(bars, "Hardness", "ROLE_PARAM.HARDNESS");
    view.m_rpDamage = AddRatingBar(bars, "Damage", "ROLE_PARAM.DAMAGE");
    view.m_rpSpeed = AddRatingBar(bars, "Speed", "ROLE_PARAM.SPEED");
    view.m_rpAttackSpeed = AddRatingBar(bars, "AttackSpeed", "ROLE_PARAM.ATTACK_SPEED");
    // Stands outside the panel, to its left: 120 wide and moved by 132, it leaves a gap of 12.
    const auto bonus = panel.Card("Bonus", theme::kPanel, 24).At(Anchor::TopLeft, {-132, 0}, {120, 48});
    view.m_bonusX = bonus.Price("Multiplier", Currency::Gold).Fill();
    view.m_bonusView = bonus;
    return view;
}

UpgradeInfoView& AddUpgradeView(const MainScreen& main, const UiNode& root) {
    auto& view = root.Add<UpgradeInfoView>();
    view.m_root = main.screen;
    view.m_buyMoneyDlgPref = main.screen->m_buyGoldsDlgPref;
    return view;
}

/// The clock's icon and the bar are children of the time, to come and go with it.
void AddCountdown(const UiNode& place, UpgradeInfoView& view) {
    // The insets reserve 34 on the left for the clock and 20 below for the bar. Both are placed
    // with negative offsets to reach back into that space, so these numbers have to change
    // together.
    const auto time = place.Text("Time", {}, TextStyle::Heading).Fill({34, 0, 0, 20});
    time.Icon("Clock", Glyph::Clock, 26).At(Anchor::Left, {-34, 0}).Tint(theme::kMutedText);
    view.m_upgradeProgress = time.Bar("Progress", theme::kGood).Bottom(16, {-34, 0, 0, -20});
    view.m_time = time;
}

/// Returns the price's label.
Ui<Label> CaptionWithPrice(const Ui<Button>& button, std::string_view caption, Currency currency) {
    // The right inset of 140 makes room for the price, which takes 124 and a margin of 14.
    Translated(button.Text("Caption", caption, TextStyle::Heading)).Fill({20, 0, 140, 0}).Shadowed();
    return button.Price("Price", currency).Right(124, {14, 0}).Align(Anchor::Right);
}

UpgradeInfoView& AddUpgradePanel(const MainScreen& main, const UiNode& column) {
    const auto panel = column.Panel("Upgrade").Height(232);
    UpgradeInfoView& view = AddUpgradeView(main, panel);
    panel.Icon("Icon", Glyph::Upgrade, 36).At(Anchor::TopRight, {20, 16}).Tint(theme::kAccent);
    view.m_name = panel.Text("Name", {}, TextStyle::Title).Top(46, {20, 12, 64, 0});
    view.m_info = panel.Text("Info", {}, TextStyle::Caption).Top(24, {20, 56});
    AddCountdown(panel.Group("Countdown").Bottom(56, {20, 100}), view);

    const auto start = panel.Button("StartUpgrade", "", Look::Primary).Bottom(68, 16);
    // As a child of the start button, the rule is hidden along with it. It lies 100 to 156 above
    // the panel's bottom, exactly the strip of the countdown, so the two must not show at once.
    Translated(start.Text("Rule", "ARSENAL.ONE_AT_A_TIME")).Top(56, {4, -72, 4, 0}).FontSize(20).Wrapped();
    view.m_buttonStartUpgrade = start.OnClick(&view, &UpgradeInfoView::PressStartUpgrade);
    view.m_startPrice = CaptionWithPrice(start, "ARSENAL.UPGRADE", Currency::Gold);
    // Takes the same place as the start button; the view holds both and has to show one at a time.
    const auto finish = panel.Button("FinishNow", "", Look::Secondary).Bottom(68, 16);
    view.m_buttonEndNow = finish.OnClick(&view, &UpgradeInfoView::PressEndUpgrade);
    view.m_endPrice = CaptionWithPrice(finish, "ARSENAL.FINISH_NOW", Currency::Money);
    return view;
}

void AddUpgradeStatus(const MainScreen& main) {
    // Out of the column's flow, where it would leave a gap while it is invisible.
    const auto root = main.sidebar.Fader("UpgradeStatus").Floating().Bottom(110);
    UpgradeInfoView& view = AddUpgradeView(main, root);
    // The small view gets no info label, start button or start price, so those fields stay unset
    // and UpgradeInfoView must not rely on them here.
    view.m_isSmallView = true;
    const auto panel = root.Panel("Panel");
    view.m_name = panel.Text("Name", {}, TextStyle::Strong).Top(30, {16, 10, 140, 0});
    AddCountdown(panel.Group("Countdown").Bottom(54, {16, 0, 144, 14}), view);
    const auto finish = panel.Button("FinishNow", "", Look::Secondary).Right(120, 12);
    Translated(finish.Text("Caption", "ARSENAL.FINISH", TextStyle::Strong))
        .FontSize(19)
        .Top(28, 6)
        .Align(Anchor::Centre);
    view.m_endPrice = finish.Price("Price", Currency::Money).Bottom(40, 4);
    view.m_buttonEndNow = finish.OnClick(&view, &UpgradeInfoView::PressEndUpgrade);
}

} // namespace

void AddArsenalPage(const MainScreen& main) {
    constexpr std::string_view title = "ARSENAL.TITLE";
    AddMenuEntry(main, "Arsenal", Glyph::Wrench, title)
        .OnClick(main.screen.Get(), &SelectCharacterScreen::OnPressArsenal);
    const UiPage page = AddStagePage(main, "ArsenalPage", title);
    LeadBack(main, page.back);
    main.screen->m_arsenal = page.root;

    auto& arsenal = page.root.Add<ArsenalView>();
    arsenal.m_root = main.screen;
    const auto parts = page.body.Column("Parts").Left(340).Align(Anchor::Left);
    for (const PartEntry& part : kPartEntries)
        AddPartButton(parts, arsenal, part);
    const auto details = page.body.Column("Details").Right(400).Align(Anchor::Left);
    arsenal.m_roleParams = AddRatings(details);
    arsenal.m_upgradeView = AddUpgradePanel(main, details);
    // Goes into the sidebar and not into this page, so hiding the page does not hide the
    // countdown.
    AddUpgradeStatus(main);
}

} // namespace qv::content
