/*
 * Sells golds for money in fixed packs. Each frame it enables the buttons whose price the balance
 * covers, and a press checks the balance again before the lobby is asked. Only a confirmed
 * purchase closes the dialog and is reported to analytics.
 */
#include "ui/lobby/main/BuyCoinsDlg.h"

#include "gameplay/battle/Game.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Analytics.h"
#include "ui/lobby/common/LobbyClient.h"

namespace qv {

bool BuyCoinsDlg::CanPay(int golds) const {
    const auto pack = std::ranges::find(kPacks, golds, &Pack::golds);
    // A count that is not in kPacks passes, which leaves the decision to the lobby. With 300 money
    // the 2500 pack passes (250) and the 7500 pack does not (650).
    return pack == kPacks.end() || LobbyClient().Money() >= pack->money;
}

void BuyCoinsDlg::EachFrame() {
    for (const auto& [golds, button] : m_packButtons)
        button->SetInteractable(CanPay(golds));
}

void BuyCoinsDlg::OnPressBuyGold(int iCount) {
    if (!CanPay(iCount))
        return;
    const auto onAnswer = [this, iCount](Net::Cl2Sv_BuyGolds::Handler& handler, Net::EOpRet result) {
        if (result == Net::EOpRet::SUCCESS && handler.Response().m_bSuccess)
            OnBought(iCount);
    };
    LobbyClient().TryBuyGold(iCount, {this, onAnswer});
}

void BuyCoinsDlg::OnPressExit() {
    Object().SetActive(false);
}

void BuyCoinsDlg::OnBought(int count) {
    OnPressExit();
    const std::string level = std::to_string(Game::Xp2LevelId(LobbyClient().Xp()));
    Analytics::Instance().CustomEvent("BuyGold", {{"count", count}, {"user_level", level}});
}

} // namespace qv
