/*
 * Prepares a chat message for display: it shortens and flattens the text, colours the sender's
 * name and moves some links from the text to a button. The name and message must be set first,
 * since labelling reads them back to choose the colour and to spot the lobby's own messages.
 * MessageView then adds the time, id and buttons, and sizes the row to its text.
 */
#include "ui/lobby/social/MessageView.h"

#include "platform/core/Text.h"
#include "platform/services/UrlOpener.h"
#include "platform/widgets/text/Markup.h"
#include "ui/lobby/common/LocalizedText.h"
#include "ui/lobby/social/ChatPanel.h"
#include "ui/lobby/social/SocialCommon.h"

#include <fmt/format.h>

#include <algorithm>

namespace qv {
namespace {

/// Far beyond what a client sends; it only bounds what a row has to lay out.
constexpr std::size_t kLongestChatText = 500;
constexpr std::size_t kShortestLink = 11;

/// Line breaks would let one message fill the list.
std::string AsOneParagraph(std::string_view foreign) {
    // Cut before flattening, which never lengthens a text, so the result keeps within the limit
    // too.
    return OneLine(text::Prefix16(foreign, kLongestChatText));
}

// Returns markup, so the name goes through Markup::Literal and any tags in it appear as typed. The
// account type outranks VIP: a VIP admin gets FF0000, not AAAA00.
std::string ColoredName(const std::string& name, int accountType, bool vip) {
    using MMO::Common::EAccountType;
    const auto colored = [](std::string_view color, std::string_view markup) {
        return fmt::format("<color=#{}>{}</color>", color, markup);
    };
    if (name.empty())
        return colored("FF0000", "System");
    const std::string literal = Markup::Literal(name);
    switch (EAccountType(accountType)) {
    case EAccountType::eCHAT_MODERATOR: return colored("AAFF00", literal);
    case EAccountType::eADMIN: return colored("FF0000", literal);
    default: return vip ? colored("AAAA00", literal) : literal;
    }
}

} // namespace

void ChatLine::SetName(std::string_view name) {
    m_strName = AsOneParagraph(name);
}

void ChatLine::SetMessage(std::string_view message) {
    m_message->SetText(AsOneParagraph(message));
}

void ChatLine::Init(int accountType, bool vip) {
    // Comes first because it may rewrite the message that the link test reads.
    SetLableName(accountType, vip);
    if ((vip || m_strName.empty()) && text::Length16(Message()) >= kShortestLink && Message().starts_with("http")) {
        // Message() refers to the label's own text, so the address has to be handed over before
        // the next line empties it.
        ShowLink(Message());
        SetMessage({});
    }
}

void ChatLine::SetLableName(int accountType, bool vip) {
    // A lobby message such as "!Bob" is a ban notice: the mark is dropped and 'Bob' is put between
    // the two localized parts.
    if (m_strName.empty() && Message().starts_with('!'))
        SetMessage(fmt::format("{} '{}' {}", LocalizedText::GetText("SOCIAL.CHAT_BANNED_BEGIN"), Message().substr(1),
                               LocalizedText::GetText("SOCIAL.CHAT_BANNED_END")));
    m_name->SetMarkup(ColoredName(m_strName, accountType, vip) + ":");
}

void MessageView::Init(ChatPanel& chat, const SChatMessage& message) {
    SetAccId(message.m_iAccId);
    SetName(message.m_strName);
    SetMessage(message.m_strMessage);
    m_time->SetText(message.m_strTime);
    m_level->SetText(std::to_string(message.m_iAccId));
    // Captures the message by value, as the press comes long after this call.
    m_buttonCkickToName->onClick.Add(&chat, [&chat, message] { chat.OnPressName(message); });
    ChatLine::Init(message.m_iAccountType, message.m_isVip);
}

void MessageView::ShowLink(const std::string& address) {
    m_linkButton->Object().SetActive(true);
    Handle<Label>(m_linkButton->Object().GetInChildren<Label>())->SetText(address);
    // Copies the address, since the message text it came from is cleared right after. The URL
    // check runs on the press, so the button shows the address even if it will not open.
    m_linkButton->onClick.Add([address] {
        if (IsWebUrl(address))
            UrlOpener::Instance().Open(address);
    });
}

// The label is measured first because its height is used next. A message 35 high gives a row of
// 55; one of 15 gives 35, which a button 40 high raises to 40.
void MessageView::Measure() {
    m_message->Measure();
    Area().SetHeight(std::max(m_message->Area().Height() + kPadding, m_buttonCkickToName->Area().Height()));
}

} // namespace qv
