/*
 * Answers the operations of a game played without a network. The constructor registers one
 * LocalOperation for each operation the mode offers, and InvokeOp hands a request to the matching
 * one, whose Handler picks the Answer overload by its record types. An Answer fills the response
 * in place and queues events on the peer, which delivers them later, after the response. The peer
 * also keeps the placed weapons: EnterToWorld stores them there, and TryPickUp looks them up by
 * item id.
 */
#include "netclient/local/LocalServer.h"

#include "netclient/items/AvatarItem.h"
#include "netclient/local/PeerLocalServer.h"
#include "netclient/world/MatchObjects.h"
#include "protocol/operations/GameOperations.h"
#include "protocol/operations/LobbyOperations.h"
#include "protocol/operations/OperationHandler.h"
#include "protocol/values/ItemVocabulary.h"
#include "staticdb/BonusDb.h"

namespace qv::MMO::Client {

namespace Operations = Common::Operations;
using Common::EOpRet;
using Common::ItemCustomProperties;

namespace {

constexpr int kAvatarId = 0;
constexpr auto kAvatarType = uint8_t(EItemType::Avatar);
constexpr int kNoRevision = -1;
constexpr int kFirstWeaponId = 14;
constexpr float kWorldExtent = 100000;
constexpr float kTileSize = 20;

ItemCustomProperties AvatarProperties() {
    namespace P = MMO::Common::AvatarPropertiesName;
    // clang-format off
    return ItemCustomProperties(Hashtable{
        {P::VehicleId, 0}, {P::ParId, -1}, {P::HatId, -1},
        {P::Hp, 400}, {P::HpMax, 400},
        {P::MoveSpeed, 10}, {P::MoveSpeedMax, 100},
        {P::DamageMult, 1000}, {P::DamageMultMax, 1000},
        {P::Damage, 1000}, {P::DamageMax, 1000},
        {P::AttackCd, 10000}, {P::AttackCdMax, 10000},
        {P::ArmH, 0}, {P::ArmHMax, 0},
        {P::ArmB, 0}, {P::ArmBMax, 0}});
    // clang-format on
}

void GiveWeapon(PeerLocalServer& peer, int revision, int slot, int weaponId) {
    const ItemCustomProperties change(Hashtable{{Items::AvatarItem::SlotKey(slot), weaponId}});
    peer.SendEvent2Client(Events::ItemPropertiesChanged(kAvatarId, kAvatarType, revision, change));
    // The local player's view learns of a weapon through this event alone.
    peer.SendEvent2Client(
        Events::ItemChangeWeaponInSlot(kAvatarId, uint8_t(slot), weaponId, Weapon::BaseWeapon::kFullMagazine, 0));
}

void PlaceWeapon(PeerLocalServer& peer, Server::World::Objects::BonusGenerator& generator) {
    generator.GenRandomBonus();
    // Nothing is placed when the position has no entry, such as a bonusId still at -1 after a
    // failed draw, or when the entry's weapon id reads as empty.
    const auto* bonus = StaticData::Bonuses::BonusDb::Instance().Find(generator.bonusId);
    const std::optional<int> weaponId = bonus ? bonus->m_recordWeapon->id.Read() : std::nullopt;
    if (!weaponId)
        return;

    Events::ItemReplicationSnapshot snapshot;
    snapshot.m_weaponId = *weaponId;
    const vec3 at = generator.Object().Position();
    const int itemId = PeerLocalServer::NextItemId();
    const Events::ItemSubscribed weapon(itemId, uint8_t(EItemType::Weapon), {at.x, at.y, at.z},
                                        generator.Object().Euler().y, kNoRevision, PeerLocalServer::NextItemId(),
                                        snapshot);
    // Stored as well as announced, since a pick-up request names this item id and TryPickUp reads
    // the weapon id from the stored snapshot.
    peer.AddSvItem(weapon);
    peer.SendEvent2Client(weapon);
}

EOpRet Answer(PeerLocalServer& peer, const Operations::Login::Request&, Operations::Login::Response& account) {
    account.m_strConnectionToken = peer.Token();
    account.m_iGolds = peer.Gold();
    account.m_iMoney = peer.Money();
    account.m_strUserName = "Vo";
    account.m_clanId = -1;
    account.m_vehicles.emplace()[0].emplace();
    account.m_friends.emplace();
    account.m_friendsStates.emplace();
    return EOpRet::SUCCESS;
}

EOpRet Answer(PeerLocalServer& peer, const Operations::EnterToWorld::Request&,
              Operations::EnterToWorld::Response& world) {
    world.m_itemId = kAvatarId;
    world.m_strWorldName = "local";
    // The corners lie at (100000, -100000, 100000) for the top left and (-100000, 100000, -100000)
    // for the bottom right, so the world spans 200000 units around the origin on each axis.
    world.m_fBottomRightX = world.m_fBottomRightZ = world.m_fTopLeftY = -kWorldExtent;
    world.m_fTopLeftX = world.m_fTopLeftZ = world.m_fBottomRightY = kWorldExtent;
    world.m_fTileDimensionsX = world.m_fTileDimensionsY = world.m_fTileDimensionsZ = kTileSize;

    // Sent before the other events, as the properties and the first weapon that follow address
    // item 0.
    peer.SendEvent2Client(
        Events::ItemSubscribed(kAvatarId, kAvatarType, {}, 0, kNoRevision, 1, Events::ItemReplicationSnapshot()));
    peer.SendEvent2Client(Events::ItemProperties(kAvatarId, kAvatarType, 0, AvatarProperties()));
    for (auto* generator : SceneObject::FindComponents<Server::World::Objects::BonusGenerator>())
        PlaceWeapon(peer, *generator);
    // Runs after the level is filled: on a fresh counter, two placed weapons take 10000 to 10003,
    // two numbers each, and this revision is 10004.
    GiveWeapon(peer, PeerLocalServer::NextItemId(), 0, kFirstWeaponId);
    return EOpRet::SUCCESS;
}

/// The weapon stays in the level.
EOpRet Answer(PeerLocalServer& peer, const Operations::TryPickUp::Request& request,
              Operations::TryPickUp::Response& response) {
    const int revision = PeerLocalServer::NextItemId();
    // An id that was never placed makes at() throw, before the slot is even looked at.
    const Events::ItemSubscribed& weapon = peer.Items().at(request.m_weaponItemId);
    // A slot past the last one refuses the pick-up through this flag alone; the operation itself
    // still returns SUCCESS.
    response.m_bSuccess = request.m_weaponSlotId < Items::AvatarItem::kSlotCount;
    if (response.m_bSuccess)
        GiveWeapon(peer, revision, request.m_weaponSlotId, weapon.m_replication.value().m_weaponId);
    return EOpRet::SUCCESS;
}

/// Serves a shared operation with the Answer for its records.
template <class Shared>
class LocalOperation final : public Shared {
public:
    explicit LocalOperation(PeerLocalServer& peer) : m_svPeer(peer) {}

    std::shared_ptr<Common::IOperationHandler> CreateHandler() override { return std::make_shared<Handler>(m_svPeer); }

private:
    using HandlerBase =
        Common::SvBaseOperationHandler<typename Shared::Request, typename Shared::Response, PeerLocalServer>;

    struct Handler final : HandlerBase {
        using HandlerBase::HandlerBase;
        // Overload resolution on the two record types selects the Answer. A new overload has to
        // stand above this template, because argument-dependent lookup does not search the unnamed
        // namespace.
        EOpRet OnStart() override { return Answer(this->Peer(), this->Request(), this->Response()); }
    };

    PeerLocalServer& m_svPeer;
};

} // namespace

// The peer is still being constructed here, with its queues and money not yet initialized, so its
// reference may be stored but not used.
LocalServer::LocalServer(PeerLocalServer& peer, bool bToRc) {
    if (bToRc) {
        m_opManager.Register(std::make_shared<LocalOperation<Operations::Login>>(peer));
    } else {
        m_opManager.Register(std::make_shared<LocalOperation<Operations::EnterToWorld>>(peer));
        m_opManager.Register(std::make_shared<LocalOperation<Operations::TryPickUp>>(peer));
    }
}

std::optional<Bytes> LocalServer::InvokeOp(const Network::OperationRequest& request, Common::ReturnCode& returnCode) {
    return m_opManager.OnOperationRequested(request.OperationCode(), request.Parameters(), 0, returnCode);
}

} // namespace qv::MMO::Client
