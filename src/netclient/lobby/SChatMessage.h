#pragma once

#include "protocol/events/LobbyEvents.h"

#include <string>

namespace qv::MMO::Client::Reseption {

/// One line of chat, ready to show.
struct SChatMessage {
    /// Turns the lobby's time of day into the device's.
    static SChatMessage From(const Common::Events::Rc2Cl_ChatMessage& record);

    int m_iAccId = 0;
    /// Of a private message, the other player's account id.
    int m_iChannelId = 0;
    /// Empty when the lobby itself speaks.
    std::string m_strName;
    std::string m_strMessage;
    /// Local time, as "9:05".
    std::string m_strTime;
    /// Of a private message, its index in the conversation.
    int m_iMessageId = 0;
    int m_iAccountType = 0;
    Common::EChatMessageType m_eType = Common::EChatMessageType::eGLOBAL;
    bool m_isVip = false;
};

} // namespace qv::MMO::Client::Reseption
