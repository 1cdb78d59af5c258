/*
 * Builds the custom games dialog: a list of games, a form for a new one and a password prompt, all
 * under one hidden root. AddCustomGameDialog puts a CustomGameDlg on that root first, since each
 * page builder stores its controls in the component's fields and binds their events to its
 * methods. The list page starts visible inside the root and the other two start hidden, so showing
 * the root opens the list. Rows are not made here: the component receives BuildGameRow as the
 * recipe for them.
 */
#include "content/screens/matchmaking/CustomGames.h"

#include "content/levels/Levels.h"
#include "content/screens/common/Localized.h"
#include "content/screens/common/ScreenParts.h"
#include "content/screens/common/Translated.h"
#include "gameplay/app/SceneNames.h"
#include "ui/lobby/matchmaking/CustomGameDlg.h"

namespace qv::content {
namespace {

constexpr float kJoinWidth = 150;
// Shared by the form and the prompt, so that a password that can be set can also be typed in full.
constexpr std::size_t kLongestPassword = 32;

/// The columns that the list's heading and its rows share.
struct GameColumns {
    Ui<StackLayout> row;
    Ui<Image> lock;
    Ui<Label> name, map, players, ping;
};

// Every column has a fixed width except the name, which takes what is left. Heading and rows line
// up because both are made here; a width changed in one place alone would shift them apart.
GameColumns AddGameColumns(const UiNode& parent, TextStyle style) {
    GameColumns columns;
    columns.row = parent.Row("Columns").Padding({14, 0, 8, 0});
    columns.lock = columns.row.Group("Access").Size(28, 28).Icon("Lock", Glyph::Lock, 26).Tint(theme::kGold);
    columns.name = columns.row.Text("Name", "LABLE.NAME", style).Flex();
    columns.map = columns.row.Text("Map", "Map", style).Width(170);
    columns.players = columns.row.Text("Players", "Players", style).Width(110).Align(Anchor::Centre);
    columns.ping = columns.row.Text("Ping", "Ping", style).Width(90).Align(Anchor::Centre);
    return columns;
}

// Turns the given bare object into a row. It serves as a template, so it takes everything from its
// argument and sets up its own GameListItem, whose join handler belongs to that row alone.
void BuildGameRow(SceneObject& root) {
    const auto card = UiNode::Becoming(root).Card({}).Size(800, 68);
    auto& item = card.Add<GameListItem>();
    const GameColumns columns = AddGameColumns(card, TextStyle::Strong);
    item.m_lockIcon = columns.lock;
    item.m_gameName = columns.name;
    item.m_mapName = columns.map.Tint(theme::kMutedText);
    item.m_playersCount = columns.players;
    item.m_ping = columns.ping.Tint(theme::kMutedText);
    Translated(columns.row.Button("Join", "CUSTOM_GAMES.JOIN", Look::Positive))
        .Size(kJoinWidth, 54)
        .OnClick(&item, &GameListItem::OnPressJoin);
}

void AddGameListPage(const UiNode& root, CustomGameDlg& games, Callback<> onLeft) {
    const UiDialog page = root.Dialog("GameListPage", "CUSTOM_GAMES.TITLE", {1000, 620});
    Translated(page.title);
    games.m_selectGamePage = page.root;
    // Closing the list runs the component's own exit first and is the one place where onLeft is
    // bound; the close button of the create page leaves it out.
    page.close.OnClick(&games, &CustomGameDlg::OnPressExit).OnClick(std::move(onLeft));

    const GameColumns heading = AddGameColumns(page.body.Group("Heading").Top(28, {0, 0, 18, 0}), TextStyle::Caption);
    // The name column already carries its text key from AddGameColumns, while the other three have
    // plain words and are given their keys here.
    Localize(heading.name);
    Translated(heading.map, "CUSTOM_GAMES.MAP");
    Translated(heading.players, "CUSTOM_GAMES.PLAYERS");
    Translated(heading.ping, "CUSTOM_GAMES.PING");
    // Hides just the icon. The 28-wide group around it stays in the row and keeps the name column
    // in place.
    heading.lock.Hidden();
    heading.row.Group("Action").Size(kJoinWidth, 28);
    const auto area = page.body.Group("ListArea").Fill({0, 34, 0, 0});
    games.m_gameList = area.List("Games").Inside();
    games.m_gameListItemPref = {"Game", BuildGameRow};
    // Added after the list and to its area alone, so it lies over the rows and leaves the heading
    // and the buttons below uncovered.
    games.m_gameListLocker = AddWaitCover(area, "ListCover");

    Localized(page.buttons.Button("Refresh", Glyph::Reload, "BUTTON.REFRASH"))
        .Size(260, 64)
        .OnClick(&games, &CustomGameDlg::OnPressRefrashList);
    Translated(page.buttons.Button("NewGame", Glyph::Plus, "CUSTOM_GAMES.NEW_GAME", Look::Primary))
        .Size(260, 64)
        .OnClick(&games, &CustomGameDlg::OnPressCreateNewGame);
}

// Copies the level names in the order of BattleLevels, without the offline level, which therefore
// can't be picked for a custom game.
std::vector<std::string> OnlineLevels() {
    std::vector<std::string> names;
    for (const std::string_view name : BattleLevels())
        if (name != SceneNames::kOfflineLevel)
            names.emplace_back(name);
    return names;
}

void AddCreateForm(const UiNode& form, CustomGameDlg& games) {
    constexpr float kFieldWidth = 340;
    // Returns the row with its title already inside. The title is flexible, so the control added
    // next ends up at the right edge.
    const auto addRow = [&](std::string_view title) {
        const auto row = form.Row("Setting").Height(theme::kControlHeight);
        row.Text("Title", title, TextStyle::Strong).Flex();
        return row;
    };
    games.m_cgMap = Translated(addRow("CUSTOM_GAMES.MAP")).Dropdown("Map", OnlineLevels()).Width(kFieldWidth);
    games.m_cgMaxPlayers = Translated(addRow("CUSTOM_GAMES.PLAYERS"))
                               .Dropdown("MaxPlayers", {"2", "4", "8", "12", "20", "30"})
                               .Width(kFieldWidth);
    games.m_cgMaxPlayers->SetValue(2);
    // Gets no options here, unlike the two dropdowns above; they have to be supplied through
    // m_cgRegion.
    games.m_cgRegion = Localized(addRow("OPTIONS.REGION")).Dropdown("Region").Width(kFieldWidth);

    const auto access = form.Row("Access").Height(theme::kControlHeight);
    games.m_cgIsPrivateGame = Translated(access.Toggle("Private", "CUSTOM_GAMES.PRIVATE")).Flex();
    // The new value is dropped because the handler takes no argument; it has to read the toggle.
    // The capture refers to the dialog itself, not to this function's parameter, so it holds for
    // as long as the dialog lives.
    games.m_cgIsPrivateGame->onChanged.Add(&games, [&games](bool) { games.OnPressTogglePrivateGame(); });
    games.m_cgPassword = Localized(access.Field("NewPassword", "PASSWORD")).Width(kFieldWidth);
    games.m_cgPassword->characterLimit = kLongestPassword;
    games.m_cgPassword->concealed = true;
    // Locked at the start; the change handler of the private toggle is the hook for unlocking it.
    games.m_cgPassword->SetInteractable(false);
}

void AddCreatePage(const UiNode& root, CustomGameDlg& games) {
    const UiDialog page = root.Dialog("CreatePage", "CUSTOM_GAMES.NEW_GAME", {680, 470});
    Translated(page.title);
    games.m_createGamePage = page.root.Hidden();
    page.close.OnClick(&games, &CustomGameDlg::OnPressExit);
    AddCreateForm(page.body.Column("Form"), games);

    Localized(page.buttons.Button("Back", "BUTTON.BACK", Look::Quiet))
        .Height(64)
        .OnClick(&games, &CustomGameDlg::OnPressBack2GameList);
    const auto create = page.buttons.Button("Create", "", Look::Primary).Size(280, 64);
    games.m_createBtn = create;
    const auto caption = create.OnClick(&games, &CustomGameDlg::OnPressCreateGame).Row("Caption").Align(Anchor::Centre);
    Translated(caption.Text("Label", "COMMON.CREATE", TextStyle::Heading)).AutoWidth().Shadowed();
    // The price is taken from the component's constant, so the caption follows when the fee
    // changes.
    caption.Price("Fee", Currency::Money, std::to_string(CustomGameDlg::kFee)).FitContent();
    // Laid over the whole box rather than the body, so it covers the buttons too; the top 80 units
    // stay free.
    games.m_dlgLocker = AddWaitCover(page.box, "CreateCover").Fill({8, 80, 8, 8});
}

void AddPasswordPrompt(const UiNode& root, CustomGameDlg& games) {
    const UiDialog prompt = root.Dialog("PasswordDialog", "PASSWORD", {540, 280});
    Localize(prompt.title);
    games.m_enterPasswordDlg = prompt.root.Hidden();
    games.m_password = Localized(prompt.body.Field("Password", "PASSWORD")).Top(theme::kControlHeight, {0, 12});
    games.m_password->characterLimit = kLongestPassword;
    games.m_password->concealed = true;
    // Entering the text and pressing Ok below lead to the same handler, just as the close button
    // and Cancel share one.
    games.m_password->onEntered.Add(&games, &CustomGameDlg::OnPressOkPasswordDlg);

    const auto cancel = Localized(prompt.buttons.Button("Cancel", "BUTTON.CANCEL", Look::Quiet)).Height(64);
    for (const auto& button : {prompt.close, cancel})
        button.OnClick(&games, &CustomGameDlg::OnPressCancelPasswordDlg);
    prompt.buttons.Button("Ok", "OK", Look::Primary).Height(64).OnClick(&games, &CustomGameDlg::OnPressOkPasswordDlg);
}

} // namespace

SceneObject& AddCustomGameDialog(const UiNode& parent, Callback<> onLeft) {
    const auto root = FadingIn(parent.Fader("CustomGameDialog")).Hidden();
    auto& games = root.Add<CustomGameDlg>();
    AddGameListPage(root, games, std::move(onLeft));
    // The pages share one root, and the prompt is added last so that it lies above the list it is
    // opened from.
    AddCreatePage(root, games);
    AddPasswordPrompt(root, games);
    return root.Object();
}

} // namespace qv::content
