#pragma once

#include <netinet/in.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace qv::test {

/// A bad line on loopback: passes UDP datagrams between a server and the client that spoke last, late, and loses
/// some. It runs on a thread of its own and in real time. Point the client at the relay instead of the server:
///
///     LossyRelay relay({"127.1.2.3", 6041}, {serverAddress, 6041}, {.delay = 200ms, .loss = 0.1});
class LossyRelay {
public:
    struct Endpoint {
        std::string address = "127.0.0.1";
        /// For the relay's own end, 0 takes any free one.
        std::uint16_t port = 0;
    };
    /// Holds for each direction.
    struct Line {
        std::chrono::milliseconds delay{0};
        double loss = 0;
        unsigned seed = 1;
    };

    /// Throws std::system_error when `own` cannot be bound.
    LossyRelay(const Endpoint& own, const Endpoint& server, const Line& line);
    ~LossyRelay();

    std::uint16_t Port() const;
    /// The datagrams that have reached the relay from either side, lost ones included.
    int Heard() const { return m_heard; }
    int Lost() const { return m_lost; }

private:
    struct Datagram {
        std::chrono::steady_clock::time_point due;
        sockaddr_in target;
        std::vector<char> bytes;
    };

    void Receive();
    void SendDue();

    const Line m_line;
    const sockaddr_in m_server;
    const int m_socket;
    sockaddr_in m_client{};
    std::mt19937 m_random;
    std::deque<Datagram> m_underWay;
    std::atomic<int> m_heard = 0;
    std::atomic<int> m_lost = 0;
    std::jthread m_thread;
};

} // namespace qv::test
