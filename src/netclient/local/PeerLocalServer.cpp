/*
 * Plays the network's part with three queues, so that a request is never answered from inside the
 * call that makes it. RequestOperation only stores it; Service runs the stored requests through
 * the LocalServer, then delivers the responses, then the events. Requests made while responses or
 * events are delivered wait for another Service call.
 */
#include "netclient/local/PeerLocalServer.h"

#include "platform/core/Log.h"
#include "platform/core/RunLocal.h"
#include "platform/services/Preferences.h"

namespace qv::MMO::Client {

namespace {

constexpr int kFirstItemId = 10000;

RunLocal<int> s_itemIdsTaken;

/// Takes each entry off before it is handled, since handling may service the peer again or stop it.
template <class Entry, class Handler>
void Drain(std::deque<Entry>& queue, Handler handle) {
    // Checked afresh each round: entries queued during handling are still taken, and a Stop that
    // clears the queue ends the loop.
    while (!queue.empty()) {
        const Entry entry = std::move(queue.front());
        queue.pop_front();
        Guarded([&] { handle(entry); });
    }
}

} // namespace

PeerLocalServer::PeerLocalServer(Network::IClietNetworkListener& listener, bool bToRc)
    : Peer(listener, bToRc),
      m_server(*this, bToRc),
      m_money(Preferences::Instance().GetInt("sv_m_money")),
      m_gold(Preferences::Instance().GetInt("sv_m_gold")) {
    Log::Info("Instance Local Game");
}

bool PeerLocalServer::Connect(const std::string&, int, const std::string&, int) {
    m_connetRequest = true;
    Log::Info("LG - connect");
    return true;
}

void PeerLocalServer::Disconnect() {
    Log::Info("LG - disconnect");
}

void PeerLocalServer::Stop() {
    m_connetRequest = false;
    m_queue2Server.clear();
    m_responses.clear();
    m_incommingEvents.clear();
}

bool PeerLocalServer::RequestOperation(const Network::OperationRequest& request, bool) {
    m_queue2Server.push_back(request);
    return true;
}

void PeerLocalServer::Service() {
    // Holds the peer until the end of Service, even if the listener drops the last reference to it
    // during a delivery.
    const auto keepAlive = weak_from_this().lock();
    // The flag falls before the callback, so a Connect made inside it counts for the next Service.
    if (std::exchange(m_connetRequest, false))
        Guarded([this] { Listener().OnStatusChanged(Network::StatusCode::Connect); });

    Drain(m_queue2Server, [this](const Network::OperationRequest& request) { Run(request); });
    Drain(m_responses, [this](const OpResponce& response) {
        const ByteSpan data = response.data ? ByteSpan(*response.data) : ByteSpan();
        OpManager().OnOperationResponsed(response.op, response.uniqId, data, 0, response.code);
    });
    Drain(m_incommingEvents, [this](const Network::EventData& event) { Listener().OnEvent(event); });
}

void PeerLocalServer::Run(const Network::OperationRequest& request) {
    Common::ReturnCode code{};
    // Called ahead of the braces below, which read code first and would otherwise store it
    // unfilled.
    auto data = m_server.InvokeOp(request, code);
    m_responses.push_back({code, request.UniqId(), std::move(data), request.OperationCode()});
}

int PeerLocalServer::NextItemId() {
    return kFirstItemId + (*s_itemIdsTaken)++;
}

} // namespace qv::MMO::Client
