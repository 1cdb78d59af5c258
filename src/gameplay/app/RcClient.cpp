/*
 * Keeps the lobby client and its peer together, replaces both for every connection attempt, and
 * passes the connection state on to listeners. The first call of Instance already runs Init, so
 * there is a client to ask before anyone connects.
 */
#include "gameplay/app/RcClient.h"

#include "gameplay/app/SceneNames.h"
#include "gameplay/battle/Game.h"
#include "netclient/local/PeerLocalServer.h"
#include "platform/core/Log.h"
#include "platform/core/RunLocal.h"
#include "platform/scene/Scenes.h"

namespace qv {

std::shared_ptr<Net::Peer> CreatePeer(MMO::Network::IClietNetworkListener& listener, bool toLobby) {
    if (Game::IsAppleReviw())
        return std::make_shared<Net::PeerLocalServer>(listener, toLobby);
    return std::make_shared<Net::Peer>(listener, toLobby);
}

RcClient& RcClient::Instance() {
    static RunLocal<RcClient> s_rc;
    return s_rc.GetOr([] {
        auto client = std::make_unique<RcClient>();
        client->Init();
        return client;
    });
}

GameSettings& RcClient::Settings() {
    static RunLocal<GameSettings> s_settings;
    return *s_settings;
}

// The old peer is stopped before its replacement is made. The client has to exist before the peer,
// which takes it as its listener; Connect then hands the peer back to the client.
void RcClient::Init() {
    if (m_peer)
        m_peer->Stop();
    m_rc = std::make_shared<Reseption::Rc>(*this, Settings());
    m_peer = CreatePeer(*m_rc, true);
}

// The state is raised whether or not the start succeeded, so listeners hear of a failed attempt
// too.
bool RcClient::Connect() {
    Init();
    Log::Info("Start connecting to <{}>", Settings().ServerAddress());
    const bool started = m_rc->Init(m_peer);
    OnChangeConnectState.Raise(ConnectState());
    return started;
}

void RcClient::OnUpdate() {
    // A listener may connect anew, which replaces the client in the middle of its own update.
    const std::shared_ptr<Reseption::Rc> lobby = m_rc;
    lobby->Update();
}

void RcClient::Disconnect() {
    m_peer->Disconnect();
}

void RcClient::OnApplicationQuit() {
    m_peer->Stop();
}

void RcClient::OnConnect() {
    Log::Info("Connected to reseption.");
    OnChangeConnectState.Raise(ConnectState());
}

void RcClient::OnDisconnect(MMO::Network::StatusCode code) {
    Log::Info("Disconnect from reseption. Code:{}", ToString(code));
    OnChangeConnectState.RaiseGuarded(ConnectState());
    Scenes::Load(SceneNames::kSignIn);
}

} // namespace qv
