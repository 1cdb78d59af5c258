/*
 * Builds the profile dialog, the rename and account dialogs that open from it, and the separate
 * ranking of top players. AddProfileDialog creates UserProfileDlg first, then passes it to the two
 * further dialogs, which report back to it and fill its fields. Those go under the same parent
 * after the profile, and so lie over it. The ranking shares no state with the profile: it fills
 * the two arrays of labels in TopPlayerView.
 */
#include "content/screens/common/Localized.h"
#include "content/screens/common/ScreenParts.h"
#include "content/screens/common/Translated.h"
#include "content/screens/social/SocialParts.h"
#include "ui/lobby/main/SelectCharacterScreen.h"
#include "ui/lobby/social/TopPlayerView.h"
#include "ui/lobby/social/UserProfileDlg.h"

namespace qv::content {
namespace {

/// Also of the dialogs that open from the profile, so that they cover it.
const vec2 kProfileSize{680, 420};
constexpr float kRankHeight = 52;
// From the top of one rank to the top of the next, which leaves 58 - 52 = 6 units between plates.
constexpr float kRankPitch = 58;
// In the order of the places, first place first. The length of this table decides how many ranks
// get a medal.
constexpr Color kMedalColors[] = {theme::kGold, Color::Hex(0xD5DEEF), Color::Hex(0xE39A5B)};

/// The plate stays in view while the labels, in their own layer, wait for the lobby and fade in.
TopPlayerViewItem AddRank(const UiNode& plates, const UiNode& labels, float top, Color plateColor,
                          std::optional<Color> medal) {
    const auto plate = plates.Card("Plate", plateColor).Top(kRankHeight, {0, top});
    if (medal)
        plate.Shape("Medal", theme::Disc(), *medal).At(Anchor::Left, {24, 0}, {40, 40});
    plate.Icon("Star", Glyph::Star, 24).At(Anchor::Right, {16, 0}).Tint(theme::kGold);

    // Takes the same height and top as the plate, though it has another parent. The two line up as
    // long as both layers cover the same area.
    const Ui<> row = labels.Group("Rank").Top(kRankHeight, {0, top});
    // Spans 4 to 84, so its centre is at 44, which is also the centre of the medal from 24 to 64.
    // On a medal the number takes the dialog's colour, to stand out from the disc.
    const auto position = row.Text("Position", "-", TextStyle::Heading).Left(80, {4, 0}).Align(Anchor::Centre);
    return {position.Tint(medal ? theme::kDialog : theme::kText),
            row.Text("Name", "-", TextStyle::Heading).Fill({96, 0, 210, 0}),
            row.Text("Xp", "-", TextStyle::Heading).Right(156, {0, 0, 48, 0}).Align(Anchor::Right)};
}

Ui<> AddRenameDialog(const UiNode& parent, SelectCharacterScreen& screen, UserProfileDlg& profile) {
    const UiDialog dialog = parent.Dialog("RenameDialog", "CHANGE_NAME.HEADER", kProfileSize);
    Localized(dialog.title);
    auto& rename = FadingIn(dialog.root).Hidden().Add<ChangeNameDlg>();
    rename.m_owner = screen;
    // The cross reports to the character screen, but the Cancel button below to the profile. A
    // change to how the dialog closes has to consider both.
    dialog.close.OnClick(&screen, &SelectCharacterScreen::OnCloseChangeNameDlg);

    const auto addLine = [&](std::string name, std::string_view text, float top, Color color) {
        return dialog.body.Text(std::move(name), text).FontSize(20).Top(52, {0, top}).Align(Anchor::Centre).Tint(color);
    };
    Localized(addLine("Rules", "CHANGE_NAME.RULES", 0, theme::kMutedText));
    rename.m_input = Localized(dialog.body.Field("NewName", "CHANGE_NAME.PLACEHOLDER")).Top(60, {0, 54});
    rename.m_input->onEntered.Add(&rename, &ChangeNameDlg::OnPressOk);
    // The two errors share one place, right under the field, which ends at 54 + 60 = 114. They are
    // separate labels so that the component can choose between them without handling texts.
    rename.m_errorInvalidName = Translated(addLine("InvalidName", "PROFILE.NAME_TAKEN", 116, theme::kDanger));
    rename.m_errorInvalidSym = Translated(addLine("InvalidSymbols", "PROFILE.NAME_RULES", 116, theme::kDanger));
    rename.m_noPriceText = Translated(addLine("Free", "PROFILE.RENAME_FREE", 156, theme::kMoney));

    rename.m_buttonCancel = Localized(dialog.buttons.Button("Cancel", "BUTTON.CANCEL", Look::Quiet))
                                .Height(64)
                                .OnClick(&profile, &UserProfileDlg::OnPressChangeNameClose);
    rename.m_buttonOk = Localized(dialog.buttons.Button("Ok", "BUTTON.APPLY", Look::Primary))
                            .Height(64)
                            .OnClick(&rename, &ChangeNameDlg::OnPressOk);
    rename.m_waiting = dialog.buttons.Spinner("Waiting");
    return dialog.root;
}

void AddAccountChoice(const UiNode& parent, UserProfileDlg& profile) {
    const UiDialog dialog = parent.Dialog("AccountChoice", "PROFILE.OTHER_ACCOUNTS", kProfileSize);
    Translated(dialog.title);
    dialog.close.OnClick(&profile, &UserProfileDlg::OnPressCloseSelectAcc);
    dialog.body.Fill(UiDialog::kWithoutButtons);
    Translated(dialog.body.Text("Hint", "PROFILE.CHOOSE_ACCOUNT", TextStyle::Caption)).Top(40).Align(Anchor::Centre);
    profile.m_selectAccountDlg = FadingIn(dialog.root).Hidden();
    profile.m_accountsList = dialog.body.List("Accounts").Fill({0, 48, -18, 0}).Inside();
    // The builder captures nothing from this call, so it can run at any later time.
    profile.m_accountListPref = {
        "Account", [](SceneObject& root) { UiNode::Becoming(root).Button({}, Glyph::Person, "-").Height(68); }};
}

Ui<Image> AddProfileLine(const UiNode& column, std::string name, Glyph glyph, Color color) {
    const auto line = column.Card(std::move(name)).Height(76);
    // The icon takes 20 to 56, and the callers start their titles at 72.
    line.Icon("Icon", glyph, 36).At(Anchor::Left, {20, 0}).Tint(color);
    return line;
}

} // namespace

Ui<> AddTopPlayersDialog(const UiNode& parent) {
    const UiDialog dialog = parent.Dialog("TopPlayers", "PROFILE.TOP_PLAYERS", {680, 630});
    Translated(dialog.title);
    dialog.close.Hides(dialog.root);
    auto& view = FadingIn(dialog.root).Hidden().Add<TopPlayerView>();

    // The plates are added before the labels and so lie behind them. The body is resized here
    // once, and both layers take their size from it.
    const Ui<> plates = dialog.body.Fill(UiDialog::kWithoutButtons).Group("Plates");
    const auto labels = dialog.body.Fader("Ranks");
    // The fade works on the group of labels alone, which is what leaves the plates in view.
    view.m_content = labels.Add<SteppedFade>();
    view.m_content->m_canvasGroup = labels;
    view.m_content->m_step = 0.02f;

    // Runs on through both loops, so ranks added to the first push the rest down. With five ranks
    // the plates start at 4, 62, 120, 178 and 236, the caption at 294 and the next plate at 294 +
    // 52 = 346.
    float top = 4;
    const Ui<> best = labels.Group("Best");
    for (std::size_t i = 0; i < view.m_itemsTop5.size(); ++i, top += kRankPitch) {
        // The first three ranks, 0 to 2, get a medal; from index 3 on there is none, and the check
        // keeps the table from being read past its end.
        const auto medal = i < std::size(kMedalColors) ? std::optional(kMedalColors[i]) : std::nullopt;
        view.m_itemsTop5[i] = AddRank(plates, best, top, theme::kCard, medal);
    }
    Translated(plates.Text("OwnPlace", "PROFILE.OWN_PLACE", TextStyle::Caption))
        .Top(52, {0, top})
        .Align(Anchor::Centre);
    top += 52;
    const Ui<> around = labels.Group("Around");
    // The second plate is the blue one, which marks the player's own place among the neighbours.
    for (std::size_t i = 0; i < view.m_itemsMyPos.size(); ++i, top += kRankPitch)
        view.m_itemsMyPos[i] = AddRank(plates, around, top, i == 1 ? theme::kBlue : theme::kCard, std::nullopt);
    return dialog.root;
}

Ui<> AddProfileDialog(const UiNode& parent, SelectCharacterScreen& screen) {
    const UiDialog dialog = parent.Dialog("ProfileDialog", "PROFILE.TITLE", kProfileSize);
    Translated(dialog.title);
    dialog.close.Hides(dialog.root);
    auto& profile = FadingIn(dialog.root).Hidden().Add<UserProfileDlg>();
    const auto column = dialog.body.Fill(UiDialog::kWithoutButtons).Column("Lines");

    const Ui<> head = column.Group("Head").Height(128);
    AddPortrait(head, 104).At(Anchor::Left);
    // Lies between the portrait, which ends at 104, and the rename button, which reaches 10 + 232
    // = 242 from the right.
    profile.m_playerName = head.Text("Name", {}, TextStyle::Title).Fill({124, 0, 254, 0});
    Translated(head.Button("Rename", Glyph::Edit, "PROFILE.RENAME"))
        .At(Anchor::Right, {10, 0}, {232, theme::kControlHeight})
        .OnClick(&profile, &UserProfileDlg::OnPressChangeName);

    const auto vip = AddProfileLine(column, "Vip", Glyph::Crown, theme::kGold);
    vip.Text("Title", "VIP", TextStyle::Heading).Fill({72, 0, 300, 0});
    profile.m_vipTime =
        vip.Text("VipTime", {}, TextStyle::Heading).Right(260, {24, 0}).Align(Anchor::Right).Tint(theme::kGold);

    const auto link = AddProfileLine(column, "Services", Glyph::Gamepad, theme::kGood);
    Translated(link.Text("Title", "PROFILE.GAME_SERVICES", TextStyle::Heading)).Fill({72, 0, 300, 0});
    // Sits just left of the link button, which reaches 242 from the right, and starts hidden until
    // the component shows it.
    profile.m_googleOk = link.Icon("Linked", Glyph::Check).At(Anchor::Right, {256, 0}).Tint(theme::kGood).Hidden();
    Translated(link.Button("Link", Glyph::Swap, "PROFILE.LINK", Look::Positive))
        .At(Anchor::Right, {10, 0}, {232, theme::kControlHeight})
        .OnClick(&profile, &UserProfileDlg::OnPressSynchGooglePlay);

    // One dialog is built and stored in both owners, the profile first and then the screen, so the
    // two work on the same object.
    screen.m_changeNameDlg = profile.m_changeNameDlg = AddRenameDialog(parent, screen, profile);
    AddAccountChoice(parent, profile);
    return dialog.root;
}

} // namespace qv::content
