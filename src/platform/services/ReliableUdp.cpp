/*
 * Carries messages over UDP with ENet, whose host only one network thread touches once it runs.
 * UdpHost and Link leave new links, outgoing messages and close requests under the mailbox's mutex
 * and wake that thread through an eventfd. Each round, Socket::Step adopts links, advances
 * connections, receives, checks for silence and sends; what happened goes back as events in the
 * Mailbox. Poll delivers them on the caller's thread, or Run does on the network thread if
 * immediateEvents is set. Start or Listen must succeed before Connect, and after Stop no further
 * event is taken.
 */
#include "platform/services/ReliableUdp.h"

#include <arpa/inet.h>
#include <enet/enet.h>
#include <fmt/format.h>
#include <netdb.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <future>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// Both ends must agree on the channel numbers, since Handle tells the kind of delivery from the
// channel of an arriving packet.
constexpr enet_uint8 kReliableChannel = 0;
constexpr enet_uint8 kSequencedChannel = 1;
constexpr size_t kChannelCount = 2;
// Incoming and outgoing connections share these slots.
constexpr size_t kMaxLinks = 64;
constexpr size_t kEventsPerPoll = 20;
constexpr size_t kToleratedBacklog = 100;

struct PacketDeleter {
    void operator()(ENetPacket* packet) const { enet_packet_destroy(packet); }
};
using Packet = std::unique_ptr<ENetPacket, PacketDeleter>;

// Packs the first two bytes of the key, a missing one counting as 0: "ab" gives 97 + 256 * 98 =
// 25185.
enet_uint32 ConnectData(std::string_view key) {
    const auto byte = [&](size_t i) { return i < key.size() ? static_cast<uint8_t>(key[i]) : 0U; };
    return byte(0) + 256 * byte(1);
}

// Takes dotted IPv4 only and returns it in network byte order, as ENet's host field holds it.
std::optional<enet_uint32> ParseAddress(const std::string& text) {
    in_addr address{};
    return inet_pton(AF_INET, text.c_str(), &address) == 1 ? std::optional(address.s_addr) : std::nullopt;
}

std::optional<enet_uint32> LookUp(const std::string& name) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0)
        return std::nullopt;
    // AF_INET in the hints makes this cast valid; the first address found is taken.
    const enet_uint32 address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(found);
    return address;
}

/// A look-up cannot be interrupted, so it gets a thread that nobody waits for.
std::future<std::optional<enet_uint32>> Resolve(const std::string& name) {
    // A promise's future does not block in its destructor, as one from std::async may, so a link
    // can be dropped while its look-up still runs.
    std::promise<std::optional<enet_uint32>> promise;
    auto result = promise.get_future();
    if (const auto address = ParseAddress(name))
        promise.set_value(address);
    else
        std::thread([name, promise = std::move(promise)]() mutable { promise.set_value(LookUp(name)); }).detach();
    return result;
}

std::string AddressText(const ENetAddress& address) {
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &address.host, text.data(), text.size());
    return fmt::format("{}:{}", text.data(), address.port);
}

struct Link;

struct Event {
    enum class Kind { Opened, Closed, Received, Failed };
    // Failed is the default, so the event that Receive builds from a link and a socket error alone
    // is a failure report.
    Kind kind = Kind::Failed;
    std::shared_ptr<Link> link{};
    Packet packet{};
    UdpDelivery delivery = UdpDelivery::Reliable;
    UdpCloseReason reason = UdpCloseReason::ClosedHere;
    int socketError = 0;

    // What the event adds to queuedBytes; only received messages carry a packet.
    size_t Size() const { return packet ? packet->dataLength : 0; }
};

/// What the owner's thread and the network thread share.
struct Mailbox {
    explicit Mailbox(const UdpOptions& hostOptions) : options(hostOptions) {}
    ~Mailbox() { close(wakeUp); }

    // Needs no mutex. Several wakes before one read add up in the counter and end a single sleep.
    void Wake() const { eventfd_write(wakeUp, 1); }
    void Post(Event event);
    void CloseHere(const std::shared_ptr<Link>& link);
    std::optional<Event> Take(size_t keep);
    bool IsFull();
    /// The events not yet taken, oldest first.
    std::span<Event> Waiting() { return std::span(events).subspan(taken); }

    const UdpOptions options;
    // Bind refuses to start a host when this is negative.
    const int wakeUp = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    std::atomic<bool> stopped = false;

    std::mutex mutex;
    // Taken events leave moved-from slots at the front, dropped when the rest is gone or outweighed by them, so that a
    // steady flow of events reuses the same storage.
    std::vector<Event> events;
    size_t taken = 0;
    // The sum of Size() over the waiting events. Post, CloseHere and Take must all keep it in
    // step, because IsFull relies on it to hold back reception.
    size_t queuedBytes = 0;
    std::vector<std::shared_ptr<Link>> newLinks;
};

struct Link final : UdpLink, std::enable_shared_from_this<Link> {
    struct Outgoing {
        Packet packet;
        enet_uint8 channel;
    };

    Link(const std::shared_ptr<Mailbox>& hostMailbox, std::string remoteText)
        : mailbox(hostMailbox), remote(std::move(remoteText)) {}

    void Send(std::span<const uint8_t> message, UdpDelivery delivery) override {
        // A link may outlive its host; the mailbox is then gone and the message is dropped without
        // an error.
        const auto box = mailbox.lock();
        if (!box)
            return;
        if (message.size() > box->options.maxMessageSize)
            throw std::length_error(fmt::format("A message of {} bytes is too large to send", message.size()));
        const bool reliable = delivery == UdpDelivery::Reliable;
        // ENet copies the bytes here, so the caller's buffer is free again on return. Copying
        // before the lock keeps the lock short.
        Packet packet(enet_packet_create(message.data(), message.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0));
        const std::lock_guard lock(box->mutex);
        if (closeQueued)
            return;
        // Messages sent while the link is still connecting wait here, in order, until SendOutbox
        // finds it open.
        outbox.push_back({std::move(packet), reliable ? kReliableChannel : kSequencedChannel});
        box->Wake();
    }

    void Close() override {
        if (const auto box = mailbox.lock())
            box->CloseHere(shared_from_this());
    }

    bool IsClosed() const override { return closed; }
    int RoundTripMs() const override { return roundTripMs; }
    const std::string& Remote() const override { return remote; }

    const std::weak_ptr<Mailbox> mailbox;
    const std::string remote;
    std::atomic<bool> closed = false;
    std::atomic<int> roundTripMs = 0;

    // Guarded by the mailbox's mutex.
    std::vector<Outgoing> outbox;
    // True once a Closed event is queued. From then on Post and Send drop whatever concerns this
    // link, so Closed is its last event and comes at most once.
    bool closeQueued = false;

    // The network thread's own.
    std::future<std::optional<enet_uint32>> lookUp;
    ENetAddress address{};
    enet_uint32 connectData = 0;
    ENetPeer* peer = nullptr;
    bool open = false;
    bool leaving = false;
    bool finished = false;
    enet_uint32 lastAcknowledgement = 0;
    // Starts at creation, so the time allowed for a first answer includes the look-up.
    Clock::time_point lastHeard = Clock::now();
    Clock::time_point nextAttempt;
};

void Mailbox::Post(Event event) {
    // Post takes the mutex itself, so it must not be called by code that already holds it.
    const std::lock_guard lock(mutex);
    if (event.link && event.link->closeQueued)
        return;
    if (event.kind == Event::Kind::Closed)
        event.link->closeQueued = true;
    queuedBytes += event.Size();
    events.push_back(std::move(event));
}

void Mailbox::CloseHere(const std::shared_ptr<Link>& link) {
    const std::lock_guard lock(mutex);
    if (link->closed.exchange(true))
        return;
    // Counted before remove_if, which leaves moved-from events behind. A Closed event has no
    // packet, so subtracting the size of each of the link's events is right although that one
    // stays.
    for (const Event& event : Waiting())
        queuedBytes -= event.link == link ? event.Size() : 0;
    const std::span<Event> waiting = Waiting();
    const auto dropped = std::ranges::remove_if(
        waiting, [&](const Event& event) { return event.link == link && event.kind != Event::Kind::Closed; });
    // Say two slots are taken and events of links A, B, A wait: closing A leaves B in front and
    // resizes to 2 + 1 = 3.
    events.resize(taken + std::size_t(dropped.begin() - waiting.begin()));
    // A Closed event that the network thread queued earlier stays with its own reason, and no
    // second one is added.
    if (!std::exchange(link->closeQueued, true))
        events.push_back({.kind = Event::Kind::Closed, .link = link});
    Wake();
}

/// The oldest event, if more than `keep` are waiting.
std::optional<Event> Mailbox::Take(size_t keep) {
    const std::lock_guard lock(mutex);
    if (stopped || Waiting().size() <= keep)
        return std::nullopt;
    Event event = std::move(events[taken++]);
    if (taken == events.size()) {
        events.clear();
        taken = 0;
    } else if (taken >= 64 && 2 * taken >= events.size()) {
        // At this point no more events are moved than slots are freed, so the cost stays small: of
        // 100 events it happens at the 64th taken, of 200 at the 100th.
        events.erase(events.begin(), events.begin() + std::ptrdiff_t(taken));
        taken = 0;
    }
    queuedBytes -= event.Size();
    return event;
}

bool Mailbox::IsFull() {
    const std::lock_guard lock(mutex);
    return Waiting().size() >= options.maxQueuedEvents || queuedBytes >= options.maxQueuedBytes;
}

// Called without the mutex held, so a handler may itself call Send, Close or Stop.
void Deliver(const UdpHandlers& handlers, const Event& event) {
    switch (event.kind) {
    case Event::Kind::Opened:
        if (handlers.opened)
            handlers.opened(event.link);
        break;
    case Event::Kind::Closed:
        // Set before the handler runs, so that IsClosed() already answers true inside it.
        event.link->closed = true;
        if (handlers.closed)
            handlers.closed(event.link, event.reason, event.socketError);
        break;
    case Event::Kind::Received:
        // The bytes belong to the event's packet, so a handler that needs them after it returns
        // must copy them.
        if (handlers.received)
            handlers.received(event.link, {event.packet->data, event.packet->dataLength}, event.delivery);
        break;
    case Event::Kind::Failed:
        if (handlers.failed)
            handlers.failed(event.link ? event.link->remote : std::string(), event.socketError);
        break;
    }
}

/// The socket and its links. Once it runs, only the network thread touches it.
class Socket {
public:
    Socket(ENetHost* host, std::shared_ptr<Mailbox> mailbox, std::optional<enet_uint32> acceptedKey)
        : m_host(host), m_mailbox(std::move(mailbox)), m_options(m_mailbox->options), m_acceptedKey(acceptedKey) {
        m_host->maximumPacketSize = m_options.maxMessageSize;
        // The larger of the two, so that a single message of the greatest size still fits.
        m_host->maximumWaitingData = std::max(m_options.maxQueuedBytes, m_options.maxMessageSize);
    }
    ~Socket() { enet_host_destroy(m_host); }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    void Step() {
        AdoptNewLinks();
        for (const auto& link : m_links)
            Advance(link);
        // Comes before the silence check, so that packets that arrived during the sleep still
        // count as a sign of life.
        Receive();
        for (const auto& link : m_links) {
            CheckSilence(link);
            SendOutbox(*link);
        }
        enet_host_flush(m_host);
        // Finished links stay listed until here, so the loops above never erase from the list they
        // walk.
        std::erase_if(m_links, [](const auto& link) { return link->finished; });
    }

    void Sleep() const {
        std::array<pollfd, 2> watched{{{m_mailbox->wakeUp, POLLIN, 0}, {m_host->socket, POLLIN, 0}}};
        // While the mailbox is full the socket is left out: its unread packets would end each poll
        // at once and make the thread spin. Room made by Take is then noticed after updatePeriod
        // at the latest, or at the next wake.
        poll(watched.data(), m_mailbox->IsFull() ? 1 : 2, static_cast<int>(m_options.updatePeriod.count()));
        eventfd_t wakeCount = 0;
        // Resets the counter. The descriptor is non-blocking, so this returns at once when nobody
        // woke the thread.
        eventfd_read(m_mailbox->wakeUp, &wakeCount);
    }

    void SayGoodbye() {
        for (const auto& link : m_links)
            SendOutbox(*link);
        // Must precede the disconnects below, which discard what ENet still has queued for a peer.
        enet_host_flush(m_host);
        for (const auto& link : m_links) {
            link->closed = true;
            if (link->peer)
                enet_peer_disconnect_now(link->peer, 0);
        }
    }

private:
    void AdoptNewLinks() {
        const std::lock_guard lock(m_mailbox->mutex);
        for (auto& link : std::exchange(m_mailbox->newLinks, {}))
            m_links.push_back(std::move(link));
    }

    void Advance(const std::shared_ptr<Link>& link) {
        // The branches follow a link's life: closed by its owner, name being looked up, request
        // under way, waiting for the next attempt. An open link that nobody closed matches none of
        // them.
        if (link->closed)
            Leave(link);
        else if (link->lookUp.valid())
            AwaitAddress(link);
        else if (!link->open && link->peer)
            HoldResendPause(*link->peer);
        else if (!link->open && Clock::now() >= link->nextAttempt)
            Attempt(*link);
    }

    void Leave(const std::shared_ptr<Link>& link) {
        if (!link->open) {
            // No connection stands yet, so the link ends at once. CloseHere has already queued its
            // Closed event, and Post drops this one.
            Finish(link, UdpCloseReason::ClosedHere);
        } else if (!link->leaving) {
            // Must come before `leaving`, which stops SendOutbox. ENet then disconnects once the
            // queued messages are out; Handle finishes the link when the disconnect is confirmed,
            // or CheckSilence does when the remote stays silent.
            SendOutbox(*link);
            link->leaving = true;
            enet_peer_disconnect_later(link->peer, 0);
        }
    }

    void AwaitAddress(const std::shared_ptr<Link>& link) {
        // A zero wait only asks, because waiting would stall all links. The later get() makes the
        // future invalid, so Advance does not come here again.
        if (link->lookUp.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        if (const auto address = link->lookUp.get()) {
            link->address.host = *address;
            Attempt(*link);
        } else {
            Finish(link, UdpCloseReason::UnknownHost);
        }
    }

    void Attempt(Link& link) {
        // Null when no peer slot is free; Advance then tries again after reconnectDelay.
        link.peer = enet_host_connect(m_host, &link.address, kChannelCount, link.connectData);
        link.nextAttempt = Clock::now() + m_options.reconnectDelay;
    }

    /// ENet doubles the pause each time it repeats a request. Starting afresh instead would disown the answer to the
    /// earlier request, and never reach a remote whose round trip is longer than the pause.
    void HoldResendPause(ENetPeer& peer) const {
        if (enet_list_empty(&peer.sentReliableCommands))
            return;
        auto& request = *static_cast<ENetOutgoingCommand*>(enet_list_front(&peer.sentReliableCommands));
        request.roundTripTimeout = static_cast<enet_uint32>(m_options.reconnectDelay.count());
        // With a delay of 500 ms, a request sent at 1000 is repeated at 1500 and then at 2000,
        // instead of after ever longer pauses.
        peer.nextTimeout = request.sentTime + request.roundTripTimeout;
    }

    void SendOutbox(Link& link) {
        if (!link.open || link.leaving)
            return;
        const std::lock_guard lock(m_mailbox->mutex);
        for (auto& [packet, channel] : link.outbox) {
            // ENet owns the packet once enet_peer_send succeeds; after a failure it is still ours
            // to destroy.
            ENetPacket* sent = packet.release();
            if (enet_peer_send(link.peer, channel, sent) != 0)
                enet_packet_destroy(sent);
        }
        link.outbox.clear();
    }

    void Receive() {
        ENetEvent event;
        int result = 0;
        // The zero time-out collects what has arrived without waiting. Fullness is tested before
        // each call, because one call can yield a further event.
        while (!m_mailbox->IsFull() && (result = enet_host_service(m_host, &event, 0)) > 0)
            Handle(event);
        // An unreachable network fails every step: report it once.
        const int error = errno;
        // The same code stays quiet until another one appears or Open clears it. A link is named
        // only when there is exactly one, since the socket error does not tell which link it
        // concerns.
        if (result < 0 && std::exchange(m_lastError, error) != error)
            m_mailbox->Post({.link = m_links.size() == 1 ? m_links.front() : nullptr, .socketError = error});
    }

    void Handle(const ENetEvent& event) {
        // Takes ownership at once, so a message from a peer without a link is freed too. It is
        // null for connects and disconnects.
        Packet packet(event.packet);
        const auto found = std::ranges::find_if(m_links, [&](const auto& link) { return link->peer == event.peer; });
        const auto link = found == m_links.end() ? nullptr : *found;
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            // A peer that a link already holds is our own request answered; any other is a remote
            // calling in.
            link ? Open(link) : Accept(event);
        } else if (link && event.type == ENET_EVENT_TYPE_DISCONNECT) {
            // ENet has already reset this peer, so Finish must not disconnect it again. A link
            // that was not open yet goes back to Advance for another attempt.
            link->peer = nullptr;
            if (link->open)
                Finish(link, IsSilent(*link) ? UdpCloseReason::TimedOut : UdpCloseReason::ClosedByRemote);
        } else if (link) {
            link->lastHeard = Clock::now();
            const auto delivery = event.channelID == kReliableChannel ? UdpDelivery::Reliable : UdpDelivery::Sequenced;
            m_mailbox->Post(
                {.kind = Event::Kind::Received, .link = link, .packet = std::move(packet), .delivery = delivery});
        }
    }

    void Accept(const ENetEvent& event) {
        // A host begun with Start holds no key, and an empty optional equals no number, so it
        // turns every caller away.
        if (m_acceptedKey != event.data) {
            enet_peer_disconnect_now(event.peer, 0);
            return;
        }
        m_links.push_back(std::make_shared<Link>(m_mailbox, AddressText(event.peer->address)));
        m_links.back()->peer = event.peer;
        Open(m_links.back());
    }

    void Open(const std::shared_ptr<Link>& link) {
        const auto timeout = static_cast<enet_uint32>(m_options.disconnectTimeout.count());
        // ENet looks at its time-out only when it resends; CheckSilence keeps the real one.
        enet_peer_timeout(link->peer, 0, 2 * timeout, 2 * timeout);
        // Pings draw acknowledgements from an idle remote, and several must fit into the time-out:
        // 1000 ms gives min(500, 250) = 250 ms.
        enet_peer_ping_interval(link->peer, std::min<enet_uint32>(ENET_PEER_PING_INTERVAL, timeout / 4));
        // A jittery round trip must not make the sender drop sequenced messages on purpose.
        link->peer->packetThrottleDeceleration = 0;
        link->open = true;
        link->lastHeard = Clock::now();
        // Lets the next failure be reported even if its code is the same as before.
        m_lastError = 0;
        m_mailbox->Post({.kind = Event::Kind::Opened, .link = link});
    }

    bool IsSilent(const Link& link) const { return Clock::now() - link.lastHeard >= m_options.disconnectTimeout; }

    void CheckSilence(const std::shared_ptr<Link>& link) {
        if (link->finished)
            return;
        // ENet moves lastReceiveTime when an acknowledgement arrives, so a change shows that the
        // remote is alive although it sent no message.
        if (link->open && link->peer->lastReceiveTime != link->lastAcknowledgement) {
            link->lastAcknowledgement = link->peer->lastReceiveTime;
            link->lastHeard = Clock::now();
            link->roundTripMs = static_cast<int>(link->peer->roundTripTime);
        }
        if (IsSilent(*link))
            Finish(link, link->open ? UdpCloseReason::TimedOut : UdpCloseReason::NoAnswer);
    }

    void Finish(const std::shared_ptr<Link>& link, UdpCloseReason reason) {
        // Clearing the pointer keeps later ENet events of a reused peer slot from being matched to
        // this link.
        if (link->peer)
            enet_peer_disconnect_now(std::exchange(link->peer, nullptr), 0);
        link->open = false;
        link->finished = true;
        m_mailbox->Post({.kind = Event::Kind::Closed, .link = link, .reason = reason, .socketError = m_lastError});
    }

    ENetHost* m_host;
    std::shared_ptr<Mailbox> m_mailbox;
    // Refers into the mailbox, so m_mailbox must be declared, and thereby set, before it.
    const UdpOptions& m_options;
    std::optional<enet_uint32> m_acceptedKey;
    std::vector<std::shared_ptr<Link>> m_links;
    int m_lastError = 0;
};

} // namespace

std::string_view ToString(UdpCloseReason reason) {
    // The reason's value is the index, so the names must keep the order of the enumerators; at()
    // throws for a value beyond them.
    constexpr std::array kNames{"ClosedHere", "ClosedByRemote", "TimedOut", "NoAnswer", "UnknownHost"};
    return kNames.at(static_cast<size_t>(reason));
}

std::string SocketErrorName(int error) {
    const char* name = error == 0 ? "Success" : strerrorname_np(error);
    // 13 gives "EACCES"; a code without a name gives null and is written as digits.
    return name ? name : std::to_string(error);
}

/// Shared with the network thread and with a running Poll(), because a handler may destroy the host.
struct UdpHost::State : std::enable_shared_from_this<State> {
    bool Bind(const ENetAddress& address, std::optional<enet_uint32> acceptedKey) {
        static const bool kLibraryReady = enet_initialize() == 0;
        // A port other than 0 marks a host that is already bound, so a host binds once, and not
        // after Stop.
        if (!kLibraryReady || port != 0 || mailbox->stopped || mailbox->wakeUp < 0)
            return false;
        ENetHost* host = enet_host_create(&address, kMaxLinks, kChannelCount, 0, 0);
        if (!host)
            return false;
        // Start asks for port 0, and this is the port that the system chose.
        port = host->address.port;
        auto socket = std::make_unique<Socket>(host, mailbox, acceptedKey);
        // The lambda owns the socket, so the ENet host is destroyed with the thread's work, and
        // `self` keeps the mailbox and the handlers alive until then.
        thread = std::thread([self = shared_from_this(), socket = std::move(socket)] { self->Run(*socket); });
        return true;
    }

    void Run(Socket& socket) const {
        // So that a debugger, and a test that counts them, can tell the network threads from the others.
        pthread_setname_np(pthread_self(), kThreadName);
        while (!mailbox->stopped) {
            socket.Step();
            // Without immediateEvents this yields nothing and leaves the events to Poll.
            while (const auto event = mailbox->options.immediateEvents ? mailbox->Take(0) : std::nullopt)
                Deliver(handlers, *event);
            socket.Sleep();
        }
        socket.SayGoodbye();
    }

    std::shared_ptr<Mailbox> mailbox;
    UdpHandlers handlers;
    std::thread thread;
    uint16_t port = 0;
};

UdpHost::UdpHost(const UdpOptions& options, UdpHandlers handlers) : m_state(std::make_shared<State>()) {
    m_state->mailbox = std::make_shared<Mailbox>(options);
    m_state->handlers = std::move(handlers);
}

UdpHost::~UdpHost() {
    Stop();
}

bool UdpHost::Start() {
    return m_state->Bind({ENET_HOST_ANY, 0}, std::nullopt);
}

bool UdpHost::Listen(const std::string& address, uint16_t port, std::string_view key) {
    const auto host = ParseAddress(address);
    // Only an address in digits will do; a host name gives false without a look-up.
    return host && m_state->Bind({*host, port}, ConnectData(key));
}

UdpLinkPtr UdpHost::Connect(const std::string& host, uint16_t port, std::string_view key) {
    if (!m_state->thread.joinable())
        throw std::logic_error("UdpHost::Connect needs a running host");
    Mailbox& mailbox = *m_state->mailbox;
    auto link = std::make_shared<Link>(m_state->mailbox, fmt::format("{}:{}", host, port));
    link->lookUp = Resolve(host);
    link->address.port = port;
    link->connectData = ConnectData(key);
    // The fields that the network thread uses are filled before this lock; after the push they
    // belong to that thread.
    const std::lock_guard lock(mailbox.mutex);
    mailbox.newLinks.push_back(link);
    mailbox.Wake();
    return link;
}

void UdpHost::Poll() {
    const auto state = m_state;
    if (state->mailbox->options.immediateEvents)
        return;
    size_t delivered = 0;
    // The first 20 events are taken unconditionally, further ones only while more than 100 wait.
    // Of 150, 20 leave 130 and 30 more leave 100; of 115, 20 leave 95 and the rest wait for the
    // next Poll.
    while (const auto event = state->mailbox->Take(delivered++ < kEventsPerPoll ? 0 : kToleratedBacklog))
        Deliver(state->handlers, *event);
}

void UdpHost::Stop() {
    // Set before the wake, so that the thread sees it when its sleep ends.
    m_state->mailbox->stopped = true;
    m_state->mailbox->Wake();
    std::thread& thread = m_state->thread;
    // With immediateEvents a handler may end up here on the network thread, which cannot join
    // itself. Detached, it still says goodbye and then ends.
    if (thread.get_id() == std::this_thread::get_id())
        thread.detach();
    else if (thread.joinable())
        thread.join();
}

uint16_t UdpHost::LocalPort() const {
    return m_state->port;
}

size_t UdpHost::QueuedEvents() const {
    const std::lock_guard lock(m_state->mailbox->mutex);
    return m_state->mailbox->Waiting().size();
}

} // namespace platform
