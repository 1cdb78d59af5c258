#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qv::test {

/// A real HTTP server on a loopback address, on a thread of its own. A path without an answer gives 404.
///
///     LoopbackHttpServer server("127.4.0.1", 8080);
///     server.Serve("/ping.txt", "ok");
class LoopbackHttpServer {
public:
    /// Port 0 picks a free one. Throws when the address cannot be bound.
    explicit LoopbackHttpServer(std::string address = "127.0.0.1", std::uint16_t port = 0);
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;
    ~LoopbackHttpServer();

    /// "127.0.0.1:port"
    std::string HostAndPort() const;
    std::string Url(const std::string& path = {}) const { return "http://" + HostAndPort() + path; }

    /// Answers requests for `path`, whatever their query part, also those that are being held.
    void Serve(const std::string& path, const std::string& body, int status = 200);
    /// The same with exactly these bytes, for answers that break the protocol.
    void ServeRaw(const std::string& path, std::string response);
    /// Leaves requests for `path` unanswered until it is served.
    void Hold(const std::string& path);

    /// The targets requested so far, with their query parts.
    std::vector<std::string> Requests() const;

private:
    struct Connection;

    void Run(const std::stop_token& stop);
    void Wake() const;
    bool Receive(Connection& connection);
    bool Respond(Connection& connection) const;

    std::string m_address;
    std::uint16_t m_port = 0;
    int m_listener = -1;
    int m_wakeEvent = -1;

    mutable std::mutex m_mutex;
    /// An empty response holds the request.
    std::map<std::string, std::string> m_responses;
    std::vector<std::string> m_requests;
    std::jthread m_thread;
};

} // namespace qv::test
