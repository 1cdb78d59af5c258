/*
 * Relays UDP datagrams through one socket on a background thread, which alternates between a short
 * wait for an arrival and sending what has come due. An arrival is judged by its sender's address
 * and port: from the server it goes to the last client heard, from anyone else to the server. The
 * loss draw happens on arrival, so a lost datagram is counted but never queued. The queue and the
 * client's address belong to the thread; the two counters are atomic because other threads read
 * them.
 */
#include "support/LossyRelay.h"

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace qv::test {
namespace {

sockaddr_in SocketAddressOf(const LossyRelay::Endpoint& endpoint) {
    return {.sin_family = AF_INET, .sin_port = htons(endpoint.port), .sin_addr = {inet_addr(endpoint.address.c_str())}};
}

int BoundSocket(const sockaddr_in& address) {
    const int bound = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (bind(bound, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return bound;
    // Saved first, since close may overwrite errno.
    const int error = errno;
    close(bound);
    throw std::system_error(error, std::generic_category(), "The relay cannot be bound");
}

} // namespace

LossyRelay::LossyRelay(const Endpoint& own, const Endpoint& server, const Line& line)
    : m_line(line),
      m_server(SocketAddressOf(server)),
      m_socket(BoundSocket(SocketAddressOf(own))),
      m_random(line.seed),
      m_thread([this](const std::stop_token& stop) {
          while (!stop.stop_requested()) {
              Receive();
              SendDue();
          }
      }) {}

LossyRelay::~LossyRelay() {
    m_thread.request_stop();
    // The thread must have ended before the socket it uses is closed.
    m_thread.join();
    close(m_socket);
}

std::uint16_t LossyRelay::Port() const {
    sockaddr_in own{};
    socklen_t size = sizeof own;
    getsockname(m_socket, reinterpret_cast<sockaddr*>(&own), &size);
    return ntohs(own.sin_port);
}

void LossyRelay::Receive() {
    // Bounds how long a due datagram or a stop request waits while nothing arrives.
    constexpr int kLongestSleepMs = 2;
    pollfd watched{m_socket, POLLIN, 0};
    if (poll(&watched, 1, kLongestSleepMs) <= 0)
        return;

    std::array<char, 4096> buffer{};
    sockaddr_in sender{};
    socklen_t senderSize = sizeof sender;
    const ssize_t size =
        recvfrom(m_socket, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&sender), &senderSize);
    if (size < 0)
        return;
    const bool fromServer = sender.sin_addr.s_addr == m_server.sin_addr.s_addr && sender.sin_port == m_server.sin_port;
    if (!fromServer)
        m_client = sender;

    ++m_heard;
    if (std::bernoulli_distribution(m_line.loss)(m_random))
        ++m_lost;
    else
        m_underWay.push_back({std::chrono::steady_clock::now() + m_line.delay, fromServer ? m_client : m_server,
                              std::vector(buffer.begin(), buffer.begin() + size)});
}

void LossyRelay::SendDue() {
    // The delay is the same for all datagrams, so the queue is in order of due time and checking
    // the front is enough.
    for (; !m_underWay.empty() && m_underWay.front().due <= std::chrono::steady_clock::now(); m_underWay.pop_front()) {
        const Datagram& datagram = m_underWay.front();
        sendto(m_socket, datagram.bytes.data(), datagram.bytes.size(), 0,
               reinterpret_cast<const sockaddr*>(&datagram.target), sizeof datagram.target);
    }
}

} // namespace qv::test
