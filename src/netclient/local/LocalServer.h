#pragma once

#include "protocol/transport/OperationsManagers.h"
#include "protocol/transport/Packets.h"

namespace qv::MMO::Client {

class PeerLocalServer;

/// The operations of the offline mode: the login for a lobby, the world entry and the pick-up for a battle.
class LocalServer {
public:
    /// The peer owns this.
    LocalServer(PeerLocalServer& peer, bool bToRc);

    /// The encoded response, if there is one. Any other operation is answered OperationNotSupported.
    std::optional<Bytes> InvokeOp(const Network::OperationRequest& request, Common::ReturnCode& returnCode);

private:
    Network::ServerOperationsManager m_opManager;
};

} // namespace qv::MMO::Client
