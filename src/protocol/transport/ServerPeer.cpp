/*
 * Connects one client to a server over UDP and passes what arrives to its listener. Connect starts
 * the host and stores the link; incoming datagrams then go through DeliverDatagram, which sorts
 * events from responses. Requests leave through the stored link, which is read under a lock
 * because other threads may ask for it. Stop raises a flag shared with the handlers, so that a
 * late close no longer reports a status change.
 */
#include "protocol/transport/ServerPeer.h"

#include "platform/core/Failure.h"
#include "platform/services/ReliableUdp.h"
#include "protocol/transport/NetCore.h"

namespace qv::MMO::Network {
namespace {

constexpr int kPingWithoutConnection = 9999;

template <class Work>
void Logged(Work work) {
    Swallow(work, [](const std::exception* failure) {
        // Only the standard ones are the network's to log.
        if (!failure)
            throw;
        NetCore::Log().ErrorFormat("{0} \r\n{1}", failure->what(), TraceOf(*failure));
    });
}

/// The handlers do not know the peer, because the listener may destroy it, and itself, while one of them runs.
UdpHandlers HandlersFor(IClietNetworkListener& listener, const std::shared_ptr<std::atomic<bool>>& stopped) {
    UdpHandlers handlers;
    handlers.opened = [&listener](const UdpLinkPtr&) {
        NetCore::Log().Info("Connection success");
        Logged([&] { listener.OnStatusChanged(StatusCode::Connect); });
    };
    handlers.closed = [&listener, stopped](const UdpLinkPtr& link, UdpCloseReason reason, int socketError) {
        NetCore::Log().InfoFormat("Peer disconnected:{0} Result:{1} Error:{2}", link->Remote(),
                                  platform::ToString(reason), SocketErrorName(socketError));
        Logged([&] { listener.SetDisconnected(StatusCode::Disconnect); });
        // Read after SetDisconnected, because that call may have destroyed the peer and the
        // listener; the destructor sets the flag, which the handler co-owns.
        if (!*stopped)
            Logged([&] { listener.OnStatusChanged(StatusCode::Disconnect); });
    };
    handlers.received = [&listener](const UdpLinkPtr& link, ByteSpan datagram, UdpDelivery) {
        // Drops datagrams that are still handed over after the link was closed.
        if (!link->IsClosed())
            DeliverDatagram(listener, datagram);
    };
    handlers.failed = [](const std::string& remote, int socketError) {
        NetCore::Log().ErrorFormat("NET Error: {0} Soket err:{1}", remote, SocketErrorName(socketError));
    };
    return handlers;
}

} // namespace

void DeliverDatagram(IClietNetworkListener& listener, ByteSpan datagram) {
    // A tag alone carries no message, so it is dropped without a log line.
    if (datagram.size() <= 1)
        return;
    Logged([&] {
        // Each reader returns nothing for a foreign tag, so a datagram with neither tag is
        // ignored. The event points into `datagram` and is valid only during the call.
        if (const auto event = Datagram::ReadEvent(datagram))
            listener.OnEvent(*event);
        else if (const auto response = Datagram::ReadResponse(datagram))
            listener.OnOperationResponse(*response);
    });
}

UdpLinkPtr PeerBase::Link() const {
    const std::lock_guard lock(m_peerLock);
    // Returns a copy, so the link stays alive for the caller without the lock, even if Connect
    // replaces it.
    return m_peer;
}

int PeerBase::Ping() const {
    const auto link = Link();
    // Half the round trip approximates one way: 80 ms gives 40.
    return link ? link->RoundTripMs() / 2 : kPingWithoutConnection;
}

void PeerBase::Disconnect() {
    // The closed link stays in m_peer, so Link does not return null afterwards.
    if (const auto link = Link())
        link->Close();
}

ServerPeer::ServerPeer(IClietNetworkListener& listener) : m_listener(listener) {}

ServerPeer::~ServerPeer() {
    ServerPeer::Stop();
}

void ServerPeer::Stop() {
    *m_stopped = true;
    // The flag is already set here, so handlers that run while the host stops see it. A second
    // call finds no client and does nothing more.
    if (m_client)
        m_client->Stop();
    m_client.reset();
}

bool ServerPeer::Connect(const std::string& address, int port, const std::string& key, int reconnectDelay) {
    UdpOptions options;
    options.reconnectDelay = std::chrono::milliseconds(reconnectDelay);
    options.immediateEvents = NetCore::Config().m_asynchEvents;
    options.ipV6 = NetCore::Config().m_supportIpV6;
    m_client = std::make_unique<UdpHost>(options, HandlersFor(m_listener, m_stopped));
    if (!m_client->Start()) {
        NetCore::Log().Error("Cant bind soket!");
        return false;
    }
    NetCore::Log().InfoFormat("Start connect: {0}:{1}", address, port);
    // Held until m_peer is set, so a listener that sends from the network thread waits for the
    // link instead of finding none.
    const std::lock_guard lock(m_peerLock);
    m_peer = m_client->Connect(address, static_cast<uint16_t>(port), key);
    // True means that the attempt has started; success is reported later through OnStatusChanged.
    return true;
}

bool ServerPeer::RequestOperation(const OperationRequest& op, bool reliable) {
    const auto link = Link();
    if (!link)
        return false;
    const Bytes datagram = Datagram::Write(op);
    link->Send(datagram, reliable ? UdpDelivery::Reliable : UdpDelivery::Sequenced);
    // Counts the whole datagram: a 10-byte payload adds 16, with tag, code and id.
    if (const auto& benchmark = NetCore::ServerConfig().m_benchmark)
        benchmark->m_bytesSend += static_cast<int>(datagram.size());
    return true;
}

void ServerPeer::Service() {
    // There is no client before Connect or after Stop, and then this does nothing.
    if (m_client)
        m_client->Poll();
}

} // namespace qv::MMO::Network
