/*
 * Runs a client peer with its operations manager against a UDP host on loopback, both in the same
 * process. A request travels from the manager through the peer to the host, where Serve decodes
 * it, lets the serving manager answer and sends the answer back; OnOperationResponse then hands it
 * to the client's manager, which calls the request's handler and callback. What happens on the way
 * is written to journals, and the tests compare their lines, mostly with the order. The traffic
 * moves when Hears or a test polls the server and services the peer, so a test has to do that
 * before it can expect an answer.
 */
#include "platform/services/ReliableUdp.h"
#include "protocol/HexBytes.h"
#include "protocol/events/GameEvents.h"
#include "protocol/operations/GameOperations.h"
#include "protocol/operations/OperationHandler.h"
#include "protocol/transport/NetCore.h"
#include "protocol/transport/OperationsManagers.h"
#include "protocol/transport/ServerPeer.h"
#include "support/Eventually.h"

#include <gmock/gmock.h>

namespace qv::MMO::Network {
namespace {

using namespace Common;
using Operations::Move;
using Operations::TryPickUp;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// Lines of text, added from any thread.
class Journal {
public:
    void Add(std::string line) {
        const std::lock_guard lock(m_mutex);
        m_lines.push_back(std::move(line));
    }
    // Returns a copy made under the lock, so a test can walk through the lines while another
    // thread goes on adding.
    std::vector<std::string> Lines() const {
        const std::lock_guard lock(m_mutex);
        return m_lines;
    }
    bool Has(const std::string& line) const { return std::ranges::count(Lines(), line) > 0; }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

// Warnings are dropped, so the tests can compare the complete lists of infos and errors without
// them.
struct RecordingLogger : Utils::ILogger {
    void Info(const std::string& message) override { infos.Add(message); }
    void Error(const std::string& message) override { errors.Add(message); }
    void Warn(const std::string&) override {}
    Journal infos;
    Journal errors;
};

/// Answers with the result that the request names in its item id, and throws for a negative one.
struct ServedPickUp : TryPickUp {
    struct Handler : SvBaseOperationHandler<Request, Response, ServedPickUp> {
        using SvBaseOperationHandler::SvBaseOperationHandler;
        EOpRet OnStart() override {
            // Thrown before the response is touched. The serving manager turns it into return code
            // 52 and logs two errors, as the last test of this fixture checks.
            if (m_request->m_itemId < 0)
                throw Failure("no such item");
            m_response->m_bSuccess = true;
            // The cast lets a test choose the outcome through the item id: 0 ends in a payload,
            // while 1 ends in InvalidOperation without one, although success was set on the
            // response in both cases.
            return static_cast<EOpRet>(m_request->m_itemId);
        }
    };
    std::shared_ptr<IOperationHandler> CreateHandler() override { return std::make_shared<Handler>(*this); }
};

struct PickUpHandler : ClBaseOperationHandler<TryPickUp::Request, TryPickUp::Response> {
    // Keeps a reference to the journal, which therefore has to outlive the handler. The fixture
    // declares its journal before the manager for that reason: members are destroyed in reverse
    // order.
    PickUpHandler(Journal& heard, int itemId) : journal(heard) { Request().m_itemId = itemId; }
    EOpRet OnStart() override {
        // Tells three cases apart: a response that matched but carried no readable record, a
        // record that reports success, and one that does not. The null check has to come first,
        // since Response() needs a record.
        journal.Add(!m_response ? "no record" : Response().m_bSuccess ? "picked" : "not picked");
        return EOpRet::SUCCESS;
    }
    void OnFauled(ReturnCode code) override { journal.Add("failed " + ToString(code)); }
    Journal& journal;
};

/// A peer with its manager, and a server for it on loopback.
class Transport : public testing::Test, public IClietNetworkListener {
protected:
    void SetUp() override {
        NetCore::InitLibriry({.m_logger = logger});
        served.Register(std::make_shared<ServedPickUp>());
        manager.Register(std::make_shared<TryPickUp>());
        // Port 0 lets the system pick a free port, so parallel runs do not collide; Connect and
        // the log checks read it back with LocalPort. The "k!" has to be the one that Connect
        // passes.
        ASSERT_TRUE(server.Listen("127.0.0.1", 0, "k!"));
    }
    void TearDown() override {
        // The peer goes while the settings and the logger it worked with are still in place;
        // afterwards they are replaced by empty ones, so that the next test does not inherit this
        // logger.
        peer.reset();
        NetCore::InitLibriry({});
    }

    void SetDisconnected(StatusCode code) override {
        heard.Add("lost " + ToString(code));
        // Called last, because the hook may destroy the peer that is making this call. The line is
        // already in the journal by then.
        whenLost();
    }
    void OnStatusChanged(StatusCode code) override { heard.Add(ToString(code)); }
    void OnEvent(const EventData& event) override {
        const auto record = Events::EventDataReader::From(event.Parameters(), event.Code(), event.DataOffset());
        // The decoded record is encoded again, so the journal shows what survived reading and
        // writing and not just the bytes that arrived.
        heard.Add("event " + ToHex(record->To()));
        whenEvent();
    }
    void OnOperationResponse(const OperationResponse& r) override {
        // Serve sends empty parameters when there is no payload, so parameters have to be present
        // exactly when the code is Ok.
        EXPECT_EQ(r.Parameters().empty(), r.ReturnCode() != ReturnCode::Ok);
        manager.OnOperationResponsed(r.OperationCode(), r.UniqId(), r.Parameters(), r.DataOffset(), r.ReturnCode());
    }

    // Plays the server for one datagram. The value() throws for a datagram that is not a request.
    // The answer is built from the request, so that the client can match it by its id, and it goes
    // out reliably even if the request came sequenced.
    void Serve(ByteSpan datagram, UdpDelivery delivery) {
        requests.Add(ToHex(datagram) + (delivery == UdpDelivery::Reliable ? "" : " sequenced"));
        const OperationRequest request = Datagram::ReadRequest(datagram).value();
        ReturnCode code{};
        // Sets the code in every outcome the tests look at, but returns a payload just for a
        // success; value_or below turns a missing one into empty bytes.
        const auto payload = served.OnOperationRequested(request.OperationCode(), request.Parameters(), 0, code);
        client->Send(Datagram::Write(OperationResponse(request, code, payload.value_or(Bytes()))),
                     UdpDelivery::Reliable);
    }
    // Drives both ends on the calling thread until the line turns up. It also waits for client,
    // because the client may report "Connect" before the server's opened callback has stored the
    // link that Push and the tests dereference.
    [[nodiscard]] bool Hears(const std::string& line) {
        return Eventually([&] {
            server.Poll();
            peer->Service();
            return heard.Has(line) && client;
        });
    }
    void Connect() {
        ASSERT_TRUE(peer->Connect("127.0.0.1", server.LocalPort(), "k!", 500));
        ASSERT_TRUE(Hears("Connect"));
    }
    // Returns whether the manager accepted the request, not whether the server granted it. The
    // "done" line comes after the line that the handler itself writes, if it writes one.
    bool PickUp(int itemId, bool reliable = true) {
        const auto done = [this](IOperationHandler&, EOpRet result) { heard.Add("done " + ToString(result)); };
        return manager.RequestOperation(EType::TryPickUp, std::make_shared<PickUpHandler>(heard, itemId), done,
                                        reliable);
    }
    // Sends raw bytes past Datagram::Write, so a test can also send datagrams that are malformed
    // or empty.
    void Push(const std::string& hex) { client->Send(FromHex(hex), UdpDelivery::Reliable); }

    Journal heard;
    Journal requests;
    // Does nothing by default, because calling an empty std::function would throw.
    std::function<void()> whenLost = [] {};
    std::function<void()> whenEvent = [] {};
    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
    std::unique_ptr<ServerPeer> peer = std::make_unique<ServerPeer>(*this);
    // Built from the peer, so it has to be declared after it.
    ClientOperationsManager manager{*peer};
    ServerOperationsManager served;
    UdpLinkPtr client;
    // Declared last and so destroyed first: its callbacks use client, requests and served, which
    // still exist then.
    UdpHost server{{},
                   {.opened = [this](const UdpLinkPtr& link) { client = link; },
                    .received = [this](const UdpLinkPtr&, ByteSpan bytes, UdpDelivery how) { Serve(bytes, how); }}};
};

TEST_F(Transport, ExchangesRequestsResponsesAndEvents) {
    EXPECT_EQ(peer->Ping(), 9999);
    Connect();
    EXPECT_LT(peer->Ping(), 9999);
    // SetUp registers no Move with the manager, so this is refused before anything is sent. It
    // takes no id either: the two requests below go out as 01 and 02.
    EXPECT_FALSE(manager.RequestOperation(EType::Move, std::make_shared<PickUpHandler>(heard, 0), {}, true));
    EXPECT_TRUE(PickUp(0));
    ASSERT_TRUE(Hears("done SUCCESS"));
    EXPECT_TRUE(PickUp(1, false));
    ASSERT_TRUE(Hears("done FAULED"));
    const Bytes event = Datagram::Write(EventData(Events::ItemJump(5, 0)));
    client->Send(event, UdpDelivery::Reliable);
    ASSERT_TRUE(Hears("event 00 0A 00"));

    EXPECT_EQ(ToHex(event), "65 23 00 0A 00");
    EXPECT_THAT(requests.Lines(),
                ElementsAre("6F 08 01 00 00 00 00 00 00 00 80", "6F 08 02 00 00 00 00 02 00 00 80 sequenced"));
    EXPECT_THAT(heard.Lines(), ElementsAre("Connect", "picked", "done SUCCESS", "failed InvalidOperation",
                                           "done FAULED", "event 00 0A 00"));
    EXPECT_THAT(logger->infos.Lines(),
                ElementsAre(fmt::format("Start connect: 127.0.0.1:{}", server.LocalPort()), "Connection success"));
}

TEST_F(Transport, BadDatagramsAreDroppedAndThePeerGoesOn) {
    Connect();
    // These four leave no trace in the error log, while each of the three below logs one error, in
    // the order sent.
    for (const char* ignored : {"", "65", "77 23 00", "6F 36 08 63 00 00 00 00 01"})
        Push(ignored);
    for (const char* logged : {"6F 00 08 01", "65 23 00 80", "6F 00 08 FF FF FF FF 00"})
        Push(logged);
    // A valid event at the end shows that the peer still works. Since the datagrams go out
    // reliably and in order, hearing it also means that the earlier ones have been dealt with.
    Push("65 23 00 0A 00");
    ASSERT_TRUE(Hears("event 00 0A 00"));
    const auto cutShort = StartsWith("Unable to read beyond the end of the stream. \r\n");
    EXPECT_THAT(logger->errors.Lines(), ElementsAre(cutShort, cutShort, HasSubstr("not implemented")));
}

TEST_F(Transport, AListenerMayServiceThePeerAgainWhileItIsBeingCalled) {
    Connect();
    // Runs inside Service, so the second event may be delivered while the first is still being
    // handled. The order in the journal holds because OnEvent writes its line before it calls the
    // hook.
    whenEvent = [&] { peer->Service(); };
    // Disconnecting again from within the report of the loss must neither repeat "lost" nor change
    // the logged result, which stays ClosedByRemote.
    whenLost = [&] {
        peer->Disconnect();
        peer->Service();
    };
    Push("65 23 00 02 00");
    Push("65 23 00 04 00");
    client->Close();
    ASSERT_TRUE(Hears("Disconnect"));
    EXPECT_THAT(heard.Lines(),
                ElementsAre("Connect", "event 00 02 00", "event 00 04 00", "lost Disconnect", "Disconnect"));
    EXPECT_EQ(logger->infos.Lines().back(),
              fmt::format("Peer disconnected:127.0.0.1:{} Result:ClosedByRemote Error:Success", server.LocalPort()));
}

TEST_F(Transport, AListenerMayDestroyThePeerAndThenHearsNothingMore) {
    Connect();
    whenLost = [&] { peer.reset(); };
    peer->Disconnect();
    // The loss has to be reported here and not inside Disconnect: the hook resets peer, and this
    // line still needs it. Service must then return without touching the destroyed peer, so no
    // "Disconnect" follows.
    peer->Service();
    EXPECT_THAT(heard.Lines(), ElementsAre("Connect", "lost Disconnect"));
}

TEST_F(Transport, StoppingSaysGoodbye) {
    Connect();
    peer->Stop();
    // A second Stop has no effect. The listener is told nothing about either, so the test watches
    // the server's link instead of using Hears.
    peer->Stop();
    EXPECT_TRUE(Eventually([&] {
        server.Poll();
        peer->Service();
        return client->IsClosed();
    }));
    EXPECT_THAT(heard.Lines(), ElementsAre("Connect"));
}

TEST_F(Transport, AsynchronousEventsComeFromTheNetworkThread) {
    NetCore::InitLibriry({.m_logger = logger, .m_asynchEvents = true});
    // The id is captured while the lambda is made, on the test's thread. The hook is set before
    // Connect, so that it is not assigned while the network thread may be calling it.
    whenEvent = [&, mainThread = std::this_thread::get_id()] {
        EXPECT_NE(std::this_thread::get_id(), mainThread);
        PickUp(1);
    };
    Connect();
    Push("65 23 00 0A 00");
    PickUp(0);
    // The two requests come from different threads and may be answered in either order. Has
    // searches the whole journal, so the order of these two checks does not matter.
    EXPECT_TRUE(Hears("done FAULED"));
    EXPECT_TRUE(Hears("done SUCCESS"));
}

TEST_F(Transport, AResponseIsMatchedOnceAndItsCallbackMaySendAgain) {
    // Sends request 2 from within the callback of request 1, while the manager is still busy with
    // the response.
    const auto sendAgain = [&](IOperationHandler&, EOpRet) { PickUp(0); };
    manager.RequestOperation(EType::TryPickUp, std::make_shared<PickUpHandler>(heard, 0), sendAgain, true);
    // No connection is needed here, as the responses are handed in directly. The id alone finds
    // the request: Move is the wrong code, yet request 1 is finished, with "no record". The same
    // id is then unknown.
    EXPECT_TRUE(manager.OnOperationResponsed(EType::Move, 1, FromHex("01"), 0, ReturnCode::Ok));
    EXPECT_FALSE(manager.OnOperationResponsed(EType::TryPickUp, 1, FromHex("00"), 0, ReturnCode::Ok));

    EXPECT_TRUE(manager.UnRegister(EType::TryPickUp));
    EXPECT_FALSE(manager.OnOperationResponsed(EType::TryPickUp, -1, FromHex("00"), 0, ReturnCode::Ok));
    // Request 2 still completes after its operation was unregistered. Offset 1 skips the FF and
    // leaves 00 01, the payload that the serving side gives for item 0.
    EXPECT_TRUE(manager.OnOperationResponsed(EType::TryPickUp, 2, FromHex("FF 00 01"), 1, ReturnCode::Ok));
    EXPECT_THAT(heard.Lines(), ElementsAre("no record", "picked", "done SUCCESS"));
}

TEST_F(Transport, AnUnreadableResponseFailsItsRequest) {
    PickUp(0);
    // The error reaches the caller, but the request is finished first: its callback hears FAULED,
    // while neither OnStart nor OnFauled of the handler runs.
    EXPECT_THROW(manager.OnOperationResponsed(EType::TryPickUp, 1, {}, 0, ReturnCode::Ok), DecodeError);
    EXPECT_THAT(heard.Lines(), ElementsAre("done FAULED"));
}

TEST_F(Transport, TheFirstOperationRegisteredUnderACodeStays) {
    const auto first = std::make_shared<Move>();
    const auto second = std::make_shared<Move>();
    EXPECT_TRUE(manager.Register(first));
    EXPECT_FALSE(manager.Register(second));
    EXPECT_EQ(first->OpManager(), &manager);
    // A refused operation is not tied to the manager, and unregistering the first one unties it
    // again.
    EXPECT_EQ(second->OpManager(), nullptr);
    EXPECT_TRUE(manager.UnRegister(EType::Move));
    EXPECT_FALSE(manager.UnRegister(EType::Move));
    EXPECT_EQ(first->OpManager(), nullptr);
}

TEST_F(Transport, TheServingSideTurnsResultsIntoReturnCodes) {
    // Gives the return code as a number, followed by the payload if there is one. The code is
    // passed apart from the request, so that an operation nobody registered can be asked for too.
    const auto answer = [&](EType code, int itemId) {
        TryPickUp::Request request;
        request.m_itemId = itemId;
        ReturnCode result{};
        const auto payload = served.OnOperationRequested(code, request.To(), 0, result);
        return std::to_string(static_cast<int>(result)) + (payload ? ": " + ToHex(*payload) : "");
    };
    // Item ids and the answers they lead to. The id becomes the handler's result: 1 gives 54
    // without a payload, and -1 makes the handler throw, which gives 52.
    const std::pair<int, const char*> cases[] = {{0, "0: 00 01"}, {1, "54"}, {2, "105"}, {3, "2"}, {-1, "52"}};
    for (const auto& [itemId, expected] : cases)
        EXPECT_EQ(answer(EType::TryPickUp, itemId), expected);
    // An operation that is not registered gives the same 52 as a throwing handler, but logs one
    // error where the throw logs two. That makes the three lines below; results 1 to 3 log
    // nothing.
    EXPECT_EQ(answer(EType::Move, 0), "52");
    EXPECT_THAT(
        logger->errors.Lines(),
        ElementsAre(StartsWith("/OnOperationRequested - FAULED:TryPickUp E:no such item"), "no such item", testing::_));
}

} // namespace
} // namespace qv::MMO::Network
