/*
 * Adds to the shared panel the choice between the global, clan and private channels, and a menu on
 * the sender's name. The clan's chat has the type eGLOBAL too and differs only by its channel id,
 * so the type tells public from private. Hiding the panel sets the type back to global; a private
 * type on showing it therefore means that a conversation was asked for in the meantime. The
 * channel buttons and the unread badge are not notified but poll the state.
 */
#include "ui/lobby/social/ChatView.h"

#include "ui/lobby/common/LobbyClient.h"
#include "ui/lobby/social/SocialCommon.h"

namespace qv {
namespace {

bool MayBan() {
    using MMO::Common::EAccountType;
    const auto type = EAccountType(LobbyClient().AccountType());
    return type == EAccountType::eCHAT_MODERATOR || type == EAccountType::eADMIN;
}

} // namespace

void ChatBanHammerDlg::WhenEnabled() {
    // The labels are filled from the fields only here, so the fields must be set before the dialog
    // is activated. The ban buttons are hidden again at each opening.
    m_userName->SetText(OneLine(UserName));
    m_quote->SetText(Message);
    m_buttons->SetActive(false);
}

void ChatBanHammerDlg::Ban(int hours) {
    LobbyClient().TryBanChat(ChannelId, UserName, Message, hours, AcclId);
    Exit();
}

void ChatView::WhenEnabled() {
    ChatPanel::WhenEnabled();
    // OpenChannel was called while the panel was hidden. Opening the channel again refills the
    // list from the kept messages; the base version is named because the overload with a name
    // hides it, and the header is already set.
    if (m_activeType == EChatMessageType::ePRIVATE)
        ChatPanel::OpenChannel(m_activeType, m_iActiveChannelId);
    else
        OpenPublic(kGlobalChannel);
}

void ChatView::WhenStarted() {
    ChatPanel::WhenStarted();
    // A conversation may be the very reason that the panel is first shown.
    if (m_activeType == EChatMessageType::eGLOBAL)
        OpenPublic(kGlobalChannel);
}

void ChatView::WhenDisabled() {
    ChatPanel::WhenDisabled();
    // Leaves the public channel and also resets the type, which LeaveChannel alone would not do.
    // Without the reset, the last private conversation would come back at the next opening.
    ActivateChannel(EChatMessageType::eGLOBAL, kHiddenChannel);
}

void ChatView::OpenChannel(EChatMessageType type, int channelId, std::string_view name) {
    m_headerChatName->SetText(OneLine(name));
    m_header->SetActive(type == EChatMessageType::ePRIVATE);
    ChatPanel::OpenChannel(type, channelId);
}

void ChatView::OpenPublic(int channelId) {
    m_header->SetActive(false);
    // Only activates the channel and does not replay the client's kept messages, unlike a private
    // conversation; the rows come from what the lobby sends after the entry.
    ActivateChannel(EChatMessageType::eGLOBAL, channelId);
}

std::optional<int> ChatView::ClanChannel() {
    const Reseption::Rc& lobby = LobbyClient();
    // A negative id means no clan. A clan whose details have not arrived yet gives none as well,
    // because the channel id is part of them.
    if (lobby.ClanId() < 0 || !lobby.ClanInfo())
        return std::nullopt;
    return lobby.ClanInfo()->m_clanChatChannelId;
}

void ChatView::OnPressGlobalChat() {
    OpenPublic(kGlobalChannel);
}

void ChatView::OnPressClanChat() {
    if (const auto channel = ClanChannel())
        OpenPublic(*channel);
}

void ChatView::OnPressAddToGroup() {
    if (m_activeType == EChatMessageType::ePRIVATE)
        MMO::Client::Cl2Rc_TryAddToGroup::SendRequest(LobbyClient(), m_iActiveChannelId);
}

void ChatView::OnPressName(const SChatMessage& message) {
    // A notice has no account behind it to invite or to ban.
    if (message.m_iAccId == 0)
        return;
    // A copy, because the panel may drop the original from its queue while the menu is open.
    m_menuMessage = message;
    m_menuUserName->SetText(OneLine(message.m_strName));
    m_menuBan->SetActive(MayBan());
    m_menu->SetActive(true);
}

void ChatView::OnPressInviteToClan() {
    MMO::Client::Cl2Rc_InviteToClan::SendRequest(LobbyClient(), m_menuMessage.m_iAccId);
    ConfirmInvitation("!~/bot/tgmsg sending invite to: ", "");
}

void ChatView::OnPressInviteToFriend() {
    MMO::Client::Cl2Rc_TryAddFriend::SendRequest(LobbyClient(), m_menuMessage.m_iAccId);
    ConfirmInvitation("Invitation sent: ", "--:--");
}

void ChatView::ConfirmInvitation(std::string_view notice, std::string time) {
    // Handled like an incoming message of the global channel, so it is dropped when another
    // channel is current. It confirms that the request was sent, not that it was accepted.
    OnChatMessageResponce({.m_iChannelId = kGlobalChannel,
                           .m_strName = "System",
                           .m_strMessage = std::string(notice) + m_menuMessage.m_strName,
                           .m_strTime = std::move(time)});
    OnPressExitFromMenu();
}

void ChatView::OnPressTurnTo() {
    // Replaces whatever was typed: for a sender called Ann the field then holds "Ann, ".
    m_input->SetText(m_menuMessage.m_strName + ", ");
    OnPressExitFromMenu();
    m_input->Focus();
}

void ChatView::OnPressBan() {
    OnPressExitFromMenu();
    m_banHammerDlg->ChannelId = m_menuMessage.m_iChannelId;
    m_banHammerDlg->AcclId = m_menuMessage.m_iAccId;
    m_banHammerDlg->UserName = m_menuMessage.m_strName;
    m_banHammerDlg->Message = m_menuMessage.m_strMessage;
    m_banHammerDlg->Object().SetActive(true);
}

void ChannelItemView::OnPress() {
    // Has to come first: enabling the view opens the global channel, which would otherwise replace
    // the clan's channel just chosen.
    m_chatView->Object().SetActive(true);
    if (m_ofClan)
        m_chatView->OnPressClanChat();
    else
        m_chatView->OnPressGlobalChat();
}

void ChannelItemView::LateFrame() {
    const std::optional<int> channel = m_ofClan ? ChatView::ClanChannel() : ChatView::kGlobalChannel;
    const bool shown = channel && m_chatView->Shows(EChatMessageType::eGLOBAL, *channel);
    // There are three cases: the channel on the screen cannot be pressed but is not greyed, a
    // missing clan channel is both disabled and greyed, and any other can be pressed.
    m_activationBtn->SetInteractable(channel && !shown);
    m_activationBtn->greysWhenDisabled = !shown;
    m_active->SetActive(shown);
    m_noactive->SetActive(!shown);
}

void ActiveIfNotReadMsg::WhenStarted() {
    constexpr float kPeriod = 0.2f;
    m_content->SetActive(false);
    // Tests for entries, not for counts, so the badge relies on read conversations being erased
    // from the collection, as MarkRead does. It may lag by up to 0.2 seconds.
    CallEvery(kPeriod, kPeriod, [this] { m_content->SetActive(!LobbyClient().NotReadedMessages().empty()); });
}

} // namespace qv
