#pragma once

#include <fmt/core.h>

#include <atomic>
#include <memory>
#include <string>

namespace qv::MMO::Common::Utils {

/// Where the protocol layer writes its log.
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Info(const std::string& message) = 0;
    virtual void Error(const std::string& message) = 0;
    virtual void Warn(const std::string& msg) = 0;

    /// `str` places its arguments as {0}, {1} and so on.
    void InfoFormat(std::string_view str, const auto&... args) { Info(fmt::format(fmt::runtime(str), args...)); }
    void ErrorFormat(std::string_view str, const auto&... args) { Error(fmt::format(fmt::runtime(str), args...)); }
    void WarnFormat(std::string_view str, const auto&... args) { Warn(fmt::format(fmt::runtime(str), args...)); }
};

} // namespace qv::MMO::Common::Utils

namespace qv::MMO::Network {

struct NetConfig {
    bool m_supportIpV6 = false;
    /// Set inside the game client, which joins no multicast group.
    bool m_isEngineClient = false;
    std::shared_ptr<Common::Utils::ILogger> m_logger;
    /// Calls the listeners on the network thread as things happen, instead of from ServerPeer::Service.
    bool m_asynchEvents = false;
};

struct Benchmark {
    std::atomic<int> m_bytesSend = 0;
};

struct ServerConfig {
    /// When present, counts the bytes of every datagram sent.
    std::shared_ptr<Benchmark> m_benchmark;
};

/// The configuration of every peer. Install it on the main thread before the first one connects.
class NetCore {
public:
    static void InitLibriry(NetConfig netConfig);
    static const NetConfig& Config();
    static Network::ServerConfig& ServerConfig();
    /// The installed logger, or one that discards everything.
    static Common::Utils::ILogger& Log();
};

/// Where a failure was thrown if it remembers that, otherwise where it was caught.
std::string TraceOf(const std::exception& failure);

} // namespace qv::MMO::Network
