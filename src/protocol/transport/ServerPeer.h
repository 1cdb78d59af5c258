#pragma once

#include "protocol/transport/Packets.h"

#include <atomic>
#include <mutex>

namespace platform {
class UdpHost;
class UdpLink;
} // namespace platform

namespace qv::MMO::Network {

/// The transport reports a time-out as Disconnect too.
enum class StatusCode : int32_t { Connect, Disconnect, TimeoutDisconnect };

inline std::string ToString(StatusCode value) {
    return EnumName(value);
}

/// Called from ServerPeer::Service. It may service, stop or destroy the peer; what it throws is logged.
class IClietNetworkListener {
public:
    virtual ~IClietNetworkListener() = default;
    /// Comes first when a connection ends, followed by OnStatusChanged.
    virtual void SetDisconnected(StatusCode statusCode) = 0;
    virtual void OnEvent(const EventData& eventData) = 0;
    virtual void OnOperationResponse(const OperationResponse& response) = 0;
    virtual void OnStatusChanged(StatusCode statusCode) = 0;
};

/// What a peer does with each datagram that it receives. A failure is logged and drops the datagram.
void DeliverDatagram(IClietNetworkListener& listener, ByteSpan datagram);

class PeerBase {
public:
    PeerBase() = default;
    PeerBase(const PeerBase&) = delete;
    PeerBase& operator=(const PeerBase&) = delete;
    virtual ~PeerBase() = default;

    /// Half the round trip in milliseconds; 9999 before Connect.
    int Ping() const;

    virtual void Stop() {}
    /// The next Service reports the disconnection. Datagrams that are still queued are dropped unread.
    virtual void Disconnect();

protected:
    std::shared_ptr<platform::UdpLink> Link() const;

    /// With asynchronous events a listener may send before Connect has returned.
    mutable std::mutex m_peerLock;
    std::shared_ptr<platform::UdpLink> m_peer;
};

/// One connection to the lobby or a game server: connected once, serviced until it is stopped, then discarded.
/// Main thread only. The listener outlives the peer.
class ServerPeer : public PeerBase {
public:
    explicit ServerPeer(IClietNetworkListener& listener);
    ~ServerPeer() override;

    IClietNetworkListener& Listener() const { return m_listener; }

    /// Says goodbye to the server. The listener hears nothing more.
    void Stop() override;
    /// Stop for what comes over the network alone: the host goes, and the listener hears nothing more from it. A peer
    /// that also delivers work of its own (the offline one) goes on delivering that.
    void StopNetwork() { ServerPeer::Stop(); }

    /// Returns at once; false only when no socket could be bound. `reconnectDelay` is in milliseconds.
    virtual bool Connect(const std::string& address, int port, const std::string& key, int reconnectDelay);

    /// False before Connect.
    virtual bool RequestOperation(const OperationRequest& op, bool reliable);

    /// Hands what has arrived to the listener: 20 items, and more only to work a backlog down to 100.
    virtual void Service();

private:
    IClietNetworkListener& m_listener;
    std::unique_ptr<platform::UdpHost> m_client;
    std::shared_ptr<std::atomic<bool>> m_stopped = std::make_shared<std::atomic<bool>>(false);
};

} // namespace qv::MMO::Network
