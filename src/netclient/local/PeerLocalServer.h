#pragma once

#include "netclient/Peer.h"
#include "netclient/local/LocalServer.h"
#include "protocol/events/GameEvents.h"

#include <deque>

namespace qv::MMO::Client {

/// Stands in for the network: requests run in a LocalServer, and the next Service delivers their responses and then
/// their events. It never reports a disconnection. Its listener may stop it or let go of it during a delivery.
class PeerLocalServer final : public Peer, public std::enable_shared_from_this<PeerLocalServer> {
public:
    PeerLocalServer(Network::IClietNetworkListener& listener, bool bToRc);

    bool Connect(const std::string& address, int port, const std::string& key, int reconnectDelay) override;
    void Disconnect() override;
    /// For a listener that goes: drops whatever is queued. The end of a game does not stop it.
    void Stop() override;
    bool RequestOperation(const Network::OperationRequest& request, bool reliable) override;
    void Service() override;

    // For the server's operations.
    void SendEvent2Client(const Common::Events::Data& record) { m_incommingEvents.emplace_back(record); }
    void AddSvItem(const Common::Events::ItemSubscribed& item) { m_svItems[item.m_itemId] = item; }
    /// The weapons placed in the level.
    const std::map<int, Common::Events::ItemSubscribed>& Items() const { return m_svItems; }
    /// Counts up from 10000 through all battles of a run; serves for ids and revisions alike.
    static int NextItemId();
    const std::string& Token() const { return m_token; }
    void SetToken(std::string token) { m_token = std::move(token); }
    int Money() const { return m_money; }
    int Gold() const { return m_gold; }

private:
    struct OpResponce {
        Common::ReturnCode code;
        int uniqId;
        std::optional<Bytes> data;
        Common::EType op;
    };

    void Run(const Network::OperationRequest& request);

    LocalServer m_server;
    std::deque<Network::OperationRequest> m_queue2Server;
    std::deque<OpResponce> m_responses;
    std::deque<Network::EventData> m_incommingEvents;
    bool m_connetRequest = false;
    std::map<int, Common::Events::ItemSubscribed> m_svItems;
    int m_money;
    int m_gold;
    std::string m_token = "PLAY_ALONE";
};

} // namespace qv::MMO::Client
