/*
 * Runs one battle's connection as a state machine: a new game is Disconnected, Init takes the peer
 * and waits, a Connect status makes it Connected, and any other returns it to Disconnected.
 * Servicing the peer brings its reports back into OnEvent, OnOperationResponse and
 * OnStatusChanged, which hand them to the current state. Listener callbacks run inside that
 * servicing and may end or replace the game, so the public methods that service the peer hold a
 * pointer to the game meanwhile.
 */
#include "netclient/game/NetGame.h"

#include "netclient/game/GameOperations.h"
#include "netclient/lobby/Rc.h"
#include "netclient/world/Scene.h"
#include "platform/core/EnumName.h"
#include "platform/core/Log.h"
#include "platform/core/RunLocal.h"
#include "staticdb/StaticDb.h"

namespace qv::MMO::Client {

using Network::StatusCode;
using Reseption::Rc;

namespace {
constexpr int kNoPing = 9999;

RunLocal<std::shared_ptr<NetGame>> s_instance;

/// One level deeper for as long as it lives.
class Nesting {
public:
    explicit Nesting(int& depth) : m_depth(++depth) {}
    // Runs on a throw out of Service as well; a count left above 0 would keep ServicePeer from
    // ever stopping the network.
    ~Nesting() { --m_depth; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

private:
    int& m_depth;
};
} // namespace

// The assignment gives up the previous game, which is destroyed here unless something else still
// holds it; its destructor then stops its peer.
std::shared_ptr<NetGame> NetGame::Create(IGameListener& listener, NetSettings settings) {
    *s_instance = std::shared_ptr<NetGame>(new NetGame(listener, std::move(settings)));
    return *s_instance;
}

NetGame* NetGame::Instance() {
    return s_instance.Peek() ? s_instance->get() : nullptr;
}

NetGame::NetGame(IGameListener& listener, NetSettings settings)
    : m_listener(listener), m_settings(std::move(settings)) {
    // From here on m_state is never null, which State() and the input methods rely on.
    SetCurrState(Disconnected::Create(*this));
}

NetGame::~NetGame() {
    // Whoever else holds the peer must not be able to call this listener through it.
    OnApplicationQuit();
}

bool NetGame::Init(std::shared_ptr<Peer> peer) {
    m_peer = std::move(peer);
    // Comes before Connect, so that a status can find a state that takes it; Disconnected takes
    // none.
    SetCurrState(WaitingForConnect::Create(*this));
    Log::Info("Connect to game server: {}", LastServer());
    return m_peer->Connect(LastServer(), kPort, NetSettings::ConnectionKey(), NetSettings::kReconnectDelayMs);
}

void NetGame::OnUpdate() {
    if (!m_peer)
        return;
    // A callback may create the next game and so drop the instance's pointer to this one, while
    // m_state is still read after the servicing.
    const auto keepAlive = shared_from_this();
    ServicePeer();
    m_state->OnUpdate();
}

void NetGame::EnterToWorld(int parachuteId, int hatId) {
    const Handle<Rc> rc = Rc::Instance();
    // Without a lobby the request still goes out, with account id 0.
    Client::EnterToWorld::SendRequest(*this, rc ? rc->AccountId() : 0, rc ? rc->Token() : "", parachuteId, hatId);
}

void NetGame::Disconnect() {
    const auto keepAlive = shared_from_this();
    CloseConnection("Disconnect");
    // Lets the transport report the end now instead of at the next OnUpdate.
    ServicePeer();
}

void NetGame::SetDisconnected(StatusCode statusCode) {
    const auto keepAlive = shared_from_this();
    CloseConnection("Disconnected");
    // The state is Disconnected by now, so a listener that asks for it here sees the game as
    // ended.
    m_listener.OnDisconnect(*this, statusCode);
    ServicePeer();
}

void NetGame::OnApplicationQuit() {
    // A game may be destroyed before Init has given it a peer.
    if (m_peer)
        m_peer->Stop();
}

void NetGame::SetConnected() {
    // Comes before OnConnect, so that the listener can send requests from that callback:
    // activating the state registers the operations.
    SetCurrState(Connected::Create(*this));
    m_listener.OnConnect(*this);
    m_listener.LogDebug(*this, "Logining...");
}

void NetGame::CloseConnection(const std::string& logLine) {
    m_listener.LogDebug(*this, logLine);
    if (m_peer)
        m_peer->Disconnect();
    SetCurrState(Disconnected::Create(*this));
}

void NetGame::ServicePeer() {
    if (!m_peer)
        return;
    {
        // The inner block ends the nesting before the test below. Example: OnUpdate makes the
        // depth 1, a disconnection reported there services again at 2 and falls back to 1, so that
        // inner call leaves the network alone; the outer one reaches 0 and stops it, after its own
        // Service has returned.
        const Nesting nesting(m_servicing);
        m_peer->Service();
    }
    // An ended game is never connected again, so its network thread and socket go now, once what the transport
    // had to report about the end has been delivered. The peer itself stays, and refuses every request; the offline
    // one still delivers what it holds on later servicings.
    if (m_servicing == 0 && State() == GameState::Disconnected)
        m_peer->StopNetwork();
}

bool NetGame::RequestOperation(Common::EType eType, std::shared_ptr<Common::IOperationHandler> handler,
                               Network::ClientOperationsManager::FinishCallback finishCallback, bool bReliable) {
    if (!m_peer)
        return false;
    if (OpManager().RequestOperation(eType, std::move(handler), std::move(finishCallback), bReliable))
        return true;
    m_listener.LogDebug(*this, "Invalid operation request! " + ToString(eType));
    return false;
}

void NetGame::SetCurrState(std::shared_ptr<IGameState> state) {
    if (m_state)
        m_state->OnDeactivate();
    // May release the old state while one of its methods is still running, as when
    // WaitingForConnect connects the game; the input methods below hold it until they return.
    m_state = std::move(state);
    m_state->OnActivate();
}

Network::ClientOperationsManager& NetGame::OpManager() const {
    if (!m_peer)
        throw Failure("The game has no peer");
    return m_peer->OpManager();
}

int NetGame::PingTime() const {
    return m_peer ? m_peer->Ping() : kNoPing;
}

StaticData::Data& NetGame::Db() {
    return StaticDb::Instance();
}

void NetGame::AddItem(const ItemPtr& item) {
    // Goes first: when the id is taken this throws, and the listener never hears of the item.
    m_itemCache.Add(item);
    m_listener.OnItemAdded(*this, item);
}

// Takes the pointer by value, so the item outlives its removal from the cache, even if the caller
// passed the cache's own pointer. An item that is not cached is neither destroyed nor reported.
bool NetGame::RemoveItem(ItemPtr item) {
    if (!m_itemCache.Remove(item->Type(), item->Id()))
        return false;
    item->Destroy();
    m_listener.OnItemRemoved(*this, item);
    return true;
}

World::Scene* NetGame::Scene() const {
    return m_scene.Get();
}

void NetGame::SetActiveScene(World::Scene& scene) {
    m_scene = scene;
}

void NetGame::OnEnterToWorld(int itemId, vec3 position) {
    // Checked first, so that Avatar() never names an item that the cache refused.
    if (TryGetItem(EItemType::Avatar, itemId))
        throw Failure(fmt::format("Avatar {} is in the world already", itemId));

    m_avatar = std::make_shared<Client::Items::MyItem>(itemId, EItemType::Avatar, *this);
    m_avatar->Teleport(position, 0);
    m_avatar->GetProperties();
    m_avatar->SetProperty.Add(this, &NetGame::OnFirstProperties);
    // Comes last, so that a listener told of the new item already finds it as Avatar(), placed at
    // its position.
    AddItem(m_avatar);
}

void NetGame::OnFirstProperties(Item& avatar) {
    // Makes this a one-time step: later property sets must not spawn the player again.
    avatar.SetProperty.Remove(this);
    m_listener.OnSpawnLocalPlayer(*this, avatar.shared_from_this(), "", avatar.Position());
    if (m_scene)
        m_scene->OnSpawnLocalPlayer(avatar);
}

void NetGame::OnGameEnd(const Events::GameEnd& record) {
    World::Rules::SceneRules* rules = m_scene ? m_scene->RulesImpl() : nullptr;
    // Both are checked before the account takes the record, so a failure here leaves the lobby and
    // the rules alike untouched.
    if (!m_avatar || !rules)
        throw Failure("The match ended before the world was entered and its rules had registered");
    if (const Handle<Rc> rc = Rc::Instance())
        rc->OnGameEnd(record, m_avatar->Id());
    rules->OnGameEnd(record);
}

void NetGame::OnPlaterGameResult(const Events::PlayerGameResult& record) {
    m_listener.OnPlaterGameResult(*this, record);
    if (const Handle<Rc> rc = Rc::Instance())
        rc->OnGameEnd(record.m_addMoney, record.m_addGolds, record.m_addXp);
}

void NetGame::OnPlayerDamageInfo(const Events::Sv2Cl_DamageInfo& record) {
    // A negative id stands for no caster and skips the lookup: -1 gives null at once, while 12
    // gives null only if no avatar 12 is cached.
    const ItemPtr caster = record.casterItemId >= 0 ? TryGetItem(EItemType::Avatar, record.casterItemId) : nullptr;
    m_listener.OnPlayerDamageInfo(caster, StaticData::EChunks(record.chunkId), record.damage);
}

// Each of the three holds on to the state, which may be replaced while it runs.

void NetGame::OnEvent(const Network::EventData& eventData) {
    if (const auto state = m_state; !state->OnEventReceive(eventData))
        LogUnexpected("event", "EVENT:EventData");
}

void NetGame::OnOperationResponse(const Network::OperationResponse& response) {
    if (const auto state = m_state; !state->OnOperationResponse(response))
        LogUnexpected("OperationResponse", "OP:OperationResponse");
}

void NetGame::OnStatusChanged(StatusCode statusCode) {
    if (const auto state = m_state; !state->OnStatusChanged(statusCode))
        LogUnexpected("StatusChanged", "STATUS:" + ToString(statusCode));
}

void NetGame::LogUnexpected(std::string_view input, std::string_view detail) {
    m_listener.LogError(*this, fmt::format("Unexpected {}! State:{} {}", input, EnumName(State()), detail));
}

} // namespace qv::MMO::Client
