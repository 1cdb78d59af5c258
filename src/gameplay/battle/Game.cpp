/*
 * Ties the network session to the scene. Init builds the session and its peer, and
 * EnterToWorldListener then asks to enter the world, which has no effect without a session. For an
 * added item the code makes an object, records it in ItemUserData and attaches its view; removal
 * finds the object through that record and undoes this. The remaining session callbacks are passed
 * on to the rules, to signals or to the log. EndGame disconnects and drops the session, the peer,
 * the settings and the pool of destructibles.
 */
#include "gameplay/battle/Game.h"

#include "gameplay/app/LocalStorage.h"
#include "gameplay/app/RcClient.h"
#include "gameplay/avatars/Player.h"
#include "gameplay/battle/Factory.h"
#include "gameplay/rules/GameRules.h"
#include "gameplay/weapons/WeaponView.h"
#include "gameplay/world/DestructibleEnv.h"
#include "netclient/Peer.h"
#include "netclient/world/MatchObjects.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/core/RunLocal.h"
#include "platform/core/Settings.h"
#include "platform/scene/Assets.h"
#include "platform/services/RemoteSettings.h"
#include "staticdb/BonusDb.h"
#include "staticdb/StaticDb.h"

namespace qv {

namespace {

using LevelObjects::ItemView;
using MMO::Server::World::Objects::BonusGenerator;

const char* AvatarTemplateFor(const Net::Item& item) {
    return item.IsMine() ? Factory::kLocalAvatar : Factory::kForeignAvatar;
}

/// Null for a bullet that has no template, and for a bullet or lying weapon whose row cannot be used.
SceneObject* CreateObjectFor(const Net::Item& item) {
    // Bullets and lying weapons are recognised by their type, and any other item gets an avatar
    // template. That last case does not return null: InstanceObject throws when content lacks the
    // name.
    Factory& factory = Factory::Instance();
    if (const auto* bullet = dynamic_cast<const Net::Items::Bullet*>(&item))
        return bullet->Stats() ? factory.InstanceBullet(bullet->Stats()->id, item.Position()) : nullptr;
    if (const auto* weapon = dynamic_cast<const Net::Items::Weapon*>(&item)) {
        if (!weapon->Stats())
            return nullptr;
        return &factory.m_weaponInLevelView.InstantiateObject(item.Position(), FromEuler(0, item.Rotation(), 0));
    }
    return &factory.InstanceObject(AvatarTemplateFor(item), item.Position());
}

/// Replaces the weapon on show under `view`.
void ShowBonus(SceneObject& view, int bonusId) {
    for (SceneObject* child : view.Children())
        if (child->Get<WeaponView>())
            child->Destroy();
    // The old weapon is gone by now, so a negative id simply leaves the view empty. An id of 0 or
    // more that leads to no weapon id is reported.
    const auto* bonus = StaticData::Bonuses::BonusDb::Instance().Find(bonusId);
    if (const std::optional<int> weaponId = bonus ? bonus->m_recordWeapon->id.Read() : std::nullopt)
        Factory::Instance().InstanceWeaponView(*weaponId, view);
    else if (bonusId >= 0)
        Factory::Instance().ReportMissing("pick-up", bonusId);
}

// The last row in table order whose threshold is reached wins, so thresholds have to rise with the
// key. With thresholds 0, 100 and 250 for rows 1 to 3, an xp of 120 gives row 2. An xp below every
// threshold gives row 1, which the table must therefore hold.
std::shared_ptr<StaticData::levelup> LevelFor(int xp) {
    const auto& levels = StaticDb::Instance().levelup;
    std::int64_t reached = 1;
    for (const auto& [key, level] : levels)
        if (level->xp->Value() <= xp)
            reached = key;
    return levels[reached];
}

} // namespace

Game& Game::Instance() {
    static RunLocal<std::shared_ptr<Game>> s_game;
    if (!*s_game) {
        const std::shared_ptr<Game> asset = Assets::Load<Game>(kAssetName);
        *s_game = asset ? asset : std::make_shared<Game>();
    }
    return **s_game;
}

bool Game::Init(GameSettings settings) {
    m_settings = std::move(settings);
    // Before its listener is let go of.
    if (m_peer)
        m_peer->Stop();
    // The order matters: the peer is created on the session, so the session comes first, and Init
    // takes the peer. The object factory is handed over before Init starts the session.
    m_netProxy = Net::NetGame::Create(*this, *m_settings);
    m_peer = CreatePeer(*m_netProxy, false);
    m_netProxy->SetPoolObjectsFactory(&Factory::Instance());
    return m_netProxy->Init(m_peer);
}

void Game::OnLoadingWorldComplite() {
    if (m_netProxy)
        m_netProxy->EnterToWorld(LocalStorage::Instance().m_parachuteId, LocalStorage::Instance().m_hatId);
}

void Game::EndGame() {
    // A listener of the disconnection may end the game as well.
    const std::shared_ptr<Net::NetGame> session = m_netProxy;
    if (!session)
        return;
    // The local copy keeps the session alive through the reset below and through a nested EndGame.
    // Resetting the members a second time does nothing, and the exchange gives the pool object to
    // only one of the calls.
    session->SetDisconnected(MMO::Network::StatusCode::Disconnect);
    m_netProxy.reset();
    m_peer.reset();
    m_settings.reset();
    if (const auto pool = std::exchange(m_poolInstance, nullptr))
        pool->Object().Destroy();
}

DestructibleEnvPoolObj& Game::DestructibleEnvPool() {
    // Made on first use. EndGame clears the handle, so the next battle to ask for it gets a new
    // instance.
    if (!m_poolInstance)
        m_poolInstance = m_destructablePoolPerf.Instantiate();
    return *m_poolInstance;
}

void Game::SetRules(GameRules* rules) {
    m_rules = rules;
}

LevelObjects::Player* Game::LocalPlayer() const {
    return m_rules ? m_rules->LocalPlayer() : nullptr;
}

// Without a local player this is a default vec3, which a caller cannot tell from a real position;
// test LocalPlayer when the difference matters.
vec3 Game::LocalPlayerPos() const {
    const LevelObjects::Player* player = LocalPlayer();
    return player ? player->Object().Position() : vec3();
}

// The action runs once: inside this call if the local player already has an item, otherwise from
// OnLocalAvatarSet. Callers must be ready for either.
void Game::WaitPlayerConnected(Callback<Net::Item&> action) {
    if (const LevelObjects::Player* player = LocalPlayer(); player && player->Item())
        action(*player->Item());
    else
        m_waitSpawnLocalPlayer.Add(std::move(action));
}

int Game::Xp2LevelId(int xp) {
    return LevelFor(xp)->id->Value();
}

std::string Game::Xp2LevelName(int xp) {
    return LevelFor(xp)->name->Value();
}

// Days and hours are left out when they are 0: 65 gives "1:05", 3725 gives "1:02:05" and 90061
// gives "1d 1:01:01". A negative time is shown as "0:00".
std::string Game::Time2Str(int seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(std::max(seconds, 0));
    const std::string days = span.Days() > 0 ? fmt::format("{}d ", span.Days()) : "";
    if (span.Hours() > 0)
        return fmt::format("{}{}:{:02}:{:02}", days, span.Hours(), span.Minutes(), span.Seconds());
    return fmt::format("{}{}:{:02}", days, span.Minutes(), span.Seconds());
}

bool Game::IsChatEnable() {
    return RemoteSettings::Instance().GetBool("ChatEnable", true);
}

bool Game::IsAppleReviw() {
    // The application version is part of the key, so the setting is looked up separately for each
    // version and is false where none is set.
    return RemoteSettings::Instance().GetBool("AppleReviewMode_v" + std::string(kApplicationVersion), false);
}

void Game::LogDebug(Net::NetGame&, const std::string& message) {
    Log::Info("NET_DEBUG:{}", message);
}

void Game::LogError(Net::NetGame&, const std::string& message) {
    Log::Error("NET_ERROR:{}", message);
}

void Game::OnConnect(Net::NetGame&) {
    Log::Info("Connecting: SUCCESS");
    OnConnectingResult.Raise(true);
}

// Listeners get false for any disconnection, including one long after a successful connection, and
// the status code is not passed on to them.
void Game::OnDisconnect(Net::NetGame&, MMO::Network::StatusCode) {
    Log::Info("Disconnect");
    OnConnectingResult.Raise(false);
}

void Game::OnItemAdded(Net::NetGame&, const Net::ItemPtr& item) {
    // A pooled object may have lost its view; the second try takes a fresh one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SceneObject* object = CreateObjectFor(*item);
        if (!object)
            return;
        // OnItemRemoved finds the object only through this record. When the first object has no
        // view, the second attempt overwrites the record with its own object.
        ItemUserData::Set(*item, object);
        if (auto* view = object->Get<ItemView>()) {
            view->AttachTo(item);
            if (item->Type() == EItemType::Avatar && item->IsMine())
                item->SetProperty.Add(this, &Game::OnLocalAvatarSet);
            return;
        }
        Log::Error("OMG: {}", AvatarTemplateFor(*item));
        Factory::Instance().DumpPoolInfo();
    }
}

void Game::OnLocalAvatarSet(Net::Item& avatar) {
    // The handler removes itself, so later property sets on the same avatar do not announce the
    // player again.
    avatar.SetProperty.Remove(this);
    OnConnectPlayer.RaiseGuarded(avatar);
    // The list is emptied before its actions run, so an action that calls WaitPlayerConnected adds
    // to a fresh list and not to the one being raised.
    std::exchange(m_waitSpawnLocalPlayer, {}).RaiseGuarded(avatar);
}

void Game::OnItemRemoved(Net::NetGame&, const Net::ItemPtr& item) {
    if (SceneObject* object = ItemUserData::ObjectOf(*item)) {
        // The view lets go of the item first and is then asked for its delay, which is 0 when
        // there is no view. A pooled object goes back to its pool after that delay, and any other
        // is destroyed.
        auto* view = object->Get<ItemView>();
        if (view)
            view->AttachTo(nullptr);
        const float delay = view ? view->DestroyDelay() : 0;
        if (auto* pooled = object->Get<ObjectInPool>())
            pooled->SetNoUse(delay);
        else
            object->Destroy(delay);
    }
    // Cleared in every case, so the item does not keep pointing at an object that the pool may
    // hand out again.
    ItemUserData::Set(*item, nullptr);
}

void Game::OnSceneObjectAdded(Net::World::Objects::SceneObjectWrapper& object) {
    // Wrappers of other types need nothing here. The lambda holds a bare pointer to the generator,
    // which is sound because it is stored in that generator's own signal. The view is read when
    // the bonus changes, not now.
    if (auto* generator = dynamic_cast<BonusGenerator*>(&object))
        generator->onChangeBonus.Add(generator, [generator](int bonusId) { ShowBonus(*generator->m_view, bonusId); });
}

void Game::ShowKillInfo(Net::NetGame&, const std::string& killer, const std::string& target) {
    GameRules_OnKill.Raise(killer, target);
}

void Game::OnGameEnd(int winnerTeam, const std::vector<PlayerInfo>& players) {
    OnGameEndResult.Raise(winnerTeam, players);
}

void Game::OnGameRulerEvent(Net::NetGame&, int eventId, const Hashtable& parameters) {
    // The rules handle the event before the listeners, so a listener sees the rules already
    // updated.
    if (m_rules)
        m_rules->OnGameRulerEvent(eventId, parameters);
    OnGameRulesEvent.Raise(eventId, parameters);
}

void Game::OnGameRulesPropertyChanged(Net::NetGame&, const std::string& name, const PropertyValue& value) {
    onGameRulesPropertyChanged.Raise(name, value);
}

void Game::OnPlaterGameResult(Net::NetGame&, const Events::PlayerGameResult& result) {
    onPlayerGameResult.Raise(result);
}

void Game::OnPlayerDamageInfo(const Net::ItemPtr& caster, StaticData::EChunks chunk, int damage) {
    if (m_rules)
        m_rules->OnPlayerDamageInfo(caster.get(), int(chunk), damage);
}

void EnterToWorldListener::WhenStarted() {
    // Entering the world needs the session, so Game::Init has to run before this component starts.
    // The object then destroys itself, as it has no further work.
    Game::Instance().OnLoadingWorldComplite();
    Object().Destroy();
}

} // namespace qv
