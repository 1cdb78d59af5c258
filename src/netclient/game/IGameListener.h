#pragma once

#include "netclient/items/Item.h"
#include "protocol/transport/ServerPeer.h"
#include "staticdb/Enums.h"

namespace qv::MMO::Client {

namespace World::Objects {
class SceneObjectWrapper;
}

namespace World::Rules {
/// One player's line of the end-of-match table.
struct PlayerInfo {
    int AvatarId = 0;
    std::string Name;
    int Kills = 0;
    int Deads = 0;
    int Golds = 0;
    int Team = 0;
    int Xp = 0;

    bool operator==(const PlayerInfo&) const = default;
};
} // namespace World::Rules

/// What the game layer hears of a battle, on the main thread. It may end or replace the battle from any callback.
class IGameListener {
public:
    virtual ~IGameListener() = default;

    virtual bool IsDebugLogEnabled() const = 0;
    virtual void LogDebug(NetGame& game, const std::string& message) = 0;
    virtual void LogError(NetGame& game, const std::string& message) = 0;

    virtual void OnConnect(NetGame& game) = 0;
    /// The local avatar's first properties have arrived.
    virtual void OnSpawnLocalPlayer(NetGame& game, const ItemPtr& avatar, const std::string& templateName,
                                    vec3 position) = 0;
    /// Comes twice when the game layer itself ends a live connection with NetGame::SetDisconnected.
    virtual void OnDisconnect(NetGame& game, Network::StatusCode status) = 0;

    virtual void OnItemAdded(NetGame& game, const ItemPtr& item) = 0;
    virtual void OnItemRemoved(NetGame& game, const ItemPtr& item) = 0;
    virtual void OnSceneObjectAdded(World::Objects::SceneObjectWrapper& object) = 0;

    /// A name that the server left out is empty.
    virtual void ShowKillInfo(NetGame& game, const std::string& killer, const std::string& target) = 0;
    virtual void OnGameEnd(int winnerTeam, const std::vector<World::Rules::PlayerInfo>& players) = 0;
    virtual void OnGameRulerEvent(NetGame& game, int eventId, const Hashtable& parameters) = 0;
    virtual void OnGameRulesPropertyChanged(NetGame& game, const std::string& name, const PropertyValue& value) = 0;
    /// Before the account takes the result.
    virtual void OnPlaterGameResult(NetGame& game, const Events::PlayerGameResult& result) = 0;
    /// `caster` is null when there is none or it is not in the cache.
    virtual void OnPlayerDamageInfo(const ItemPtr& caster, StaticData::EChunks chunk, int damage) = 0;
};

} // namespace qv::MMO::Client
