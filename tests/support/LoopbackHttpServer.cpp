/*
 * A small HTTP server on one thread, which answers each path with a response that the test has
 * set. Run sleeps in poll until a socket or the wake event has something, then lets Receive and
 * Respond move each connection on. The test's thread changes the responses under m_mutex and wakes
 * the loop, so that a waiting request gets its answer at once. Each connection carries one request
 * and closes after the answer.
 */
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <list>
#include <system_error>

namespace qv::test {
namespace {

std::string MakeResponse(int status, const std::string& body) {
    // The length counts bytes, so "ok" gives 2. The reason is the word "Status" for every code.
    return fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, body.size(),
                       body);
}

} // namespace

// Owns its socket. It cannot be copied, since two owners would close the same descriptor; a
// std::list keeps each one in place.
struct LoopbackHttpServer::Connection {
    explicit Connection(int accepted) : socket(accepted) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { ::close(socket); }

    int socket;
    std::string received;
    std::string path;
    // What is left to send; empty while the request is incomplete or its path is held.
    std::string unsent;
};

LoopbackHttpServer::LoopbackHttpServer(std::string address, std::uint16_t port) : m_address(std::move(address)) {
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    if (!m_address.starts_with("127.") || ::inet_pton(AF_INET, m_address.c_str(), &local.sin_addr) != 1)
        throw std::invalid_argument("Not a loopback address: " + m_address);

    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const int on = 1;
    ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    auto* generic = reinterpret_cast<sockaddr*>(&local);
    socklen_t size = sizeof local;
    if (::bind(m_listener, generic, size) != 0 || ::listen(m_listener, SOMAXCONN) != 0 ||
        ::getsockname(m_listener, generic, &size) != 0) {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        ::close(m_listener);
        throw std::system_error(error, std::generic_category(), fmt::format("Cannot listen on {}:{}", m_address, port));
    }
    // For port 0 the system picks a free one, and getsockname has put it here.
    m_port = ntohs(local.sin_port);
    m_wakeEvent = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // Started last, since Run uses the listener and the wake event.
    m_thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // The stop is requested before the wake, or the thread could check too early and sleep again.
    // The descriptors close after the join, when nothing polls them.
    m_thread.request_stop();
    Wake();
    m_thread.join();
    ::close(m_wakeEvent);
    ::close(m_listener);
}

std::string LoopbackHttpServer::HostAndPort() const {
    return fmt::format("{}:{}", m_address, m_port);
}

void LoopbackHttpServer::Serve(const std::string& path, const std::string& body, int status) {
    ServeRaw(path, MakeResponse(status, body));
}

void LoopbackHttpServer::ServeRaw(const std::string& path, std::string response) {
    const std::lock_guard lock(m_mutex);
    m_responses[path] = std::move(response);
    Wake();
}

void LoopbackHttpServer::Hold(const std::string& path) {
    // An empty response means no answer yet: Respond keeps the connection open until Serve or
    // ServeRaw sets another.
    ServeRaw(path, {});
}

std::vector<std::string> LoopbackHttpServer::Requests() const {
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

void LoopbackHttpServer::Wake() const {
    ::eventfd_write(m_wakeEvent, 1);
}

void LoopbackHttpServer::Run(const std::stop_token& stop) {
    std::list<Connection> connections;
    while (!stop.stop_requested()) {
        std::vector<pollfd> watched = {{m_wakeEvent, POLLIN, 0}, {m_listener, POLLIN, 0}};
        // Watches for room to write just while something is unsent; a socket is nearly always
        // writable, and poll would otherwise return at once.
        for (const Connection& connection : connections)
            watched.push_back({connection.socket, static_cast<short>(connection.unsent.empty() ? POLLIN : POLLOUT), 0});
        ::poll(watched.data(), watched.size(), -1);

        // Reading sets the event back to zero, without which poll would not sleep again.
        eventfd_t wakes = 0;
        ::eventfd_read(m_wakeEvent, &wakes);
        if (const int accepted = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK); accepted >= 0)
            connections.emplace_back(accepted);

        // Taken after poll, so that a sleeping server does not block the test's calls.
        const std::lock_guard lock(m_mutex);
        connections.remove_if([this](Connection& connection) { return !Receive(connection) || !Respond(connection); });
    }
}

/// Answers whether the connection stays open.
bool LoopbackHttpServer::Receive(Connection& connection) {
    std::array<char, 4096> chunk{};
    const ssize_t count = ::recv(connection.socket, chunk.data(), chunk.size(), 0);
    // Zero means that the client has closed; EAGAIN means that nothing has come yet, which is
    // usual here, as all connections are tried in each round.
    if (count <= 0)
        return count < 0 && errno == EAGAIN;

    std::string& request = connection.received;
    request.append(chunk.data(), static_cast<std::size_t>(count));
    if (connection.path.empty() && request.find("\r\n\r\n") != std::string::npos) {
        const std::size_t begin = request.find(' ') + 1;
        // For "GET /a?x=1 HTTP/1.1", "/a?x=1" is recorded and "/a" is looked up.
        const std::string& target = m_requests.emplace_back(request.substr(begin, request.find(' ', begin) - begin));
        connection.path = target.substr(0, target.find('?'));
    }
    return true;
}

/// Answers whether the connection stays open.
bool LoopbackHttpServer::Respond(Connection& connection) const {
    std::string& unsent = connection.unsent;
    if (unsent.empty() && !connection.path.empty()) {
        const auto found = m_responses.find(connection.path);
        // A copy, so a response that is replaced meanwhile does not change one that is half sent.
        unsent = found == m_responses.end() ? MakeResponse(404, "Not found") : found->second;
    }
    if (unsent.empty())
        return true;

    const ssize_t count = ::send(connection.socket, unsent.data(), unsent.size(), MSG_NOSIGNAL);
    if (count < 0)
        return errno == EAGAIN;
    // The socket may take just a part; the rest waits for the next round, and the connection
    // closes once nothing is left.
    unsent.erase(0, static_cast<std::size_t>(count));
    return !unsent.empty();
}

} // namespace qv::test
