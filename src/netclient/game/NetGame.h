#pragma once

#include "netclient/NetSettings.h"
#include "netclient/Peer.h"
#include "netclient/game/GameStates.h"
#include "netclient/game/IGameListener.h"
#include "netclient/items/AvatarItem.h"
#include "netclient/items/ItemCache.h"

namespace qv::StaticData {
class Data;
}

namespace qv::MMO::Client {

namespace World {
class IPoolObjectsFactory;
class Scene;
} // namespace World

/// What the server says of the world as it is entered.
struct WorldData {
    std::string Name;
    vec3 TopLeftCorner;
    vec3 BottomRightCorner;
    vec3 TileDimensions;

    float Width() const { return BottomRightCorner.x - TopLeftCorner.x; }
    float Height() const { return BottomRightCorner.y - TopLeftCorner.y; }
};

/// The client side of one battle on one game server. It never reconnects: the next battle makes a new one.
///
///     auto game = NetGame::Create(listener, settings);
///     game->Init(std::make_shared<Peer>(*game, false));
///     game->OnUpdate();   // every frame
///
/// The listener must last as long as the game is serviced and its level runs. Main thread only.
class NetGame final : public Network::IClietNetworkListener,
                      public Tracked,
                      public std::enable_shared_from_this<NetGame> {
public:
    static constexpr int kPort = 6040;

    /// The new game becomes the instance, which keeps it alive until the next one is made.
    static std::shared_ptr<NetGame> Create(IGameListener& listener, NetSettings settings);
    /// The latest game, also after it has ended; null before the first.
    static NetGame* Instance();
    ~NetGame() override;

    /// Starts to connect. False when the transport could not start.
    bool Init(std::shared_ptr<Peer> peer);
    void OnUpdate();
    /// Asks for an avatar with the lobby's account id and token. Call it once the level has loaded.
    void EnterToWorld(int parachuteId, int hatId);
    /// The listener hears of it through the transport's report.
    void Disconnect();
    /// Ends the connection and tells the listener at once.
    void SetDisconnected(Network::StatusCode statusCode) override;
    void OnApplicationQuit();

    /// The road of every request; see GameOperations.h. False unless connected.
    bool RequestOperation(Common::EType eType, std::shared_ptr<Common::IOperationHandler> handler,
                          Network::ClientOperationsManager::FinishCallback finishCallback, bool bReliable);

    GameState State() const { return m_state->State(); }
    IGameState& CurrState() const { return *m_state; }
    void SetCurrState(std::shared_ptr<IGameState> state);
    IGameListener& GameListener() const { return m_listener; }
    /// Throws before Init.
    Network::ClientOperationsManager& OpManager() const;
    const std::string& LastServer() const { return m_settings.ServerAddress(); }
    /// In milliseconds; 9999 without a network connection.
    int PingTime() const;
    static StaticData::Data& Db();

    /// Null until the world is entered.
    const std::shared_ptr<Items::MyItem>& Avatar() const { return m_avatar; }
    const ItemCache& Items() const { return m_itemCache; }
    /// Null when the cache holds no such item.
    ItemPtr TryGetItem(EItemType itemType, int itemId) const { return m_itemCache.Find(itemType, itemId); }
    /// Throws when the id is taken.
    void AddItem(const ItemPtr& item);
    bool RemoveItem(ItemPtr item);

    Client::WorldData& WorldData() { return m_worldData; }
    /// The level's registry; null until it has started, and once the level is gone.
    World::Scene* Scene() const;
    void SetActiveScene(World::Scene& scene);
    World::IPoolObjectsFactory* PoolObjectsFactory() const { return m_poolObjectsFactory; }
    /// The factory must last as long as the level.
    void SetPoolObjectsFactory(World::IPoolObjectsFactory* factory) { m_poolObjectsFactory = factory; }

    // What the server reports.
    void OnEnterToWorld(int itemId, vec3 position);
    void OnGameEnd(const Events::GameEnd& record);
    void OnPlaterGameResult(const Events::PlayerGameResult& record);
    void OnPlayerDamageInfo(const Events::Sv2Cl_DamageInfo& record);
    void OnEvent(const Network::EventData& eventData) override;
    void OnOperationResponse(const Network::OperationResponse& response) override;
    void OnStatusChanged(Network::StatusCode statusCode) override;

private:
    friend class WaitingForConnect;

    NetGame(IGameListener& listener, NetSettings settings);

    void SetConnected();
    void CloseConnection(const std::string& logLine);
    void ServicePeer();
    void OnFirstProperties(Item& avatar);
    void LogUnexpected(std::string_view input, std::string_view detail);

    IGameListener& m_listener;
    NetSettings m_settings;
    std::shared_ptr<IGameState> m_state;
    std::shared_ptr<Peer> m_peer;
    std::shared_ptr<Client::Items::MyItem> m_avatar;
    ItemCache m_itemCache;
    Client::WorldData m_worldData;
    Handle<World::Scene> m_scene;
    World::IPoolObjectsFactory* m_poolObjectsFactory = nullptr;
    /// How deep the servicing of the peer is nested: a disconnection reported there runs SetDisconnected inside it.
    int m_servicing = 0;
};

} // namespace qv::MMO::Client
