/*
 * Builds the clans page: a row of tabs above two pages that share one area, the top clans and the
 * player's own clan, and a dialog for founding a clan. ClanDlg sits on the page's root and
 * receives both pages, the dialog and two of the buttons, so that it can switch between them. At
 * first the top clans are in view, while the own clan and the dialog are hidden. Table rows are
 * made later by BuildTopClanRow and BuildMemberRow, which the list components hold as builders.
 */
#include "content/screens/common/Localized.h"
#include "content/screens/common/ScreenParts.h"
#include "content/screens/common/Translated.h"
#include "content/screens/social/SocialParts.h"
#include "ui/lobby/social/ClanDlg.h"

namespace qv::content {
namespace {

// Shared by the tab buttons and the marks under them; both have to use it, or a mark would no
// longer sit under its tab.
constexpr float kClanTabWidth = 260;
constexpr float kClanRowHeight = 60;
constexpr float kColumnHeads = 36;

struct TopClanCells {
    Ui<Label> position;
    Ui<Label> name;
    Ui<Label> members;
    Ui<Label> respect;
};

/// Serves the rows and their heads, so that they line up.
TopClanCells AddTopClanCells(const UiNode& row, TextStyle style) {
    // In a row 800 wide the position takes 0 to 80, the name 132 to 380, the members 400 to 580
    // and the respect 596 to 776. The texts given here are what a cell shows until it gets its
    // own; the heads translate three of them and keep the "#".
    return {row.Text("Position", "#", style).Left(80).Align(Anchor::Centre),
            row.Text("Name", "Clan", style).Fill({132, 0, 420, 0}),
            row.Text("Members", "Members", style).Right(180, {0, 0, 220, 0}).Align(Anchor::Right),
            row.Text("Respect", "Respect", style).Right(180, {0, 0, 24, 0}).Align(Anchor::Right)};
}

void BuildTopClanRow(SceneObject& root) {
    const auto row = UiNode::Becoming(root).Card({}).Size(800, kClanRowHeight);
    const TopClanCells cells = AddTopClanCells(row, TextStyle::Heading);
    // Fits the gap between two cells: it takes 84 to 116, after the position ends at 80 and before
    // the name begins at 132.
    row.Icon("Icon", Glyph::Clan, 32).At(Anchor::Left, {84, 0}).Tint(theme::kFriend);
    auto& item = row.Add<TopClansViewItem>();
    item.m_position = cells.position.Tint(theme::kAccent);
    item.m_name = cells.name;
    item.m_mambers = cells.members;
    item.m_respect = cells.respect.Tint(theme::kGold);
}

void BuildMemberRow(SceneObject& root) {
    const auto row = UiNode::Becoming(root).Card({}).Size(800, kClanRowHeight);
    auto& item = row.Add<MembersListItem>();
    AddPortrait(row, 42).At(Anchor::Left, {10, 0});
    item.m_name = row.Text("Name", {}, TextStyle::Strong).Fill({64, 0, 330, 0});
    item.m_online = row.Text("Seen", {}, TextStyle::Caption).Right(240, {0, 0, 80, 0}).Align(Anchor::Right);
    item.m_kick = row.IconButton("Kick", Glyph::Close, Look::Danger)
                      .At(Anchor::Right, {8, 0}, vec2(theme::kTouchSize))
                      .OnClick(&item, &MembersListItem::OnPressKick);
}

/// The page carries the mark under its own tab, which may be unusable for other reasons than being chosen.
Ui<> AddClanTabPage(const UiNode& body, std::string name, int tab) {
    const Ui<> page = body.Group(std::move(name));
    // The mark is 260 - 28 = 232 wide and so leaves 14 free at either end of its tab. For tab 0 it
    // starts at 14, for tab 1 at 260 + kGap + 14, which assumes tabs that stand kGap apart in the
    // order of their numbers. As a child of the page it comes and goes with it.
    page.Card("Chosen", theme::kAccent, 2)
        .At(Anchor::TopLeft, {float(tab) * (kClanTabWidth + theme::kGap) + 14, 52}, {kClanTabWidth - 28, 4});
    return page;
}

Ui<> AddTopClans(const UiNode& body) {
    const Ui<> page = AddClanTabPage(body, "TopClans", 0);
    const auto panel = page.Panel("Panel").Fill({0, 68, 0, 0});
    // The heads end at 8 + 36 = 44 and the list below starts at 46. Both begin 16 from the left,
    // so the side margins of the two have to change together.
    const TopClanCells heads =
        AddTopClanCells(panel.Group("Heads").Top(kColumnHeads, {16, 8, 18, 0}), TextStyle::Caption);
    Translated(heads.name, "CLANS.CLAN");
    Translated(heads.members, "CLANS.MEMBERS");
    Translated(heads.respect, "CLANS.RESPECT");
    const auto rows = panel.List("Rows", 6).Fill({16, kColumnHeads + 10, 0, 16});
    rows.Inside().Add<TopClansView>().m_listItem = {"ClanRow", BuildTopClanRow};
    return page;
}

Ui<> AddOwnClan(const UiNode& body, ClanDlg& clans) {
    constexpr float kAboutWidth = 400;
    const Ui<> page = AddClanTabPage(body, "OwnClan", 1).Hidden();
    auto& info = page.Add<MyClanInfo>();
    info.m_parent = clans;

    const auto about = page.Panel("About").Left(kAboutWidth, {0, 68, 0, 0});
    about.Shape("Glow", theme::Glow(), theme::kBlue.WithAlpha(0.6f)).At(Anchor::Top, {0, -4}, {260, 260});
    about.Icon("Emblem", Glyph::Clan, 140).At(Anchor::Top, {0, 56}).Tint(theme::kGold);
    // Keeps between the emblem, which ends at 56 + 140 = 196 from the top, and the leave button,
    // which reaches 20 + 64 = 84 from the bottom.
    info.m_info = about.Text("Info", {}, TextStyle::Heading).Fill({20, 230, 20, 96}).Align(Anchor::Centre);
    Translated(about.Button("LeaveClan", Glyph::Exit, "CLANS.LEAVE", Look::Danger))
        .Bottom(64, 20)
        .OnClick(&info, &MyClanInfo::OnPressLeave);

    const auto panel = page.Panel("Members").Fill({kAboutWidth + 16, 68, 0, 0});
    const Ui<> heads = panel.Group("Heads").Top(kColumnHeads, {16, 8, 18, 0});
    // These margins repeat by hand those of the name and the last visit in BuildMemberRow, as the
    // two share no helper. A column moved in one place has to be moved in the other.
    Localized(heads.Text("Name", "LABLE.NAME", TextStyle::Caption)).Fill({64, 0, 330, 0});
    Translated(heads.Text("Seen", "CLANS.LAST_SEEN", TextStyle::Caption))
        .Right(240, {0, 0, 80, 0})
        .Align(Anchor::Right);
    info.m_members = panel.List("Rows", 6).Fill({16, kColumnHeads + 10, 0, 16}).Inside().Add<MembersList>();
    info.m_members->m_memListPref = {"MemberRow", BuildMemberRow};
    return page;
}

Ui<> AddCreateClanDialog(const UiNode& parent) {
    const UiDialog dialog = parent.Dialog("CreateClanDialog", "CLANS.NEW_CLAN", {580, 420});
    Translated(dialog.title);
    auto& create = FadingIn(dialog.root).Hidden().Add<CreateClanDlg>();
    dialog.close.OnClick(&create, &CreateClanDlg::OnPressCancel);

    // The form has a canvas group of its own, and holds the buttons too, so that fields and
    // buttons can fade as one. The spinner is added to the dialog's body instead; inside the form
    // it would fade along with it.
    const auto form = dialog.body.Fill(UiDialog::kWithoutButtons).Fader("Form");
    create.m_group = form;
    const auto fields = form.Column("Fields", 14).Padding({0, 12});
    create.m_clanName = Translated(fields.Field("ClanName", "CLANS.NAME"));
    create.m_clanShortName = Translated(fields.Field("ShortName", "CLANS.SHORT_NAME"));
    // Enter in the first field moves on to the second, and Enter there does the same as the Ok
    // button. Both fields have to exist before they are linked.
    create.m_clanName->onEntered.Add(create.m_clanShortName.Get(), &TextField::Focus);
    create.m_clanShortName->onEntered.Add(&create, &CreateClanDlg::OnPressCreateClan);
    // The fixed height keeps room for the message while it is empty, so the column does not shift
    // when an error appears.
    create.m_err = fields.Text("Error", {}, TextStyle::Strong).Height(56).Tint(theme::kDanger).Align(Anchor::Centre);

    const auto buttons = form.Row("Buttons", 16).Bottom(64).Align(Anchor::Centre);
    Localized(buttons.Button("Cancel", "BUTTON.CANCEL", Look::Quiet))
        .Height(64)
        .OnClick(&create, &CreateClanDlg::OnPressCancel);
    Translated(buttons.Button("Ok", "COMMON.CREATE", Look::Primary))
        .Height(64)
        .OnClick(&create, &CreateClanDlg::OnPressCreateClan);
    create.m_waiter = dialog.body.Spinner("Waiting", 64).Hidden();
    return dialog.root;
}

} // namespace

Ui<> AddClansPage(const UiNode& parent) {
    const UiPage page = parent.Page("ClansPage", "CLANS.TITLE");
    Translated(page.title);
    auto& clans = page.root.Hidden().Add<ClanDlg>();
    page.back.OnClick(&clans, &ClanDlg::OnPressExit);

    const auto tabs = page.body.Row("Tabs").Top(theme::kControlHeight);
    Translated(tabs.Button("TopClansTab", Glyph::Trophy, "CLANS.TOP", Look::Card))
        .Width(kClanTabWidth)
        .OnClick(&clans, &ClanDlg::OnPressTopClan);
    clans.m_myClanBtn = Translated(tabs.Button("OwnClanTab", Glyph::Clan, "CLANS.MINE", Look::Card))
                            .Width(kClanTabWidth)
                            .OnClick(&clans, &ClanDlg::OnPressMyClan);
    clans.m_createClanBtn = Translated(page.corner.Button("CreateClan", Glyph::Plus, "CLANS.CREATE", Look::Primary))
                                .Width(kClanTabWidth)
                                .OnClick(&clans, &ClanDlg::OnPressCreateClan);

    clans.m_topClansPage = AddTopClans(page.body);
    clans.m_myClanPage = AddOwnClan(page.body, clans);
    // Belongs to the page's root rather than its body and is added last, so it lies over the tabs
    // and both pages and is still hidden along with them.
    clans.m_createClanDlg = AddCreateClanDialog(page.root);
    return page.root;
}

} // namespace qv::content
