#pragma once

#include "netclient/lobby/SChatMessage.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Label.h"

namespace qv {

class ChatPanel;
using MMO::Client::Reseption::SChatMessage;

/// A sender's coloured name and a message. Both are shown as typed, whatever tags they hold.
class ChatLine : public WidgetPart {
public:
    const std::string& Name() const { return m_strName; }
    void SetName(std::string_view name);
    const std::string& Message() const { return m_message->Text(); }
    void SetMessage(std::string_view message);
    int AccId() const { return m_accId; }
    void SetAccId(int id) { m_accId = id; }
    void SetBgColor(Color color) { m_bg->SetColor(color); }

    /// Labels the line by its sender; call it after the name and the message have been set.
    void Init(int accountType, bool vip);

    Handle<Label> m_name;
    Handle<Label> m_message;
    Handle<Image> m_bg;
    QV_REQUIRED_WITH_BASE(WidgetPart, m_name, m_message, m_bg)

protected:
    /// Gets a link from a trusted sender, which the message text then no longer shows.
    virtual void ShowLink(const std::string& /*address*/) {}

private:
    void SetLableName(int accountType, bool vip);

    /// Empty when the lobby itself speaks.
    std::string m_strName;
    int m_accId = 0;
};

/// A row of a chat's list, as tall as its message needs.
class MessageView final : public ChatLine {
public:
    static constexpr float kPadding = 20;

    /// Shows the message, and reports a press on its sender's name to `chat`.
    void Init(ChatPanel& chat, const SChatMessage& message);
    void Measure() override;

    Handle<Label> m_time;
    /// Shows the sender's account id.
    Handle<Label> m_level;
    Handle<Button> m_buttonCkickToName;
    /// Hidden at first; it holds a label.
    Handle<Button> m_linkButton;
    QV_REQUIRED_WITH_BASE(ChatLine, m_time, m_level, m_buttonCkickToName, m_linkButton)

private:
    void ShowLink(const std::string& address) override;
};

} // namespace qv
