#pragma once

#include "platform/core/Handle.h"
#include "platform/services/ReliableUdp.h"
#include "protocol/transport/Packets.h"
#include "staticdb/Data.h"
#include "support/LoopbackAddress.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qv::test {

/// The error lines with which the client drops a datagram that bad input has made unreadable or unfit, as its
/// transport's rules say: the failure's message, " \r\n" and its back trace; or a line naming an event or an answer
/// that it could not read or that no state took. For the tests that send damaged datagrams or nonsense. Any other
/// failure of a listener is a fault of the client, and fails them.
inline constexpr const char* kDroppedDatagramLines =
    // What the encoding and the records throw for bytes that they cannot read.
    R"((Unable to read beyond the end of the stream\.|Invalid integer (value|long) in the input stream\.|)"
    R"([0-9]+ bytes do not fit into a number of [0-9]+\.|Invalid count -[0-9]+ in the input stream\.|)"
    R"([0-9]+ elements do not fit into the rest of the input stream\.|A text is missing in the input stream\.|)"
    R"(Invalid (time|kind of time|time offset|version) in the input stream\.|A version has two to four parts\.|)"
    R"(An identifier must have exactly 16 bytes\.|A key cannot be null\.|)"
    R"(An item with the same key has already been added\.|Duplicate row id -?[0-9]+|)"
    R"(No record for the event [^ ]+|The event [^ ]+ holds no record\.|The payload holds no record\.|)"
    // A record that lacks a part, or holds a number or a value that nothing in the world can take.
    R"(The property set has no [a-z-]+|The record has no [a-z ]+|)"
    R"(The record holds (a number that is not finite|a point beyond any world)|)"
    R"(The property [^ ]+ takes no value of type '[^']*'|)"
    // The checked accesses with an index or id from the wire.
    R"(The dictionary has no key -?[0-9]+|No row with id -?[0-9]+|A row lacks a cell that is read|)"
    R"(Item -?[0-9]+ has no weapon slot -?[0-9]+|)"
    R"(Item -?[0-9]+ has a malformed slot property [\s\S]*|)"
    R"(Avatar -?[0-9]+ is in the world already|)"
    // What comes at a time when nothing can take it: an answer to no request, which the client's operations cannot
    // make a handler for, or news of a level or a match that has not begun.
    R"(The method or operation is not implemented\.|A scene event arrived while no level was registered|)"
    R"(The match ended before the world was entered and its rules had registered) \r\n[\s\S]*|)"
    R"((RC_NET|NET_ERROR:NET): Invalid reading event data! Event:.*|)"
    R"(NET_ERROR:Unexpected (event|OperationResponse)! State:.*)";

/// The error line of a scripted server that cannot serve a request, as happens when a test damages what the client
/// knows.
inline constexpr const char* kUnservedRequestLine = "The scripted server cannot serve operation .*";

/// Gives the scripted servers tables of their own while it lives: a copy of the four tables that the lobby can send, as
/// the client holds them when it is made. A real server keeps its own whatever tables it sends the client, so a test
/// that sends the client other tables makes one first. While a server works, and inside Use, StaticDb::Instance()
/// holds these; otherwise the client's.
class ServerTables {
public:
    ServerTables();
    ~ServerTables();
    ServerTables(const ServerTables&) = delete;
    ServerTables& operator=(const ServerTables&) = delete;

    /// Runs `work` on the servers' tables, for what a test asks of a server directly.
    static void Use(const std::function<void()>& work);

private:
    /// Puts the servers' tables in place while it lives, unless they are already; does nothing without any.
    class InPlace {
    public:
        InPlace();
        ~InPlace();
        InPlace(const InPlace&) = delete;
        InPlace& operator=(const InPlace&) = delete;

    private:
        ServerTables* m_tables = nullptr;
    };
    friend class ScriptedServer;

    void Swap();

    StaticData::Table<StaticData::bullet> m_bullet;
    StaticData::Table<StaticData::interactor> m_interactor;
    StaticData::Table<StaticData::vehicle> m_vehicle;
    StaticData::Table<StaticData::weapon> m_weapon;
    bool m_inPlace = false;
};

/// The base of the scripted lobby and game server: speaks the real protocol over real UDP to one client (the last to
/// connect), records its requests and answers them as scripted. It works at the start of every engine frame, on the
/// main thread, so a test waits for it with WaitUntil. An operation is named by its shared or its client class.
///
///     lobby.On<Cl2Rc_TryChangeName>([](const auto& request, auto& response) { response.m_iErrorCode = 2; });
///     lobby.Send(Rc2Cl_QuestionTask("q1", "Ready?"));
///     ASSERT_TRUE(WaitUntil([&] { return lobby.Count<Cl2Rc_ServerQuestionResult>() == 1; }));
///     EXPECT_TRUE(lobby.Last<Cl2Rc_ServerQuestionResult>().m_result);
class ScriptedServer : public Tracked {
public:
    using EType = MMO::Common::EType;
    using ReturnCode = MMO::Common::ReturnCode;

    /// Throws when the address cannot be bound.
    ScriptedServer(std::string address, int port);
    virtual ~ScriptedServer();

    const std::string& Address() const { return m_address; }
    bool HasClient() const { return m_client && !m_client->IsClosed(); }
    /// How many clients have connected so far.
    int Connections() const { return m_connections; }

    /// Handles what has arrived.
    void Pump();
    /// The constructor does this; it is needed again after the engine has been restarted.
    void PumpEveryFrame();

    /// Answers `Op` with success and the response that `fill(request, response)` makes, in place of the script so
    /// far. An operation without any script is refused as not supported.
    template <class Op, class Fill>
    void On(Fill fill) {
        m_scripts[Op::kCode] = [this, fill](const Request& request) {
            typename Op::Response response;
            fill(Decode<Op>(request), response);
            Respond(request, ReturnCode::Ok, response.To());
        };
    }
    /// Answers with that response, whatever is asked.
    template <class Op>
    void Answer(typename Op::Response canned) {
        On<Op>([canned](const auto&, auto& response) { response = canned; });
    }
    /// Answers each of these with success and an untouched response.
    template <class... Ops>
    void Accept() {
        (Answer<Ops>({}), ...);
    }
    template <class Op>
    void Refuse(ReturnCode code = ReturnCode::InvalidOperation) {
        m_scripts[Op::kCode] = [this, code](const Request& request) { Respond(request, code, {}); };
    }
    /// Records the requests and never answers them.
    template <class Op>
    void Ignore() {
        m_scripts[Op::kCode] = [](const Request&) {};
    }

    /// Sends an event; from inside a script it follows the response. Does nothing without a client.
    void Send(const MMO::Common::Events::Data& event);
    void SendRaw(Bytes datagram);
    void DropClient();

    /// The requests of one operation, oldest first.
    template <class Op>
    std::vector<typename Op::Request> Requests() const {
        std::vector<typename Op::Request> requests;
        for (const Request& request : m_requests)
            if (request.OperationCode() == Op::kCode)
                requests.push_back(Decode<Op>(request));
        return requests;
    }
    /// Throws when there has been none.
    template <class Op>
    typename Op::Request Last() const {
        return Decode<Op>(LastOf(Op::kCode));
    }
    template <class Op>
    int Count() const {
        return CountOf(Op::kCode);
    }
    /// The code of every request, oldest first.
    std::vector<EType> RequestCodes() const;
    void ForgetRequests() { m_requests.clear(); }

    /// When set, what it answers is sent in place of each datagram.
    std::function<std::vector<Bytes>(const Bytes&)> tamper;

protected:
    /// Called by every Pump, for a script that moves on with time.
    virtual void Tick() {}

private:
    using Request = MMO::Network::OperationRequest;

    template <class Op>
    static typename Op::Request Decode(const Request& request) {
        const auto record = MMO::Common::OperationData::From<typename Op::Request>(request.Parameters());
        if (!record)
            throw DecodeError("The request holds no record.");
        return *record;
    }

    UdpHandlers Handlers();
    void Serve(const Request& request);
    void Respond(const Request& request, ReturnCode code, const Bytes& payload);
    void Transmit(const Bytes& datagram);
    const Request& LastOf(EType code) const;
    int CountOf(EType code) const;

    std::string m_address;
    UdpHost m_host;
    UdpLinkPtr m_client;
    int m_connections = 0;
    std::map<EType, std::function<void(const Request&)>> m_scripts;
    std::vector<Request> m_requests;
    /// Present while a script runs: what it sends waits here for the response to go first.
    std::optional<std::vector<Bytes>> m_afterResponse;
    ByteWriter m_encoded;
};

} // namespace qv::test
