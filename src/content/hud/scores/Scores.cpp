/*
 * Assembles the score parts of the interface and hands the finished labels, bars and lists to the
 * components that fill them during play. AddScores is the way in: the kill feed and the scoreboard
 * are added whatever the rules, the team scores only when the rules are Domination. Rows for kills
 * and players are passed on as a name with a builder function, which turns a bare object into a
 * row when a list needs one.
 */
#include "content/hud/scores/Scores.h"

#include "content/hud/HudPlaces.h"
#include "content/hud/labels/Labels.h"
#include "content/screens/common/Localized.h"
#include "gameplay/rules/Modes.h"
#include "ui/battle/scores/KillList.h"
#include "ui/battle/scores/TeamListDlg.h"
#include "ui/battle/scores/TeamScoreProgressView.h"

namespace qv::content {
namespace {

void BuildKillRow(SceneObject& root) {
    // The floating plate takes no part in the row's layout, so the row fits its text and the plate
    // stretches behind it to the same size.
    const auto row = UiNode::Becoming(root).Row({}, 0).Size(0, 38).Padding({10, 0}).FitContent();
    row.Card("Plate", Color::Hex(0x060B19, 0.72f), 8).Floating().Fill();
    const auto text = row.Text("Text", {}, TextStyle::Strong).FontSize(19).AutoWidth();
    root.Add<KillListElement>().m_target = text;
}

void AddKillFeed(const UiNode& place) {
    const auto rows = place.Column("Rows", 4).Align(Anchor::TopRight);
    // Each row keeps the width of its own text and lines up on the right, instead of being as wide
    // as the column.
    rows->stretchesAcross = false;
    rows.Add<KillList>().m_cellPref = {"Kill", BuildKillRow};
}

struct BoardCells {
    Ui<Label> name;
    Ui<Label> kills;
    Ui<Label> deaths;
};

BoardCells AddBoardCells(const UiNode& line, TextStyle style) {
    constexpr float kNumberWidth = 120;
    const auto row = line.Row("Cells", 0).Padding({16, 0, 4, 0});
    return {row.Text("Name", "LABLE.NAME", style).Flex(),
            row.Text("Kills", "LABLE.KILLS", style).Width(kNumberWidth).Align(Anchor::Centre),
            row.Text("Deaths", "LABLE.DEAD", style).Width(kNumberWidth).Align(Anchor::Centre)};
}

void BuildBoardRow(SceneObject& root) {
    const auto line = UiNode::Becoming(root).Card({}).Height(48);
    auto& row = root.Add<TeamListRow>();
    row.m_ownMark = line.Shape("Own", theme::RoundedOutline(), theme::kAccent);
    const BoardCells cells = AddBoardCells(line, TextStyle::Strong);
    row.m_name = cells.name;
    row.m_kills = cells.kills;
    row.m_deaths = cells.deaths;
}

/// Stands for the list.
Ui<> AddTeamBlock(const UiNode& block) {
    const BoardCells headings = AddBoardCells(block.Group("Headings").Top(32, {0, 0, 12, 0}), TextStyle::Caption);
    // Only the headings are translated. In a player's row the same keys are placeholders in labels
    // that go to TeamListRow.
    for (const auto& heading : {headings.name, headings.kills, headings.deaths})
        Localize(heading);
    return block.List("Players", 6).Fill({0, 36, 0, 0}).Inside();
}

void AddScoreboard(const HudPlaces& places) {
    const UiDialog dialog = places.windows.Dialog("Scoreboard", "LABLE.GROUP", {640, 480});
    Localize(dialog.title);
    dialog.root->SetAlpha(0);
    auto& board = dialog.root.Hidden().Add<TeamListDlg>();
    board.m_group = dialog.root;
    board.m_rowPref = {"Player", BuildBoardRow};

    const auto teams = dialog.body.Fill(UiDialog::kWithoutButtons).Column("Teams");
    board.m_myTeamList = AddTeamBlock(teams.Group("Own team").Flex());
    const Ui<> enemies = teams.Group("Enemy team").Flex().Hidden();
    // The board gets the whole block as well as its list, so that the headings can appear together
    // with the rows.
    board.m_enamyTeam = enemies;
    board.m_enamyTeamList = AddTeamBlock(enemies);

    dialog.close.OnClick(&board, [&board] { board.Show(false); });
    places.buttons.IconButton("Scores", Glyph::List, Look::Glass).OnClick(&board, [&board] { board.Show(true); });
}

// The two sides mirror each other. On the plate of 220 the own bar runs from 68 to 210 and fills
// from the left, the enemy bar from 10 to 152 and fills from the right, which keeps the outer edge
// for the count.
void AddTeamScore(const UiNode& place, bool own) {
    constexpr float kCountWidth = 68;
    const Anchor side = own ? Anchor::Left : Anchor::Right;
    const Color color = own ? theme::kFriend : theme::kEnemy;
    const auto plate = place.Card(own ? "Own score" : "Enemy score", theme::kGlass, 10).At(side, {}, {220, 40});
    const auto bar = plate.Bar("Bar", color).Fill({own ? kCountWidth : 10, 11, own ? 10 : kCountWidth, 11});
    bar->fillFrom = own ? Image::FillFrom::Left : Image::FillFrom::Right;
    bar->SetFillAmount(0);

    auto& view = plate.Add<TeamScoreProgressView>();
    view.m_isFriend = own;
    view.m_progress = bar;
    view.m_cout =
        plate.Text("Count", "0", TextStyle::Heading).At(side, {2, 0}, {kCountWidth - 4, 40}).Align(Anchor::Centre);
}

} // namespace

void AddScores(const HudPlaces& places, GameRules& rules) {
    AddKillFeed(places.killFeed);
    AddScoreboard(places);
    // The cast gives null for other modes, which keep their alive count. The battle interface must
    // have its `m_aliveCount` by now, since the branch reaches through it.
    if (auto* domination = dynamic_cast<Rules::Domination*>(&rules)) {
        AddTeamScore(places.teamScores, true);
        AddTeamScore(places.teamScores, false);
        // This mode's rules never report how many are alive.
        places.battleUi->m_aliveCount->Object().Parent()->SetActive(false);
        domination->m_uiLableParant = places.labels;
        domination->m_dominationPointsParentInUi = places.capturePoints;
        domination->m_dominationPointsPref = CapturePointTemplate();
    }
}

} // namespace qv::content
