#pragma once

#include <string>

namespace qv::MMO::Client {

/// Where a connection goes, for the lobby and for a game server.
class NetSettings {
public:
    static constexpr int kReconnectDelayMs = 500;

    NetSettings() = default;
    explicit NetSettings(std::string serverAddress) : m_serverAddress(std::move(serverAddress)) {}

    /// A host name or an address, without a port.
    const std::string& ServerAddress() const { return m_serverAddress; }
    void SetServerAddress(std::string address) { m_serverAddress = std::move(address); }
    const std::string& ApplicationName() const { return m_applicationName; }
    void SetApplicationName(std::string name) { m_applicationName = std::move(name); }
    const std::string& WorldName() const { return m_worldName; }
    void SetWorldName(std::string name) { m_worldName = std::move(name); }

    /// Whether the running match is the offline one.
    static bool IsLocalGame();
    static void SetIsLocalGame(bool local);
    /// The key that the lobby and the game servers share, from the settings file.
    static const std::string& ConnectionKey();

private:
    std::string m_serverAddress;
    std::string m_applicationName;
    std::string m_worldName;
};

} // namespace qv::MMO::Client
