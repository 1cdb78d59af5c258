#pragma once

#include "platform/scene/Template.h"
#include "platform/widgets/TextField.h"
#include "ui/lobby/social/MessageView.h"

#include <deque>

namespace qv {

using MMO::Common::EChatMessageType;

namespace Chat {

/// The field in which a message is typed.
class Input final : public TextField {
public:
    /// Raised after the field's own handling of Return.
    Signal<> onSubmit;

private:
    void Submit() override;
};

} // namespace Chat

/// What the lobby's and the battle's chat share: one current channel, its rows with the newest on top, and sending.
/// It hears the lobby's messages while it is enabled. A subclass that overrides a callback calls this one's too.
class ChatPanel : public Component {
public:
    static constexpr int kNoChannel = 0;
    /// Older rows are dropped, so that a flood costs no more than this many.
    static constexpr std::size_t kMostRows = 100;

    /// Tells the lobby which public channel is left and which is entered, and empties the list.
    void ActivateChannel(EChatMessageType type, int channelId);
    /// Activates it, and shows what the lobby client has kept of it.
    void OpenChannel(EChatMessageType type, int channelId);
    void LeaveChannel();
    bool IsOn(EChatMessageType type, int channelId) const {
        return m_activeType == type && m_iActiveChannelId == channelId;
    }

    /// Ignores the messages of other channels.
    void OnChatMessageResponce(const SChatMessage& message);
    void OnSubmitMessage();
    /// The sender's name was pressed in the row of that message.
    virtual void OnPressName(const SChatMessage& /*message*/) {}

    Template<MessageView> m_messagePref;
    /// For even and for odd message ids.
    Color m_firstMessageBg;
    Color m_secondMessageBg;
    /// A column that takes the height of its rows.
    Handle<SceneObject> m_messagesList;
    Handle<Scrollbar> m_scrollbar;
    Handle<Chat::Input> m_input;
    QV_REQUIRED(m_messagePref, m_messagesList, m_scrollbar, m_input)

protected:
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDisabled() override;
    void WhenDestroyed() override { LeaveChannel(); }

    int m_iActiveChannelId = kNoChannel;
    EChatMessageType m_activeType = EChatMessageType::eGLOBAL;

private:
    void EachFrame() override;
    void LateFrame() override;
    void MarkRead() const;
    void AddMessage(SChatMessage message);

    /// Those of the current channel, oldest first. The last `m_withoutRow` get their rows late in the frame.
    std::deque<SChatMessage> m_messages;
    std::size_t m_withoutRow = 0;
};

} // namespace qv
