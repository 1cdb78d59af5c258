/*
 * Keeps one current channel and turns its messages into rows. Messages from the lobby's signal or
 * from the client's kept list pass a channel filter and a repeat check into a bounded queue, and
 * LateFrame then builds the rows for whatever was added during the frame. A message that is sent
 * adds no row here; only the ban notice is put into the queue directly.
 */
#include "ui/lobby/social/ChatPanel.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "ui/lobby/common/LobbyClient.h"
#include "ui/lobby/common/LocalizedText.h"
#include "ui/lobby/social/SocialCommon.h"

#include <algorithm>
#include <ranges>

namespace qv {
namespace {

SChatMessage BanNotice(int minutes) {
    SChatMessage notice;
    // The end of the ban is reckoned from this device's clock: with 90 minutes left at 10:00,
    // ShortDate is given 11:30.
    notice.m_strMessage =
        LocalizedText::GetText("SOCIAL.CHAT_BANNED") + ShortDate(Time::LocalNow() + TimeSpan::FromMinutes(minutes));
    notice.m_strTime = "--:--";
    notice.m_iAccountType = int(MMO::Common::EAccountType::eCHAT_MODERATOR);
    return notice;
}

/// The lobby may repeat a channel's last messages at each entry, and a chat enters twice when it first opens.
bool IsRepeatOf(const SChatMessage& message, const SChatMessage& earlier) {
    // An id of 0 identifies nothing, so such messages are never treated as repeats. Otherwise
    // sender and text must match as well: the same id with another text is kept as a new message.
    return message.m_iMessageId != 0 && message.m_iMessageId == earlier.m_iMessageId &&
           message.m_iAccId == earlier.m_iAccId && message.m_strMessage == earlier.m_strMessage;
}

} // namespace

void Chat::Input::Submit() {
    TextField::Submit();
    onSubmit.Raise();
}

void ChatPanel::WhenEnabled() {
    LobbyClient().OnChatMessageResponce.Add(this, &ChatPanel::OnChatMessageResponce);
}

void ChatPanel::WhenStarted() {
    m_input->onSubmit.Add(this, &ChatPanel::OnSubmitMessage);
}

void ChatPanel::WhenDisabled() {
    LobbyClient().OnChatMessageResponce.Remove(this);
}

void ChatPanel::EachFrame() {
    // While a field has the keyboard, Return is that field's.
    if (Input::WasPressed(Key::Return) && !Input::IsTyping())
        OnSubmitMessage();
}

void ChatPanel::LeaveChannel() {
    // The id is cleared as it is read, so a second call, such as the one on destruction, sends
    // nothing. The type must still be that of the old channel, which is why ActivateChannel calls
    // this before it stores the new one.
    const int left = std::exchange(m_iActiveChannelId, kNoChannel);
    if (left != kNoChannel && m_activeType == EChatMessageType::eGLOBAL)
        MMO::Client::Cl2Rc_ChatState::SendRequest(LobbyClient(), left, MMO::Common::EChatSatet::LEAVE, 0);
}

void ChatPanel::ActivateChannel(EChatMessageType type, int channelId) {
    LeaveChannel();
    m_activeType = type;
    m_iActiveChannelId = channelId;
    MarkRead();
    m_input->Object().SetActive(true);
    if (type == EChatMessageType::eGLOBAL)
        MMO::Client::Cl2Rc_ChatState::SendRequest(LobbyClient(), channelId, MMO::Common::EChatSatet::ENTER, 0);

    m_messages.clear();
    // Must be reset together with the queue. With 3 left over and no messages, the unsigned
    // subtraction in LateFrame would wrap around.
    m_withoutRow = 0;
    m_messagesList->DestroyChildren();
}

void ChatPanel::OpenChannel(EChatMessageType type, int channelId) {
    ActivateChannel(type, channelId);
    // Kept messages take the same path as new ones, so the filter, the repeat check and the row
    // limit apply to them too.
    for (const SChatMessage& message : LobbyClient().GetChatMessages(channelId))
        OnChatMessageResponce(message);
}

void ChatPanel::MarkRead() const {
    if (m_activeType == EChatMessageType::ePRIVATE)
        LobbyClient().NotReadedMessages().erase(m_iActiveChannelId);
}

void ChatPanel::OnChatMessageResponce(const SChatMessage& message) {
    if (!IsOn(message.m_eType, message.m_iChannelId))
        return;
    MarkRead();
    if (std::ranges::none_of(m_messages, [&](const SChatMessage& earlier) { return IsRepeatOf(message, earlier); }))
        AddMessage(message);
}

void ChatPanel::AddMessage(SChatMessage message) {
    m_messages.push_back(std::move(message));
    if (m_messages.size() > kMostRows)
        m_messages.pop_front();
    // Never more than the queue holds. After 130 messages in one frame the queue has the last 100
    // and this is 100, so LateFrame skips none of them.
    m_withoutRow = std::min(m_withoutRow + 1, kMostRows);
}

void ChatPanel::LateFrame() {
    if (m_withoutRow == 0)
        return;
    // Takes only the tail: with 5 messages and 2 without a row, the first 3 are skipped. Going
    // from old to new and putting each row at index 0 leaves the newest on top.
    for (const SChatMessage& message : m_messages | std::views::drop(m_messages.size() - m_withoutRow)) {
        MessageView& row = m_messagePref.Instantiate(m_messagesList.Get());
        row.Object().SetSiblingIndex(0);
        row.SetBgColor(message.m_iMessageId % 2 != 0 ? m_secondMessageBg : m_firstMessageBg);
        row.Init(*this, message);
    }
    m_withoutRow = 0;
    // The newest rows come first, so whatever lies beyond the first 100 is the oldest.
    for (SceneObject* old : m_messagesList->Children() | std::views::drop(kMostRows))
        old->Destroy();
    m_scrollbar->SetValue(1);
}

void ChatPanel::OnSubmitMessage() {
    const std::string typed = m_input->Text();
    if (typed.empty() || m_iActiveChannelId == kNoChannel)
        return;
    const int bannedMinutes = LobbyClient().ChatBannedMinutesTime();
    // The ban covers public channels, the clan's included, but not private conversations. The
    // typed text stays in the field, since only a sent message clears it.
    if (m_activeType == EChatMessageType::eGLOBAL && bannedMinutes > 0)
        return AddMessage(BanNotice(bannedMinutes));
    MMO::Client::Cl2Rc_ChatMessage::SendRequest(LobbyClient(), m_iActiveChannelId, m_activeType, typed);
    m_input->SetText({});
}

} // namespace qv
