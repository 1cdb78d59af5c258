#pragma once

#include "protocol/transport/OperationsManagers.h"
#include "protocol/transport/ServerPeer.h"

namespace qv::MMO::Client {

/// The client's end of one connection, with the manager of its requests. The listener outlives it, or stops it.
class Peer : public Network::ServerPeer {
public:
    Peer(Network::IClietNetworkListener& listener, bool bToRc) : ServerPeer(listener), m_isRc(bToRc) {}

    Network::ClientOperationsManager& OpManager() { return m_operationManager; }
    /// Whether the other end is the lobby and not a game server.
    bool IsRc() const { return m_isRc; }

private:
    Network::ClientOperationsManager m_operationManager{*this};
    bool m_isRc;
};

} // namespace qv::MMO::Client
