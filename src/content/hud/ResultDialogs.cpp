/*
 * Builds the result dialog and the reward panel as trees of widgets and gives their labels,
 * buttons and views to GameFinalDlg and RewardEndGameDlg, which also receive the button presses.
 * No names, places or amounts are written here: those labels start empty or at 0. Both panels lay
 * out their gains through AddGains and play the reward sound when shown. Each component is added
 * before its buttons, because OnClick takes its address.
 */
#include "content/hud/ResultDialogs.h"

#include "content/screens/common/Localized.h"
#include "content/screens/common/ScreenParts.h"
#include "content/screens/common/Translated.h"
#include "content/sounds/Sounds.h"
#include "platform/audio/SoundSource.h"
#include "ui/battle/result/RewardEndGameDlg.h"

namespace qv::content {
namespace {

using UI::Battle::GameFinalDlg;

// Carries the three amount labels from the shared builder to two components whose fields have
// different names.
struct GainLabels {
    Handle<Label> golds;
    Handle<Label> money;
    Handle<Label> xp;
};

/// Stands for the amount.
Ui<Label> AddGain(const UiNode& row, std::string name, Glyph glyph, Color color) {
    const auto tile = row.Card(std::move(name), theme::kWell).Height(112).Flex();
    // White leaves the gold and money glyphs in their own colours; the experience star takes the
    // colour of its amount.
    const bool hasOwnColours = glyph == Glyph::Gold || glyph == Glyph::Money;
    tile.Icon("Icon", glyph, 44).At(Anchor::Top, {0, 14}).Tint(hasOwnColours ? kWhite : color);
    return tile.Text("Amount", "0", TextStyle::Title).FontSize(30).Bottom(44, 6).Align(Anchor::Centre).Tint(color);
}

GainLabels AddGains(const UiNode& row) {
    const auto golds = AddGain(row, "Golds", Glyph::Gold, theme::kGold);
    const auto money = AddGain(row, "Money", Glyph::Money, theme::kMoney);
    const auto xp = AddGain(row, "Experience", Glyph::Star, theme::kFriend);
    return {golds, money, xp};
}

// Playback follows the object being enabled, so a panel that is hidden and shown again plays the
// sound at each showing.
void PlayWhenShown(const UiNode& widget) {
    widget.Add<SoundSource>(GetSound(SoundId::Reward)).playOnEnable = true;
}

void AddStanding(const UiNode& parent, GameFinalDlg& result) {
    const auto card = parent.Card("Standing").Left(250);
    card.Shape("Glow", theme::Glow(), theme::kGold.WithAlpha(0.35f)).At(Anchor::Top, {0, 0}, {200, 200});
    card.Icon("Trophy", Glyph::Trophy, 112).At(Anchor::Top, {0, 40}).Tint(theme::kGold);
    result.m_rankBig =
        card.Text("Place", {}, TextStyle::Display).FontSize(84).Bottom(110, {12, 24}).Align(Anchor::Centre);
}

void AddScore(const UiNode& column, GameFinalDlg& result) {
    const auto player = column.Card("Player").Height(64);
    player.Icon("Icon", Glyph::Person, 30).At(Anchor::Left, {16, 0}).Tint(theme::kMutedText);
    // The name leaves 110 free on the right for the rank, which takes 90 at 18 from the edge,
    // together 108.
    result.m_playerName = player.Text("Name", {}, TextStyle::Heading).Fill({60, 0, 110, 0});
    result.m_rank =
        player.Text("Rank", {}, TextStyle::Heading).Right(90, {18, 0}).Align(Anchor::Right).Tint(theme::kGold);

    const auto kills = column.Card("Kills").Height(64);
    kills.Icon("Icon", Glyph::Skull, 30).At(Anchor::Left, {16, 0}).Tint(theme::kMutedText);
    Localized(kills.Text("Title", "LABLE.KILLS", TextStyle::Strong)).Fill({60, 0, 110, 0});
    result.m_kills = kills.Text("Count", {}, TextStyle::Heading).Right(90, {18, 0}).Align(Anchor::Right);
}

void BuildResultDialog(SceneObject& root) {
    const UiDialog dialog = Ui<>(root).Fill().Dialog("Result", {}, {820, 500});
    auto& result = root.Add<GameFinalDlg>();
    PlayWhenShown(FadingIn(dialog.root));
    // With the close button gone, Continue and its OnPressExit are the way out.
    dialog.close.Hidden();
    result.m_message = dialog.title;

    AddStanding(dialog.body, result);
    // 250 is the width of the Standing card and 16 the gap beside it; change both places together.
    const auto column = dialog.body.Column("Score").Fill({250 + 16, 0, 0, 0});
    AddScore(column, result);
    Localized(column.Text("Reward", "LABLE.REWARD", TextStyle::Caption));
    const GainLabels gains = AddGains(column.Row("Gains").Height(112));
    result.m_addGolds = gains.golds;
    result.m_addMoney = gains.money;
    result.m_addXp = gains.xp;

    Translated(dialog.buttons.Button("Share", Glyph::Share, "BATTLE.SHARE"))
        .Size(230, 64)
        .OnClick(&result, &GameFinalDlg::OnPressShare);
    result.m_rewardedAdsBonus =
        Translated(dialog.buttons.Button("Ad bonus", Glyph::Ad, "BATTLE.AD_BONUS", Look::Positive))
            .Size(200, 64)
            .OnClick(&result, &GameFinalDlg::ShowRewardedVideo);
    Localized(dialog.buttons.Button("Continue", "BUTTON.CONTINUE", Look::Primary))
        .Size(260, 64)
        .OnClick(&result, &GameFinalDlg::OnPressExit);
}

/// The gains above the place for the button that claims them.
GainLabels AddOffer(const UiNode& card) {
    // The row reaches down to 16 + 112 = 128, and the button below it takes 16 + 64 = 80 from the
    // bottom, so a card needs a height of at least 208.
    return AddGains(card.Row("Gains").Top(112, 16));
}

} // namespace

Template<GameFinalDlg> ResultDialogTemplate() {
    return {"Result dialog", BuildResultDialog};
}

void AddRewardPanel(const UiNode& parent) {
    using UI::RewardEndGameDlg;
    const Ui<> holder = parent.Group("Battle reward");
    // Sits on the holder, which stays active while the dialog under it is hidden, so the component
    // can still show m_view later.
    auto& panel = holder.Add<RewardEndGameDlg>();
    const UiDialog dialog = holder.Dialog("Reward panel", "LABLE.REWARD", {860, 340});
    Localize(dialog.title);
    dialog.close.Hidden();
    PlayWhenShown(dialog.root);
    panel.m_view = FadingIn(dialog.root).Hidden();
    // Each card has its own button, so the dialog's button strip stays unused and the offers take
    // its space.
    const auto offers = dialog.body.Fill(UiDialog::kWithoutButtons).Row("Offers", 16);
    offers->stretchesAcross = true;

    const auto plain = offers.Card("Plain").Flex();
    const GainLabels reward = AddOffer(plain);
    // The fields named for silver take the gold labels, here and for the bonus.
    panel.m_rewardSilver = reward.golds;
    panel.m_rewardMoney = reward.money;
    panel.m_rewardXp = reward.xp;
    panel.m_rewardBtn = Translated(plain.Button("Claim", "BATTLE.CLAIM", Look::Primary))
                            .At(Anchor::Bottom, {0, 16}, {280, 64})
                            .OnClick(&panel, &RewardEndGameDlg::OnPressGetReward);

    const auto withBonus = offers.Card("With bonus").Flex();
    withBonus.Shape("Rim", theme::RoundedOutline(12, 3), theme::kGood);
    const GainLabels bonus = AddOffer(withBonus);
    panel.m_bonusSilver = bonus.golds;
    panel.m_bonusMoney = bonus.money;
    panel.m_bonusXp = bonus.xp;
    // The whole card, not the rim alone, so what is done to the frame also reaches the gains and
    // the button in it.
    panel.m_bonusFrame = withBonus;
    panel.m_rewardAdsBtn = Translated(withBonus.Button("Watch ad", Glyph::Ad, "BATTLE.WATCH_AD", Look::Positive))
                               .At(Anchor::Bottom, {0, 16}, {280, 64})
                               .OnClick(&panel, &RewardEndGameDlg::OnPressHowRewardedAds);
}

} // namespace qv::content
