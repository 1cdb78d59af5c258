#include "ui/battle/hud/BattleMenu.h"

#include "netclient/game/NetGame.h"
#include "ui/battle/hud/BattleUi.h"

#include <algorithm>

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

void RespTimeDlg::ShowTimer(int count) {
    Object().SetActive(true);
    StopRoutines();
    StartRoutine(CountDown(count));
}

Routine RespTimeDlg::CountDown(int count) {
    do {
        m_text->SetText(std::to_string(count));
        co_await Wait::Seconds(1);
    } while (--count > 0);
    Object().SetActive(false);
}

void MessageBox::EachFrame() {
    constexpr float kMargins = 60;
    const auto shown = std::ranges::count_if(m_messages->Children(), &SceneObject::IsActiveInScene);
    m_bg->Object().SetActive(shown > 0);
    if (shown > 0)
        m_bg->SetWidth(float(shown) * kMessageWidth + kMargins);
}

} // namespace qv::UI
