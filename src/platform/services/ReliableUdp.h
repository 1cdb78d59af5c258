#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace platform {

enum class UdpDelivery {
    Reliable,  ///< Arrives once and in order.
    Sequenced, ///< May be lost; one older than a message already delivered is dropped.
};

enum class UdpCloseReason { ClosedHere, ClosedByRemote, TimedOut, NoAnswer, UnknownHost };

std::string_view ToString(UdpCloseReason reason);

/// The symbolic name of an `errno` value; "Success" for 0.
std::string SocketErrorName(int error);

/// One connection of a UdpHost. Every call is safe from any thread, also once the host is gone.
class UdpLink {
public:
    virtual ~UdpLink() = default;

    /// Leaves at once, or as soon as the link opens; ignored on a closed link. Throws std::length_error for a
    /// message above UdpOptions::maxMessageSize.
    virtual void Send(std::span<const uint8_t> message, UdpDelivery delivery) = 0;

    /// Says goodbye behind what was already sent. Messages still queued for the owner are dropped, and the `closed`
    /// notice is queued before this returns. Does nothing the second time.
    virtual void Close() = 0;

    /// True from Close(), or from the delivery of the `closed` notice: a remote's last words are still heard.
    virtual bool IsClosed() const = 0;

    /// The mean time from a message to its acknowledgement; 0 until one has been measured.
    virtual int RoundTripMs() const = 0;

    /// "host:port".
    virtual const std::string& Remote() const = 0;
};

using UdpLinkPtr = std::shared_ptr<UdpLink>;

struct UdpOptions {
    /// Silence after which a link, or an attempt to open one, is given up.
    std::chrono::milliseconds disconnectTimeout{35000};
    /// Pause between the requests of an attempt that gets no answer.
    std::chrono::milliseconds reconnectDelay{500};
    /// The longest sleep of the network thread. Sending and receiving wake it at once.
    std::chrono::milliseconds updatePeriod{33};
    /// Runs the handlers on the network thread as things happen, instead of from Poll().
    bool immediateEvents = false;
    /// Has no effect yet: the socket is IPv4 only.
    bool ipV6 = false;
    size_t maxMessageSize = 1 << 20;
    /// At either limit the host stops reading until Poll() makes room; the remote resends what is reliable.
    size_t maxQueuedEvents = 16384;
    size_t maxQueuedBytes = 16 << 20;
};

/// Any of these may be empty. A handler may poll, stop or destroy its host.
struct UdpHandlers {
    std::function<void(const UdpLinkPtr&)> opened;
    std::function<void(const UdpLinkPtr&, UdpCloseReason, int socketError)> closed;
    /// The bytes are valid until the handler returns.
    std::function<void(const UdpLinkPtr&, std::span<const uint8_t>, UdpDelivery)> received;
    std::function<void(const std::string& remote, int socketError)> failed;
};

/// A reliable-UDP socket with its own network thread. Start() then Connect() makes a client, Listen() a server;
/// either then calls Poll() regularly. One thread owns the host; it is started once and not again after Stop().
class UdpHost {
public:
    /// The name of every host's network thread.
    static constexpr const char* kThreadName = "udp-host";

    UdpHost(const UdpOptions& options, UdpHandlers handlers);
    ~UdpHost();
    UdpHost(const UdpHost&) = delete;
    UdpHost& operator=(const UdpHost&) = delete;

    /// Binds any free port and accepts nobody. False when the socket cannot be bound.
    bool Start();

    /// Binds a dotted address and a port (0 for any free one) and accepts those who bring the two-character key.
    bool Listen(const std::string& address, uint16_t port, std::string_view key);

    /// Returns at once: the name is resolved in the background, and `opened` or `closed` tells the outcome.
    UdpLinkPtr Connect(const std::string& host, uint16_t port, std::string_view key);

    /// Delivers 20 queued events at most, and further ones only while more than 100 are waiting.
    void Poll();

    /// Says goodbye on every link and ends the thread. No handler runs afterwards.
    void Stop();

    uint16_t LocalPort() const;
    size_t QueuedEvents() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace platform
