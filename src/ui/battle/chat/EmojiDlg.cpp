/*
 * Runs the emoji panel of a battle: the dialog makes itself the owner of each item, and a clicked
 * item closes the panel, sends its name if there is a network game, and locks the dialog.
 */
#include "ui/battle/chat/EmojiDlg.h"

#include "gameplay/battle/Game.h"
#include "netclient/game/GameOperations.h"
#include "platform/widgets/Controls.h"

namespace qv {

void EmojiDlg::WhenStarted() {
    for (EmojiItemView* item : m_dialogView->GetAllInChildren<EmojiItemView>(SceneObject::Search::All))
        item->Owner = this;
    CloseDlg();
}

void EmojiDlg::ShowPanel(bool shown) {
    m_dialogView->SetActive(shown);
    m_btnImage->SetColor(shown ? m_openBtnColor : m_closeBtnColor);
}

void EmojiDlg::OnPressOpenDlg() {
    if (!m_lock)
        ShowPanel(!m_dialogView->IsActive());
}

void EmojiDlg::Lock() {
    constexpr float kLockSeconds = 4;
    m_lock = true;
    m_btnImage->SetColor(m_lockBtnColor);
    CallAfter(kLockSeconds, &EmojiDlg::UnLock);
}

void EmojiDlg::UnLock() {
    m_lock = false;
    m_btnImage->SetColor(m_closeBtnColor);
}

void EmojiItemView::WhenStarted() {
    Handle<Button>(Object().Get<Button>())->onClick.Add(this, &EmojiItemView::OnClick);
}

void EmojiItemView::OnClick() {
    Owner->CloseDlg();
    if (auto* netGame = Game::Instance().NetGame())
        MMO::Client::Cl2Sv_SendEmojiMessage::SendRequest(*netGame, m_name);
    // Has to follow CloseDlg, which paints the button in its closed colour and would wipe out the
    // locked one.
    Owner->Lock();
}

} // namespace qv
