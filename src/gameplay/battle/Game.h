#pragma once

#include "gameplay/NetNames.h"
#include "gameplay/app/GameSettings.h"
#include "netclient/game/NetGame.h"
#include "platform/scene/Template.h"

namespace qv {

class DestructibleEnvPoolObj;
class GameRules;
namespace LevelObjects {
class Player;
}

using Net::World::Rules::PlayerInfo;

/// The battle: it starts and ends the connection to a game server, gives every replicated item its scene object, and
/// passes on what the server reports to the level's rules and the interface. There is one for the run; content may
/// register it as the asset kAssetName. Main thread only.
class Game final : public Net::IGameListener, public Tracked {
public:
    static constexpr const char* kAssetName = "Game";

    static Game& Instance();

    /// Starts to connect; OnConnectingResult tells how that went. False when it could not even start.
    bool Init(GameSettings settings);
    /// Enters the world, once the level is there to show it.
    void OnLoadingWorldComplite();
    void EndGame();

    /// Null outside a session, as are the settings.
    Net::NetGame* NetGame() const { return m_netProxy.get(); }
    const GameSettings* Settings() const { return m_settings ? &*m_settings : nullptr; }
    Net::GameState State() const { return m_netProxy ? m_netProxy->State() : Net::GameState::Disconnected; }

    /// The current level's; null when it has none.
    GameRules* Rules() const { return m_rules.Get(); }
    void SetRules(GameRules* rules);
    /// The rules' local player, or null.
    LevelObjects::Player* LocalPlayer() const;
    /// Zero without a local player.
    vec3 LocalPlayerPos() const;
    /// Runs `action` with the local avatar: now if it exists, else when its first properties arrive.
    void WaitPlayerConnected(Callback<Net::Item&> action);
    void OnDeathLocalPlayer() const { OnLocalPlayerDeath.Raise(); }

    /// The battle's pool of destructible scenery, made when it is first asked for. Throws without its template.
    DestructibleEnvPoolObj& DestructibleEnvPool();
    bool DestructibleEnvPoolObjReleased() const { return !m_poolInstance; }

    /// The golds that the gift box is to show.
    int Gift() const { return m_gift; }
    void SetGift(int gift) { m_gift = gift; }

    static std::string LocalizeString(std::string text) { return text; }
    static int Xp2LevelId(int xp);
    static std::string Xp2LevelName(int xp);
    /// As "0:05", "1:02:05" or "1d 0:05".
    static std::string Time2Str(int seconds);
    static bool IsChatEnable();
    /// The offline mode, in which a local server stands in for both real ones.
    static bool IsAppleReviw();

    /// The killer's name, then the victim's.
    Signal<const std::string&, const std::string&> GameRules_OnKill;
    /// True when the session has connected, false when it has ended.
    Signal<bool> OnConnectingResult;
    /// The winning team and every player's line.
    Signal<int, const std::vector<PlayerInfo>&> OnGameEndResult;
    Signal<> OnLocalPlayerDeath;
    /// Raised by the interface's control selector.
    Signal<int> OnChangeControlsMode;
    /// The local avatar's first properties have arrived.
    Signal<Net::Item&> OnConnectPlayer;
    Signal<int, const Hashtable&> OnGameRulesEvent;
    Signal<const std::string&, const PropertyValue&> onGameRulesPropertyChanged;
    Signal<const Events::PlayerGameResult&> onPlayerGameResult;

    Template<DestructibleEnvPoolObj> m_destructablePoolPerf;

private:
    bool IsDebugLogEnabled() const override { return false; }
    void LogDebug(Net::NetGame&, const std::string& message) override;
    void LogError(Net::NetGame&, const std::string& message) override;
    void OnConnect(Net::NetGame&) override;
    void OnSpawnLocalPlayer(Net::NetGame&, const Net::ItemPtr&, const std::string&, vec3) override {}
    void OnDisconnect(Net::NetGame&, MMO::Network::StatusCode) override;
    void OnItemAdded(Net::NetGame&, const Net::ItemPtr& item) override;
    void OnItemRemoved(Net::NetGame&, const Net::ItemPtr& item) override;
    void OnSceneObjectAdded(Net::World::Objects::SceneObjectWrapper& object) override;
    void ShowKillInfo(Net::NetGame&, const std::string& killer, const std::string& target) override;
    void OnGameEnd(int winnerTeam, const std::vector<PlayerInfo>& players) override;
    void OnGameRulerEvent(Net::NetGame&, int eventId, const Hashtable& parameters) override;
    void OnGameRulesPropertyChanged(Net::NetGame&, const std::string& name, const PropertyValue& value) override;
    void OnPlaterGameResult(Net::NetGame&, const Events::PlayerGameResult& result) override;
    void OnPlayerDamageInfo(const Net::ItemPtr& caster, StaticData::EChunks chunk, int damage) override;

    void OnLocalAvatarSet(Net::Item& avatar);

    std::optional<GameSettings> m_settings;
    std::shared_ptr<Net::NetGame> m_netProxy;
    std::shared_ptr<Net::Peer> m_peer;
    Handle<GameRules> m_rules;
    Handle<DestructibleEnvPoolObj> m_poolInstance;
    Signal<Net::Item&> m_waitSpawnLocalPlayer;
    int m_gift = 0;
};

/// Every battle level carries one, on an object of its own: it tells Game that the level has loaded, and goes.
class EnterToWorldListener : public Component {
    void WhenStarted() override;
};

} // namespace qv
