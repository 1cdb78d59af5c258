/*
 * Runs pairs of UDP hosts over the loopback address, some through a relay that delays or drops
 * datagrams. Each host works on a network thread of its own and queues events, which reach the
 * handlers only when the test polls, unless immediate events are asked for. Tests therefore either
 * poll until something is seen, or wait without polling to let the queue fill to a known length.
 * The fixture's server listens before each test, and the client is made when a test dials.
 */
#include "platform/services/ReliableUdp.h"

#include "support/Eventually.h"
#include "support/LoopbackAddress.h"
#include "support/LossyRelay.h"

#include <gmock/gmock.h>

#include <latch>
#include <numeric>
#include <optional>

namespace platform {
namespace {

using namespace std::chrono_literals;
using qv::Eventually;
using qv::test::LossyRelay;
using Message = std::vector<uint8_t>;

/// A host and all that it has heard.
struct Side {
    // The handlers hold this object's address, so a Side has to stay where it was built; the
    // fixture's client is therefore built in place.
    explicit Side(const UdpOptions& options = {})
        : host(options,
               {.opened = [this](const UdpLinkPtr& opened) { link = opened; },
                .closed = [this](const UdpLinkPtr&, UdpCloseReason reason, int) { closings.push_back(reason); },
                .received =
                    [this](const UdpLinkPtr& from, std::span<const uint8_t> bytes, UdpDelivery delivery) {
                        EXPECT_FALSE(from->IsClosed());
                        messages.emplace_back(bytes.begin(), bytes.end());
                        lastDelivery = delivery;
                    }}) {}

    template <class Condition>
    [[nodiscard]] bool PollUntil(Condition done) {
        return Eventually([&] {
            host.Poll();
            return static_cast<bool>(done());
        });
    }
    // If nothing closed in time, at() throws and ends the test instead of reading past the end.
    UdpCloseReason AwaitClosing() {
        EXPECT_TRUE(PollUntil([&] { return !closings.empty(); }));
        return closings.at(0);
    }

    UdpLinkPtr link;
    std::vector<UdpCloseReason> closings;
    std::vector<Message> messages;
    UdpDelivery lastDelivery = UdpDelivery::Reliable;
    // Declared last, so it is built after the members its handlers write to and is destroyed
    // before them.
    UdpHost host;
};

class ReliableUdp : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.host.Listen("127.0.0.1", 0, "qv")); }

    // Only starts the attempt, without waiting for an answer. A relay counts only if UseLine came
    // first.
    void Dial(const UdpOptions& options = {}, const std::string& key = "qv") {
        ASSERT_TRUE(client.emplace(options).host.Start());
        client->host.Connect("localhost", relay ? relay->Port() : server.host.LocalPort(), key);
    }
    void UseLine(const LossyRelay::Line& line) {
        relay.emplace(LossyRelay::Endpoint(), LossyRelay::Endpoint{.port = server.host.LocalPort()}, line);
    }
    // The client is waited for first, while nobody polls the server: accepting a link does not
    // depend on the server's polls. Polling both also takes the opening events out of the queues,
    // so later counts start from zero.
    void Connect(const UdpOptions& options = {}) {
        Dial(options);
        ASSERT_TRUE(client->PollUntil([&] { return client->link; }));
        ASSERT_TRUE(server.PollUntil([&] { return server.link; }));
    }
    // Each message is its own number in one byte, so a sorted list of messages shows that they
    // came in order. This holds for up to 256 messages.
    void SendToClient(size_t count) {
        for (size_t i = 0; i < count; ++i)
            server.link->Send(Message{static_cast<uint8_t>(i)}, UdpDelivery::Reliable);
    }
    // Waits without polling, so that events pile up as they arrive.
    [[nodiscard]] bool ClientQueues(size_t count) {
        return Eventually([&] { return client->host.QueuedEvents() == count; });
    }

    Side server;
    std::optional<LossyRelay> relay;
    std::optional<Side> client;
};

TEST_F(ReliableUdp, SendsWithoutWaitingForTheUpdatePeriod) {
    // With an hour between updates, anything that waited for the next one would not arrive before
    // the test gives up.
    Side sleepy({.updatePeriod = 1h});
    ASSERT_TRUE(sleepy.host.Start());
    const UdpLinkPtr link = sleepy.host.Connect("127.0.0.1", server.host.LocalPort(), "qv");
    Message large(5000);
    std::iota(large.begin(), large.end(), 0);
    // Sent before the link is open, so it has to be kept until then, and too large for a usual
    // datagram, so it has to be split and put together again.
    link->Send(large, UdpDelivery::Reliable);
    ASSERT_TRUE(server.PollUntil([&] { return server.messages.size() == 1; }));
    link->Send(Message{1}, UdpDelivery::Sequenced);
    ASSERT_TRUE(server.PollUntil([&] { return server.messages.size() == 2; }));

    EXPECT_THAT(server.messages, testing::ElementsAre(large, Message{1}));
    EXPECT_EQ(server.lastDelivery, UdpDelivery::Sequenced);
    EXPECT_THROW(link->Send(Message(2 << 20), UdpDelivery::Reliable), std::length_error);
}

TEST_F(ReliableUdp, APollDeliversTwentyUnlessMoreThanAHundredWait) {
    Connect();
    SendToClient(130);
    ASSERT_TRUE(ClientQueues(130));
    // 130 are waiting, 30 above the hundred, so 30 are delivered. The next poll finds exactly 100,
    // which is not more than a hundred, and delivers the usual 20.
    client->host.Poll();
    EXPECT_EQ(client->messages.size(), 30U);
    client->host.Poll();
    EXPECT_EQ(client->messages.size(), 50U);
}

TEST_F(ReliableUdp, EventsPostedWhileALongQueueDrainsKeepTheirOrder) {
    Connect();
    SendToClient(130);
    ASSERT_TRUE(ClientQueues(130));
    for (int poll = 0; poll < 4; ++poll)
        client->host.Poll();
    // 30 + 20 + 20 + 20 = 90, which leaves 40 waiting when the next hundred are sent.
    ASSERT_EQ(client->messages.size(), 90U);
    for (uint8_t i = 130; i < 230; ++i)
        server.link->Send(Message{i}, UdpDelivery::Reliable);
    ASSERT_TRUE(client->PollUntil([&] { return client->messages.size() == 230; }));
    EXPECT_TRUE(std::ranges::is_sorted(client->messages));
    EXPECT_EQ(client->messages.back(), Message{229});
    EXPECT_EQ(client->host.QueuedEvents(), 0U);
}

TEST_F(ReliableUdp, AFullQueueHoldsTheSenderBackAndLosesNothing) {
    Connect({.maxQueuedEvents = 8});
    SendToClient(200);
    // The queue stops at its bound of 8 while the other 192 messages wait their turn. They come
    // through as polls make room, and the queue must never exceed 8 on the way.
    ASSERT_TRUE(ClientQueues(8));
    ASSERT_TRUE(client->PollUntil([&] {
        EXPECT_LE(client->host.QueuedEvents(), 8U);
        return client->messages.size() == 200;
    }));
    EXPECT_TRUE(std::ranges::is_sorted(client->messages));
}

TEST_F(ReliableUdp, ARemotesLastWordsAreHeardBeforeItsGoodbye) {
    Connect();
    SendToClient(3);
    server.link->Close();
    // Three messages and the closing, which is queued behind them.
    ASSERT_TRUE(ClientQueues(4));
    EXPECT_EQ(client->AwaitClosing(), UdpCloseReason::ClosedByRemote);
    EXPECT_EQ(client->messages.size(), 3U);
}

TEST_F(ReliableUdp, ClosingHereIsReportedOnceAndAtOnce) {
    Connect();
    SendToClient(30);
    ASSERT_TRUE(ClientQueues(30));
    client->link->Close();
    client->link->Close();
    // One poll is enough although 30 messages were waiting: the closing does not queue behind
    // them, and they are dropped. The second Close adds no second report.
    client->host.Poll();
    EXPECT_THAT(client->closings, testing::ElementsAre(UdpCloseReason::ClosedHere));
    EXPECT_THAT(client->messages, testing::IsEmpty());
    EXPECT_EQ(server.AwaitClosing(), UdpCloseReason::ClosedByRemote);
}

TEST_F(ReliableUdp, AWrongKeyIsTurnedAway) {
    Dial({}, "vq");
    EXPECT_EQ(client->AwaitClosing(), UdpCloseReason::ClosedByRemote);
    // The refusal is settled without the server's handlers hearing of the attempt.
    EXPECT_EQ(server.host.QueuedEvents(), 0U);
}

TEST_F(ReliableUdp, AnAttemptIsRepeatedUntilItsTimeOut) {
    // While nobody listens, no other process may take the place: the address is this process's own, and the
    // system hands out no port below its ephemeral range (32768 by default).
    const std::string address = qv::test::UniqueLoopbackAddress();
    constexpr uint16_t kPort = 23117;
    Side gone;
    ASSERT_TRUE(gone.host.Listen(address, kPort, "qv"));
    gone.host.Stop();
    Side patient({.reconnectDelay = 50ms});
    ASSERT_TRUE(patient.host.Start());
    // This host keeps the default time-out and goes on asking while the other gives up after 200
    // ms. It must get through once someone listens, with no new call to Connect.
    patient.host.Connect(address, kPort, "qv");
    ASSERT_TRUE(client.emplace(UdpOptions{.disconnectTimeout = 200ms, .reconnectDelay = 50ms}).host.Start());
    client->host.Connect(address, kPort, "qv");
    EXPECT_EQ(client->AwaitClosing(), UdpCloseReason::NoAnswer);

    Side late;
    ASSERT_TRUE(late.host.Listen(address, kPort, "qv"));
    EXPECT_TRUE(patient.PollUntil([&] { return patient.link; }));
    // Port 0 leaves the choice to the system, so this fails because the host was stopped, not
    // because the port is taken. The next line is the case of a taken port.
    EXPECT_FALSE(gone.host.Listen(address, 0, "qv"));
    EXPECT_FALSE(Side().host.Listen(address, kPort, "qv"));
}

TEST_F(ReliableUdp, ThePauseBetweenUnansweredRequestsDoesNotGrow) {
    // Every datagram is lost, yet the relay still counts those that reach it. Doubling from 20 ms,
    // twenty requests would take 20 ms * (2^19 - 1), nearly three hours.
    UseLine({.loss = 1});
    Dial({.reconnectDelay = 20ms, .updatePeriod = 5ms});
    // With doubling pauses these would take hours.
    EXPECT_TRUE(Eventually([&] { return relay->Heard() >= 20; }));
}

TEST_F(ReliableUdp, ReachesAServerWhoseAnswerTakesLongerThanThatPause) {
    // No answer can be back within 100 ms, by which time several more requests have gone out. The
    // late answer to an early one must still open the link.
    UseLine({.delay = 100ms});
    Connect({.reconnectDelay = 20ms, .updatePeriod = 5ms});
}

TEST_F(ReliableUdp, ASlowAndLossyLineLosesNothingReliable) {
    UseLine({.delay = 200ms, .loss = 0.1});
    // An assertion that fails inside Connect returns only from Connect; this stops the test as
    // well, before it uses a link that is not there.
    ASSERT_NO_FATAL_FAILURE(Connect());
    // Each fills a datagram, so that some are sure to be lost.
    std::vector<Message> sent;
    for (uint8_t i = 0; i < 40; ++i) {
        sent.emplace_back(1000, i);
        client->link->Send(sent.back(), UdpDelivery::Reliable);
        server.link->Send(sent.back(), UdpDelivery::Reliable);
    }
    // Waiting for at least as many and then comparing the whole lists also catches duplicates and
    // changes of order.
    ASSERT_TRUE(server.PollUntil([&] { return server.messages.size() >= sent.size(); }));
    ASSERT_TRUE(client->PollUntil([&] { return client->messages.size() >= sent.size(); }));

    EXPECT_GT(relay->Lost(), 0);
    EXPECT_EQ(server.messages, sent);
    EXPECT_EQ(client->messages, sent);
}

TEST_F(ReliableUdp, ASilentRemoteTimesOut) {
    // An immediate handler runs on the network thread, so blocking it freezes that host.
    std::latch thaw(1);
    UdpHost frozen({.immediateEvents = true}, {.opened = [&](const UdpLinkPtr&) { thaw.wait(); }});
    ASSERT_TRUE(frozen.Listen("127.0.0.1", 0, "qv"));
    // The link is made before the other side falls silent, so the reason must be TimedOut and not
    // NoAnswer, which is for attempts that were never answered.
    Side hasty({.disconnectTimeout = 1s});
    ASSERT_TRUE(hasty.host.Start());
    hasty.host.Connect("127.0.0.1", frozen.LocalPort(), "qv");
    EXPECT_EQ(hasty.AwaitClosing(), UdpCloseReason::TimedOut);
    // Lets the blocked handler return, so that the frozen host's network thread can finish when
    // the host is destroyed.
    thaw.count_down();
}

} // namespace
} // namespace platform
