/*
 * Builds the dialog that exchanges money for golds and the one that puts a server's question to
 * the player. The exchange is handed out as a template and built on demand, while the question
 * dialog is built at once, hidden, and returned as its component.
 */
#include "content/screens/main/MainDialogs.h"

#include "content/screens/common/Localized.h"
#include "content/screens/common/ScreenParts.h"
#include "content/screens/common/Translated.h"

namespace qv::content {
namespace {

/// A pyramid of coins, `rows` high.
void AddCoinHeap(const UiNode& parent, int rows) {
    // More rows mean smaller coins: one row gives 75, three give about 46. The step of 0.62 coin
    // makes neighbours overlap.
    const float coin = 240 / (float(rows) + 2.2f);
    const float step = coin * 0.62f;
    parent.Shape("Glow", theme::Glow(), theme::kGold.WithAlpha(0.2f + 0.07f * float(rows))).Size(190, 190);
    for (int row = 0; row < rows; ++row) {
        for (int i = 0; i <= row; ++i) {
            // Each row is centred: for two rows the top coin is at x 0 and the lower ones at -0.5
            // and 0.5, in steps.
            const vec2 place{float(i) - float(row) / 2, (float(rows - 1) / 2 - float(row)) * 0.8f};
            parent.Icon("Coin", Glyph::Gold, coin).At(Anchor::Centre, place * step);
        }
    }
}

void AddGoldPack(const UiNode& row, BuyCoinsDlg& exchange, const BuyCoinsDlg::Pack& pack, int rank) {
    const auto card = row.Card(fmt::format("Pack{}", pack.golds)).Flex();
    AddCoinHeap(card.Group("Heap").Top(170, 8), rank + 1);
    card.Text("Golds", std::to_string(pack.golds), TextStyle::Title)
        .Bottom(48, {8, 84})
        .Align(Anchor::Centre)
        .Tint(theme::kGold);
    // The amount is captured by value, so each button keeps its own.
    const auto buy =
        card.Button("Buy", "", Look::Secondary).Bottom(64, 12).OnClick(&exchange, [&exchange, golds = pack.golds] {
            exchange.OnPressBuyGold(golds);
        });
    buy.Price("Price", Currency::Money, std::to_string(pack.money)).Fill();
    exchange.m_packButtons.emplace_back(pack.golds, buy);
}

void BuildExchange(SceneObject& root) {
    const UiDialog dialog = UiNode::Becoming(root).Dialog({}, "GETMONEY.BUTTON.BUY_COINS", {1060, 500});
    Localize(dialog.title);
    auto& exchange = FadingIn(dialog.root).Add<BuyCoinsDlg>();
    dialog.close.OnClick(&exchange, &BuyCoinsDlg::OnPressExit);

    const auto packs = dialog.body.Row("Packs");
    packs->stretchesAcross = true;
    // Heaps grow with the order of kPacks: the first pack gets one row of coins.
    for (int rank = 0; const BuyCoinsDlg::Pack& pack : BuyCoinsDlg::kPacks)
        AddGoldPack(packs, exchange, pack, rank++);
    AddBalance(dialog.buttons, Currency::Money);
    AddBalance(dialog.buttons, Currency::Gold);
}

} // namespace

Template<BuyCoinsDlg> ExchangeTemplate() {
    return {"ExchangeDialog", BuildExchange};
}

ServerQuestionMessage& AddServerQuestionDialog(const UiNode& parent) {
    const UiDialog dialog = parent.Dialog("QuestionDialog", "MAIN.QUESTION", {720, 400});
    Translated(dialog.title);
    // Leaves only the two answers to press.
    dialog.close.Hidden();
    auto& question = FadingIn(dialog.root).Hidden().Add<ServerQuestionMessage>();
    question.m_message = dialog.body.Text("Message", {}).FontSize(26).Fill().Wrapped().Align(Anchor::Centre);
    Localized(dialog.buttons.Button("No", "BUTTON.CANCEL", Look::Quiet))
        .Height(64)
        .OnClick(&question, &ServerQuestionMessage::OnPressCancel);
    dialog.buttons.Button("Yes", "OK", Look::Primary).Height(64).OnClick(&question, &ServerQuestionMessage::OnPressOk);
    return question;
}

} // namespace qv::content
