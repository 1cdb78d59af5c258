// A server is free to use the library itself, with no code of ours: this one has no checksum and no compressor, so
// anything else on the line would not get through to it.

#include "platform/services/ReliableUdp.h"
#include "support/Eventually.h"

#include <arpa/inet.h>
#include <enet/enet.h>
#include <gmock/gmock.h>

#include <map>
#include <optional>

namespace platform {
namespace {

using Message = std::vector<uint8_t>;

struct PlainServer {
    PlainServer() {
        EXPECT_EQ(enet_initialize(), 0);
        ENetAddress address{};
        inet_pton(AF_INET, "127.0.0.1", &address.host);
        host = enet_host_create(&address, 4, 2, 0, 0);
    }
    ~PlainServer() {
        enet_host_destroy(host);
        enet_deinitialize();
    }

    /// The next event other than none, servicing the host meanwhile.
    std::optional<ENetEvent> Next() {
        ENetEvent event{};
        if (!qv::Eventually([&] { return enet_host_service(host, &event, 0) > 0; }))
            return std::nullopt;
        return event;
    }

    ENetHost* host = nullptr;
};

TEST(ReliableUdpWire, APlainServerHearsTheKeyAndBothChannels) {
    PlainServer server;
    ASSERT_TRUE(server.host);
    Message heard;
    UdpHost client({}, {.received = [&](const UdpLinkPtr&, std::span<const uint8_t> bytes, UdpDelivery delivery) {
                       EXPECT_EQ(delivery, UdpDelivery::Reliable);
                       heard.assign(bytes.begin(), bytes.end());
                   }});
    ASSERT_TRUE(client.Start());
    const UdpLinkPtr link = client.Connect("127.0.0.1", server.host->address.port, "qv");
    link->Send(Message{1, 2}, UdpDelivery::Reliable);
    link->Send(Message{3}, UdpDelivery::Sequenced);

    const auto connect = server.Next();
    ASSERT_TRUE(connect);
    ASSERT_EQ(connect->type, ENET_EVENT_TYPE_CONNECT);
    EXPECT_EQ(connect->data, 'q' + 256U * 'v');
    EXPECT_EQ(connect->peer->channelCount, 2U);

    // By channel: the two channels are delivered independently of each other.
    std::map<int, std::pair<bool, Message>> byChannel;
    for (int i = 0; i < 2; ++i) {
        const auto received = server.Next();
        ASSERT_TRUE(received);
        ASSERT_EQ(received->type, ENET_EVENT_TYPE_RECEIVE);
        const ENetPacket& packet = *received->packet;
        EXPECT_FALSE(packet.flags & ENET_PACKET_FLAG_UNSEQUENCED);
        byChannel[received->channelID] = {(packet.flags & ENET_PACKET_FLAG_RELIABLE) != 0,
                                          Message(packet.data, packet.data + packet.dataLength)};
        enet_packet_destroy(received->packet);
    }
    EXPECT_THAT(byChannel, testing::ElementsAre(testing::Pair(0, testing::Pair(true, Message{1, 2})),
                                                testing::Pair(1, testing::Pair(false, Message{3}))));

    const uint8_t answer[] = {4, 5, 6};
    enet_peer_send(connect->peer, 0, enet_packet_create(answer, sizeof answer, ENET_PACKET_FLAG_RELIABLE));
    EXPECT_TRUE(qv::Eventually([&] {
        ENetEvent ignored{};
        enet_host_service(server.host, &ignored, 0);
        client.Poll();
        return heard == Message{4, 5, 6};
    }));
}

} // namespace
} // namespace platform
