#pragma once

#include "gameplay/app/GameSettings.h"
#include "netclient/lobby/Rc.h"

namespace qv {

namespace Reseption = MMO::Client::Reseption;
using Reseption::ERcConnectState;

/// Owns the lobby client. Every Connect builds a new one, so do not keep the reference that Rc() answers beyond the
/// frame. A lost connection always leads back to the sign-in scene. Main thread only.
class RcClient final : public Reseption::IRcListener {
public:
    static RcClient& Instance();
    /// The sign-in screen sets the lobby's address here.
    static GameSettings& Settings();

    /// Replaces the lobby client and its peer by ones that are not connected yet.
    void Init();
    /// False when the connection could not be started.
    bool Connect();
    void OnUpdate();
    void Disconnect();
    void OnApplicationQuit();

    Reseption::Rc& Rc() const { return *m_rc; }
    ERcConnectState ConnectState() const { return m_rc->ConnectState(); }

    Signal<ERcConnectState> OnChangeConnectState;

private:
    void OnConnect() override;
    void OnLogining(int /*accountId*/, const std::string& /*token*/) override {}
    void OnDisconnect(MMO::Network::StatusCode code) override;

    std::shared_ptr<Reseption::Rc> m_rc;
    std::shared_ptr<MMO::Client::Peer> m_peer;
};

/// The peer for a lobby or a game server: over the network, or the local server's in the offline mode.
std::shared_ptr<MMO::Client::Peer> CreatePeer(MMO::Network::IClietNetworkListener& listener, bool toLobby);

} // namespace qv
