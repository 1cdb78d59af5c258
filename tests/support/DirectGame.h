/*
 * Runs a client NetGame without a network and records what it does. Outgoing requests pass through
 * KeepingPeer into `sent`; incoming events and responses are written as real datagrams and
 * delivered straight to the game, whose listener calls GameRecorder turns into lines. A test thus
 * plays the server by hand: it lets the game send, answers with Respond or an event, then reads
 * `heard`. Respond answers the last entry in `sent`, so the request has to come first.
 */
#pragma once

#include "netclient/game/GameOperations.h"
#include "netclient/world/SceneObjectWrapper.h"

#include <fmt/core.h>

// Header only, so that the fuzz targets can use it too.
namespace qv::test {

/// Notes each callback of a NetGame as a line of text.
class GameRecorder : public MMO::Client::IGameListener {
public:
    using NetGame = MMO::Client::NetGame;
    using ItemPtr = MMO::Client::ItemPtr;
    using Lines = std::vector<std::string>;

    /// The lines since the last call.
    Lines Take() { return std::exchange(lines, {}); }
    // Compares whole lines, not parts of them, and sees nothing that Take has already handed out.
    bool Heard(const std::string& line) const { return std::ranges::find(lines, line) != lines.end(); }

    // A game that asks first is told not to produce debug messages; one that arrives all the same
    // is still noted.
    bool IsDebugLogEnabled() const override { return false; }
    void LogDebug(NetGame&, const std::string& message) override { lines.push_back("debug " + message); }
    void LogError(NetGame&, const std::string& message) override { lines.push_back("error " + message); }
    void OnConnect(NetGame&) override { lines.push_back("connect"); }
    void OnSpawnLocalPlayer(NetGame&, const ItemPtr& avatar, const std::string&, vec3 at) override {
        lines.push_back(fmt::format("spawn {} at {} {} {}", avatar->Id(), at.x, at.y, at.z));
    }
    void OnDisconnect(NetGame&, MMO::Network::StatusCode status) override {
        lines.push_back("disconnect " + ToString(status));
    }
    void OnItemAdded(NetGame&, const ItemPtr& item) override { lines.push_back(fmt::format("add {}", item->Id())); }
    void OnItemRemoved(NetGame&, const ItemPtr& item) override {
        lines.push_back(fmt::format("remove {}", item->Id()));
    }
    void OnSceneObjectAdded(MMO::Client::World::Objects::SceneObjectWrapper& object) override {
        lines.push_back("object " + object.Type());
    }
    void ShowKillInfo(NetGame&, const std::string& killer, const std::string& target) override {
        lines.push_back(fmt::format("kill {}>{}", killer, target));
    }
    void OnGameEnd(int winnerTeam, const std::vector<MMO::Client::World::Rules::PlayerInfo>& finalPlayers) override {
        lines.push_back(fmt::format("end {}", winnerTeam));
        // The line holds just the winning team, so the players are kept beside it. Take does not
        // clear them; the next game end replaces them.
        players = finalPlayers;
    }
    void OnGameRulerEvent(NetGame&, int eventId, const MMO::Common::Hashtable& parameters) override {
        // Notes how many parameters came, not what they were, so a test of their contents needs
        // another way to see them.
        lines.push_back(fmt::format("rule {} with {}", eventId, parameters.size()));
    }
    void OnGameRulesPropertyChanged(NetGame&, const std::string& name,
                                    const MMO::Common::PropertyValue& value) override {
        lines.push_back(name + "=" + MMO::Client::PropertyText(value));
    }
    void OnPlaterGameResult(NetGame&, const MMO::Common::Events::PlayerGameResult& result) override {
        lines.push_back(fmt::format("place {}", result.m_place));
    }
    void OnPlayerDamageInfo(const ItemPtr& caster, StaticData::EChunks chunk, int damage) override {
        // Damage without a caster is noted with -1, as in "damage 25 to 2 by -1"; the chunk
        // appears as its number.
        lines.push_back(fmt::format("damage {} to {} by {}", damage, int(chunk), caster ? caster->Id() : -1));
    }

    Lines lines;
    std::vector<MMO::Client::World::Rules::PlayerInfo> players;
};

/// A NetGame without a socket: its requests are kept, and its datagrams are handed over at once. It starts out
/// waiting for the connection.
class DirectGame {
public:
    static constexpr int kPlayer = 1;

    struct Sent {
        MMO::Network::OperationRequest request;
        bool reliable;
    };

    // The peer keeps references to the game and to `sent`, so this object has to stay where it was
    // built.
    DirectGame() { game->Init(std::make_shared<KeepingPeer>(*game, sent)); }

    void Connect() { game->OnStatusChanged(MMO::Network::StatusCode::Connect); }
    /// Connects and enters as kPlayer, whose properties have yet to arrive.
    void Enter() {
        Connect();
        // The recorder merely notes the connection and starts nothing, so the request to enter is
        // made here. It must precede Respond, which would otherwise answer an older request or
        // find none.
        game->EnterToWorld(0, 0);
        MMO::Common::Operations::EnterToWorld::Response world;
        world.m_itemId = kPlayer;
        Respond(world);
    }

    void Receive(ByteSpan datagram) { MMO::Network::DeliverDatagram(*game, datagram); }
    void Receive(const MMO::Common::Events::Data& event) {
        // The event is encoded and then decoded by the game's own path, so a test covers the wire
        // format as well as the handling.
        Receive(MMO::Network::Datagram::Write(MMO::Network::EventData(event)));
    }
    /// Answers the latest request.
    void Respond(const MMO::Common::OperationData& response, MMO::Common::ReturnCode code = {}) {
        const Bytes payload = response.To();
        // There must be at least one request in `sent`. Answering does not remove it, so a second
        // call without a new request answers the same one again.
        Receive(MMO::Network::Datagram::Write(MMO::Network::OperationResponse(sent.back().request, code, payload)));
    }

    void AddAvatar(int id, int revision = -1, vec3 at = {}) {
        Receive(MMO::Common::Events::ItemSubscribed(id, 0, {at.x, at.y, at.z}, 0, revision, id, std::nullopt));
    }
    // Sends ItemProperties, while ChangeProperties sends ItemPropertiesChanged. Both pass the
    // revision on as given, so a test can also send one that is old or skips ahead.
    void SetProperties(int id, int revision, const MMO::Common::Hashtable& table) {
        Receive(MMO::Common::Events::ItemProperties(id, 0, revision, MMO::Common::ItemCustomProperties(table)));
    }
    void ChangeProperties(int id, int revision, const MMO::Common::Hashtable& table) {
        Receive(MMO::Common::Events::ItemPropertiesChanged(id, 0, revision, MMO::Common::ItemCustomProperties(table)));
    }

    GameRecorder heard;
    std::vector<Sent> sent;
    // Declared last because it is created with a reference to `heard`; members are built in this
    // order and destroyed in reverse, so the recorder is there before the game and is destroyed
    // after it.
    std::shared_ptr<MMO::Client::NetGame> game = MMO::Client::NetGame::Create(heard, {});

private:
    class KeepingPeer final : public MMO::Client::Peer {
    public:
        KeepingPeer(MMO::Client::NetGame& listener, std::vector<Sent>& sent) : Peer(listener, false), m_sent(sent) {}

        // Reports success without opening anything. The game learns of a connection only when
        // DirectGame::Connect hands it the status.
        bool Connect(const std::string&, int, const std::string&, int) override { return true; }
        bool RequestOperation(const MMO::Network::OperationRequest& request, bool reliable) override {
            // Adding an entry may move the earlier ones, so a reference into `sent` should not be
            // kept while the game can still send.
            m_sent.push_back({request, reliable});
            return true;
        }

    private:
        std::vector<Sent>& m_sent;
    };
};

} // namespace qv::test
