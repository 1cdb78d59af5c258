/*
 * Plays a server inside the test's own process. Once per frame, in the engine's input phase, Pump
 * drains the UDP host's queue; each readable request from the current client goes to Serve, which
 * records it, runs the script for its code and sends the answer. What a script sends besides its
 * answer is held back until the script has returned. During a Pump the servers' tables, if a test
 * made them, stand in StaticDb, and are exchanged for the client's again before the rest of the
 * frame runs.
 */
#include "support/ScriptedServer.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/scene/Engine.h"
#include "staticdb/StaticDb.h"

#include <fmt/format.h>

#include <algorithm>

namespace qv::test {
namespace {

namespace Datagram = MMO::Network::Datagram;

// The one living ServerTables, or null when servers and client share the client's tables. InPlace
// finds it here.
ServerTables* s_serverTables = nullptr;

} // namespace

ServerTables::ServerTables() {
    if (s_serverTables)
        throw Failure("The scripted servers have tables of their own already");
    const StaticData::Data& client = StaticDb::Instance();
    m_bullet = client.bullet;
    m_interactor = client.interactor;
    m_vehicle = client.vehicle;
    m_weapon = client.weapon;
    s_serverTables = this;
}

ServerTables::~ServerTables() {
    s_serverTables = nullptr;
}

void ServerTables::Use(const std::function<void()>& work) {
    const InPlace inPlace;
    work();
}

// Its own inverse: while m_inPlace is true, the members hold the client's tables, and the next
// call puts those back. Changes made to the live tables in between stay with the servers.
void ServerTables::Swap() {
    StaticData::Data& live = StaticDb::Instance();
    std::swap(live.bullet, m_bullet);
    std::swap(live.interactor, m_interactor);
    std::swap(live.vehicle, m_vehicle);
    std::swap(live.weapon, m_weapon);
    m_inPlace = !m_inPlace;
}

ServerTables::InPlace::InPlace() {
    // Inside another InPlace, as when a script calls Use, m_tables stays null, so only the
    // outermost one swaps back.
    if (s_serverTables && !s_serverTables->m_inPlace) {
        m_tables = s_serverTables;
        m_tables->Swap();
    }
}

ServerTables::InPlace::~InPlace() {
    if (m_tables)
        m_tables->Swap();
}

ScriptedServer::ScriptedServer(std::string address, int port) : m_address(std::move(address)), m_host({}, Handlers()) {
    if (!m_host.Listen(m_address, static_cast<std::uint16_t>(port), Settings::Current().connectionKey))
        throw Failure(fmt::format("Cannot listen on {}:{}", m_address, port));
    PumpEveryFrame();
}

ScriptedServer::~ScriptedServer() = default;

UdpHandlers ScriptedServer::Handlers() {
    UdpHandlers handlers;
    handlers.opened = [this](const UdpLinkPtr& link) {
        // The newest link replaces the older one, whose later requests fail the comparison below
        // and are dropped.
        m_client = link;
        ++m_connections;
    };
    handlers.received = [this](const UdpLinkPtr& link, ByteSpan datagram, UdpDelivery) {
        Guarded([&] {
            if (const auto request = Datagram::ReadRequest(datagram); request && link == m_client)
                Serve(*request);
        });
    };
    return handlers;
}

void ScriptedServer::PumpEveryFrame() {
    // Removing first keeps a repeated call from pumping twice in a frame.
    Engine::On(Phase::Input).Remove(this);
    Engine::On(Phase::Input).Add(this, &ScriptedServer::Pump);
}

void ScriptedServer::Pump() {
    const ServerTables::InPlace tables;
    while (m_host.QueuedEvents() > 0)
        m_host.Poll();
    Tick();
}

void ScriptedServer::Serve(const Request& request) {
    // Recorded before the lookup, so requests that are refused, ignored or fail in their script
    // are counted too.
    m_requests.push_back(request);
    const auto* scripted = ValueAt(m_scripts, request.OperationCode());
    if (!scripted)
        return Respond(request, ReturnCode::OperationNotSupported, {});

    // A copy, since a script may replace itself.
    const auto script = *scripted;
    // From here on SendRaw queues, while Respond transmits at once. A script that sends event A
    // before its response is made still puts the response on the wire first.
    m_afterResponse.emplace();
    // A request that the script cannot serve, such as one that names an id it does not know, goes unanswered.
    try {
        script(request);
    } catch (const std::exception& failure) {
        Log::Error("The scripted server cannot serve operation {}: {}", int(request.OperationCode()), failure.what());
    }
    // Emptied before the loop, so that later sends go out directly. What a failing script had
    // queued is still sent, though no response precedes it.
    const std::vector<Bytes> waiting = *std::exchange(m_afterResponse, std::nullopt);
    for (const Bytes& datagram : waiting)
        Transmit(datagram);
}

void ScriptedServer::Respond(const Request& request, ReturnCode code, const Bytes& payload) {
    Transmit(Datagram::Write(MMO::Network::OperationResponse(request, code, payload)));
}

void ScriptedServer::Send(const MMO::Common::Events::Data& event) {
    // Encoded into the kept buffer; only a datagram that waits or may be tampered with is copied out of it.
    m_encoded.Clear();
    Datagram::Write(event, m_encoded);
    if (m_afterResponse || tamper)
        SendRaw(Bytes(m_encoded.Written().begin(), m_encoded.Written().end()));
    else if (m_client)
        m_client->Send(m_encoded.Written(), UdpDelivery::Reliable);
}

void ScriptedServer::SendRaw(Bytes datagram) {
    if (m_afterResponse)
        m_afterResponse->push_back(std::move(datagram));
    else
        Transmit(datagram);
}

void ScriptedServer::Transmit(const Bytes& datagram) {
    if (!m_client)
        return;
    if (!tamper) {
        m_client->Send(datagram, UdpDelivery::Reliable);
        return;
    }
    // The answer may be empty, which loses the datagram, or hold several, which go out in that
    // order.
    for (const Bytes& sent : tamper(datagram))
        m_client->Send(sent, UdpDelivery::Reliable);
}

void ScriptedServer::DropClient() {
    if (m_client)
        m_client->Close();
}

std::vector<ScriptedServer::EType> ScriptedServer::RequestCodes() const {
    std::vector<EType> codes;
    for (const Request& request : m_requests)
        codes.push_back(request.OperationCode());
    return codes;
}

// The reference points into m_requests and lasts only until another request is recorded or they
// are forgotten; Last decodes it at once.
const ScriptedServer::Request& ScriptedServer::LastOf(EType code) const {
    for (auto request = m_requests.rbegin(); request != m_requests.rend(); ++request)
        if (request->OperationCode() == code)
            return *request;
    throw Failure("No request of " + ToString(code) + " has arrived");
}

int ScriptedServer::CountOf(EType code) const {
    return static_cast<int>(std::ranges::count(m_requests, code, &Request::OperationCode));
}

} // namespace qv::test
