/*
 * Keeps the installed network and server configuration in one shared object and hands out
 * references into it, with a silent logger standing in when none is set.
 */
#include "protocol/transport/NetCore.h"

#include "platform/core/Failure.h"
#include "platform/core/RunLocal.h"

namespace qv::MMO::Network {
namespace {

class SilentLogger final : public Common::Utils::ILogger {
    void Info(const std::string&) override {}
    void Error(const std::string&) override {}
    void Warn(const std::string&) override {}
};

struct Installed {
    NetConfig config;
    ServerConfig serverConfig;
    SilentLogger silence;
};

RunLocal<Installed> s_installed;

} // namespace

void NetCore::InitLibriry(NetConfig netConfig) {
    // Replaces the whole configuration, which may release the previous logger, so do not keep a
    // reference from Log across this call.
    s_installed->config = std::move(netConfig);
}

const NetConfig& NetCore::Config() {
    return s_installed->config;
}

ServerConfig& NetCore::ServerConfig() {
    return s_installed->serverConfig;
}

Common::Utils::ILogger& NetCore::Log() {
    return Config().m_logger ? *Config().m_logger : s_installed->silence;
}

std::string TraceOf(const std::exception& failure) {
    // The pointer form of the cast gives null for other exception types instead of throwing.
    const auto* traced = dynamic_cast<const Failure*>(&failure);
    return traced ? traced->Trace() : BackTrace();
}

} // namespace qv::MMO::Network
