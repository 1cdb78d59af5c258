/*
 * Plays the opening of the gift box and credits the golds in steps timed to the animation. Game's
 * gift is the new total, not the amount added, and 0 means that none is waiting.
 */
#include "ui/lobby/shop/RewardDlg.h"

#include "gameplay/battle/Game.h"
#include "platform/animation/Animator.h"
#include "ui/lobby/common/LobbyClient.h"
#include "ui/lobby/common/PageParts.h"

namespace qv {
namespace {

int GoldsAfterGift() {
    const int gift = Game::Instance().Gift();
    return gift != 0 ? gift : LobbyClient().Golds();
}

} // namespace

void RewardDlg::WhenEnabled() {
    ShowPart(m_giftAnimation, true);
    m_openEffect->SetActive(false);
    ShowPart(m_closeDlgBtn, false);
    ShowPart(m_openBtn, true);
    m_giftAnimation->ResetTrigger("open");
}

void RewardDlg::OnPressOpen() {
    ShowPart(m_openBtn, false);
    m_giftAnimation->SetTrigger("open");
    StartRoutine(Open());
}

Routine RewardDlg::Open() {
    co_await Wait::Seconds(1.1);
    ShowPart(m_giftAnimation, false);
    m_openEffect->SetActive(true);
    // Shows the difference: a gift of 150 with 100 golds held reads 50. The 64-bit subtraction
    // cannot overflow.
    m_goldsCount->SetText(std::to_string(std::int64_t(GoldsAfterGift()) - LobbyClient().Golds()));
    co_await Wait::Seconds(0.2);
    // The golds are set before the gift is cleared, since GoldsAfterGift reads it.
    LobbyClient().SetGolds(GoldsAfterGift());
    Game::Instance().SetGift(0);
    co_await Wait::Seconds(0.8);
    ShowPart(m_closeDlgBtn, true);
}

// Keeps showing the dialog each frame until Open clears the gift.
void GiftWatcher::EachFrame() {
    if (Game::Instance().Gift() != 0)
        ShowPart(m_dialog, true);
}

} // namespace qv
