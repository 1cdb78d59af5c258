#pragma once

#include "netclient/ClientOperation.h"
#include "netclient/game/NetGame.h"
#include "platform/core/Color.h"
#include "protocol/operations/GameOperations.h"

// What the client asks of a game server. Requests are accepted only while the game is connected; a refused one is
// logged, and its completion never runs. All but LookToPoint go reliable and in order.
namespace qv::MMO::Client {

template <class Shared>
using GameOperation = ClientOperation<Shared, NetGame>;

/// The answer fills the game's WorldData and creates the local avatar.
struct EnterToWorld : GameOperation<Common::Operations::EnterToWorld> {
    static HandlerPtr SendRequest(NetGame& game, int accountId, std::string token, int parachuteId, int hatId,
                                  Completion done = {});
};

struct Move : GameOperation<Common::Operations::Move> {
    /// `movePower` is in -1..1.
    static HandlerPtr SendRequest(NetGame& game, float movePower, float rotation, vec3 position, Completion done = {});
};

/// Sequenced: a late one is dropped.
struct LookToPoint : GameOperation<Common::Operations::LookToPoint> {
    static HandlerPtr SendRequest(NetGame& game, const Item& item, vec3 target, Completion done = {});
};

/// A refused attack completes as FAULED.
struct TryAttack : GameOperation<Common::Operations::TryAttack> {
    /// A ray weapon gives its hit point as `direction`.
    static HandlerPtr SendRequest(NetGame& game, const Item& item, int weaponId, int slotId, vec3 start, vec3 direction,
                                  int targetItemId, int chunkId, Completion done = {});
};

struct CreateExplosion : GameOperation<Common::Operations::CreateExplosion> {
    static HandlerPtr SendRequest(NetGame& game, const Item& item, vec3 point, int bulletItemId, int targetItemId,
                                  int weaponId, Completion done = {});
};

/// The properties themselves arrive as an event.
struct GetProperties : GameOperation<Common::Operations::GetProperties> {
    static HandlerPtr SendRequest(NetGame& game, const Item& item, Completion done = {});
};

/// A refused pick-up completes as FAULED.
struct TryPickUp : GameOperation<Common::Operations::TryPickUp> {
    static HandlerPtr SendRequest(NetGame& game, const Item& picker, const Item& picked, int slotId,
                                  Completion done = {});
};

struct Cl2Sv_AiRequest : GameOperation<Common::Operations::Cl2Sv_AiRequest> {
    static HandlerPtr SendRequest(NetGame& game, int itemId, EAiReqType type, vec3 from, vec3 target,
                                  Completion done = {});
};

struct Cl2Sv_EquipWeapon : GameOperation<Common::Operations::Cl2Sv_EquipWeapon> {
    static HandlerPtr SendRequest(NetGame& game, int weaponId, int slotId, Completion done = {});
};

struct Cl2Sv_ChangeWeaponState : GameOperation<Common::Operations::Cl2Sv_ChangeWeaponState> {
    static HandlerPtr SendRequest(NetGame& game, int weaponId, int slotId, EWeaponState state, Completion done = {});
};

struct Cl2Sv_TryChangeVehicle : GameOperation<Common::Operations::Cl2Sv_TryChangeVehicle> {
    static HandlerPtr SendRequest(NetGame& game, int vehicleId, Color primary, Color secondary, Completion done = {});
};

struct Cl2Sv_TrySpawn : GameOperation<Common::Operations::Cl2Sv_TrySpawn> {
    static HandlerPtr SendRequest(NetGame& game, Completion done = {});
};

struct Cl2Sv_SendEmojiMessage : GameOperation<Common::Operations::Cl2Sv_SendEmojiMessage> {
    static HandlerPtr SendRequest(NetGame& game, std::string emoji, Completion done = {});
};

struct Cl2Sv_Jump : GameOperation<Common::Operations::Cl2Sv_Jump> {
    static HandlerPtr SendRequest(NetGame& game, Completion done = {});
};

struct Cl2Sv_ChangeActiveWeapon : GameOperation<Common::Operations::Cl2Sv_ChangeActiveWeapon> {
    static HandlerPtr SendRequest(NetGame& game, int weaponId, Completion done = {});
};

struct Cl2Sv_SendGameRulesEvent : GameOperation<Common::Operations::Cl2Sv_SendGameRulesEvent> {
    static HandlerPtr SendRequest(NetGame& game, int eventId, Dictionary<std::string, OptionalText> parameters,
                                  Completion done = {});
};

struct Cl2Sv_DropWeapon : GameOperation<Common::Operations::Cl2Sv_DropWeapon> {
    static HandlerPtr SendRequest(NetGame& game, int weaponId, int slotId, Completion done = {});
};

} // namespace qv::MMO::Client
