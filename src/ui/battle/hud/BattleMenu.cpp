/*
 * Routes the menu's buttons. Exit tells BattleUi first, which marks the battle finished, so that a
 * failed connection result arriving later opens no connection-lost dialog.
 */
#include "ui/battle/hud/BattleMenu.h"

#include "netclient/game/NetGame.h"
#include "ui/battle/hud/BattleUi.h"

namespace qv::UI {

void BattleMenuDlg::SetBattleUi(Battle::BattleUi& battleUi) {
    m_battleUi = battleUi;
}

void BattleMenuDlg::OnShowOptionsDlg() {
    m_optionsDlgPref.Instantiate(m_owner.Get());
}

void BattleMenuDlg::OnPressExitGame() {
    m_battleUi->OnPressGameExit();
    if (Net::NetGame* session = Net::NetGame::Instance())
        session->SetDisconnected(MMO::Network::StatusCode::Disconnect);
}

} // namespace qv::UI
