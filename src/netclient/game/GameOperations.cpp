/*
 * Builds the requests that the client sends to the game server. Each SendRequest copies its
 * arguments into a record and hands it to Send, or to SendSequenced for the aiming point, and
 * returns the handler. What an answer means depends on the effect passed along: with none, any
 * answer that has a record counts as success; kFailWhenRefused also looks at the server's verdict;
 * OnWorldEntered stores the world first. The completion runs after that effect and gets its
 * result.
 */
#include "netclient/game/GameOperations.h"

#include <tuple>

namespace qv::MMO::Client {

namespace {

/// For records that hold a vector as three fields.
std::tuple<float, float, float> Components(vec3 v) {
    return {v.x, v.y, v.z};
}

// Fills in the item that the request is about; the caller adds the rest. The type is narrowed to
// one byte.
template <class Request>
Request About(const Item& item) {
    Request request;
    request.m_itemId = item.Id();
    request.m_itemType = uint8_t(item.Type());
    return request;
}

template <class Request>
Request ForSlot(int weaponId, int slotId) {
    Request request;
    request.m_weaponId = weaponId;
    // The cast follows the field's own type, so one helper serves records whose slot fields differ
    // in width. A slot number too large for the field would be cut without notice.
    request.m_slotId = static_cast<decltype(request.m_slotId)>(slotId);
    return request;
}

// Fits any response that has m_bSuccess. Without it a refusal would reach the completion as
// SUCCESS, since the server did answer. It captures nothing, which is what lets it convert to the
// plain function pointer that Send takes.
constexpr auto kFailWhenRefused = [](NetGame&, const auto&, const auto& response) {
    return response.m_bSuccess ? EOpRet::SUCCESS : EOpRet::FAULED;
};

EOpRet OnWorldEntered(NetGame& game, const EnterToWorld::Request&, const EnterToWorld::Response& world) {
    // Checked before the game is touched, so a bad position leaves the old world data in place.
    const vec3 position = Finite(vec3(world.m_fPositionX, world.m_fPositionY, world.m_fPositionZ));
    // The world data is written before OnEnterToWorld, so code run from there already sees the new
    // world's bounds.
    game.WorldData() = {
        .Name = world.m_strWorldName.value_or(""),
        .TopLeftCorner = {world.m_fTopLeftX, world.m_fTopLeftY, world.m_fTopLeftZ},
        .BottomRightCorner = {world.m_fBottomRightX, world.m_fBottomRightY, world.m_fBottomRightZ},
        .TileDimensions = {world.m_fTileDimensionsX, world.m_fTileDimensionsY, world.m_fTileDimensionsZ}};
    game.OnEnterToWorld(world.m_itemId, position);
    return EOpRet::SUCCESS;
}

} // namespace

auto EnterToWorld::SendRequest(NetGame& game, int accountId, std::string token, int parachuteId, int hatId,
                               Completion done) -> HandlerPtr {
    Request request;
    request.m_iAccountId = accountId;
    request.m_strToken = std::move(token);
    request.m_parachuteId = parachuteId;
    request.m_hatId = hatId;
    return Send(game, std::move(request), std::move(done), OnWorldEntered);
}

auto Move::SendRequest(NetGame& game, float movePower, float rotation, vec3 position, Completion done) -> HandlerPtr {
    Request request;
    // The power goes through a setter instead of straight into a field, unlike the other values.
    // No item is named here.
    request.SetMovePower(movePower);
    request.m_rotation = rotation;
    request.m_pos = ToVec3(position);
    return Send(game, std::move(request), std::move(done));
}

auto LookToPoint::SendRequest(NetGame& game, const Item& item, vec3 target, Completion done) -> HandlerPtr {
    auto request = About<Request>(item);
    std::tie(request.m_fTargetPosX, request.m_fTargetPosY, request.m_fTargetPosZ) = Components(target);
    // The one request here that may be lost or dropped as late, so a caller must not count on its
    // completion running.
    return SendSequenced(game, std::move(request), std::move(done));
}

auto TryAttack::SendRequest(NetGame& game, const Item& item, int weaponId, int slotId, vec3 start, vec3 direction,
                            int targetItemId, int chunkId, Completion done) -> HandlerPtr {
    auto request = About<Request>(item);
    std::tie(request.m_fSpawnPosX, request.m_fSpawnPosY, request.m_fSpawnPosZ) = Components(start);
    std::tie(request.m_fSpawnDirX, request.m_fSpawnDirY, request.m_fSpawnDirZ) = Components(direction);
    // Ids are cut to 16 bits and the chunk to 8: weapon 70000 would be sent as 4464, and a chunk
    // of -1 as 255.
    request.m_iWeaponId = uint16_t(weaponId);
    request.m_iSlotId = uint16_t(slotId);
    request.m_itemTargetId = targetItemId;
    request.m_chunkId = uint8_t(chunkId);
    return Send(game, std::move(request), std::move(done), kFailWhenRefused);
}

// Two items besides the sender's are named by bare id, and the three ids are all plain ints, so
// swapped arguments would compile.
auto CreateExplosion::SendRequest(NetGame& game, const Item& item, vec3 point, int bulletItemId, int targetItemId,
                                  int weaponId, Completion done) -> HandlerPtr {
    Request request;
    request.m_itemId = item.Id();
    request.m_bulletItemId = bulletItemId;
    request.m_targetItemId = targetItemId;
    request.m_weaponDbId = weaponId;
    std::tie(request.m_fPosX, request.m_fPosY, request.m_fPosZ) = Components(point);
    return Send(game, std::move(request), std::move(done));
}

auto GetProperties::SendRequest(NetGame& game, const Item& item, Completion done) -> HandlerPtr {
    auto request = About<Request>(item);
    // Sends the revision held at the time of the call, which tells the server how current the
    // client's copy is.
    request.m_revision = item.PropertyRevision();
    return Send(game, std::move(request), std::move(done));
}

auto TryPickUp::SendRequest(NetGame& game, const Item& picker, const Item& picked, int slotId, Completion done)
    -> HandlerPtr {
    // The request is about the picker; the weapon lying on the ground adds only its id. A refused
    // pick-up ends as FAULED.
    auto request = About<Request>(picker);
    request.m_weaponItemId = picked.Id();
    request.m_weaponSlotId = uint16_t(slotId);
    return Send(game, std::move(request), std::move(done), kFailWhenRefused);
}

auto Cl2Sv_AiRequest::SendRequest(NetGame& game, int itemId, EAiReqType type, vec3 from, vec3 target, Completion done)
    -> HandlerPtr {
    Request request;
    request.m_itemId = itemId;
    request.m_type = uint8_t(type);
    // The unprefixed fields hold the target and the prefixed ones the origin, the reverse of the
    // parameter order.
    std::tie(request.m_x, request.m_y, request.m_z) = Components(target);
    std::tie(request.m_fromX, request.m_fromY, request.m_fromZ) = Components(from);
    return Send(game, std::move(request), std::move(done));
}

auto Cl2Sv_EquipWeapon::SendRequest(NetGame& game, int weaponId, int slotId, Completion done) -> HandlerPtr {
    return Send(game, ForSlot<Request>(weaponId, slotId), std::move(done));
}

auto Cl2Sv_ChangeWeaponState::SendRequest(NetGame& game, int weaponId, int slotId, EWeaponState state, Completion done)
    -> HandlerPtr {
    auto request = ForSlot<Request>(weaponId, slotId);
    request.m_state = uint8_t(state);
    return Send(game, std::move(request), std::move(done));
}

auto Cl2Sv_TryChangeVehicle::SendRequest(NetGame& game, int vehicleId, Color primary, Color secondary, Completion done)
    -> HandlerPtr {
    Request request;
    request.m_vehicleId = vehicleId;
    // The colour fields start out empty, so each is constructed in place from its four channels,
    // and both are always sent.
    request.m_primaryColor.emplace(primary.r, primary.g, primary.b, primary.a);
    request.m_secondaryColor.emplace(secondary.r, secondary.g, secondary.b, secondary.a);
    return Send(game, std::move(request), std::move(done));
}

auto Cl2Sv_TrySpawn::SendRequest(NetGame& game, Completion done) -> HandlerPtr {
    // The request has no fields to fill, so the operation code alone says what is wanted. Success
    // means that an answer came, not that a spawn was granted.
    return Send(game, {}, std::move(done));
}

auto Cl2Sv_SendEmojiMessage::SendRequest(NetGame& game, std::string emoji, Completion done) -> HandlerPtr {
    Request request;
    request.m_emoji = std::move(emoji);
    return Send(game, std::move(request), std::move(done));
}

auto Cl2Sv_Jump::SendRequest(NetGame& game, Completion done) -> HandlerPtr {
    return Send(game, {}, std::move(done));
}

auto Cl2Sv_ChangeActiveWeapon::SendRequest(NetGame& game, int weaponId, Completion done) -> HandlerPtr {
    Request request;
    request.m_weaponId = weaponId;
    return Send(game, std::move(request), std::move(done));
}

// The parameters are taken by value and moved into the record, so a caller that moves its
// dictionary in avoids a copy. A value may be absent while its key is present.
auto Cl2Sv_SendGameRulesEvent::SendRequest(NetGame& game, int eventId, Dictionary<std::string, OptionalText> parameters,
                                           Completion done) -> HandlerPtr {
    Request request;
    request.m_eventId = eventId;
    request.m_params = std::move(parameters);
    return Send(game, std::move(request), std::move(done));
}

// Fills the same two fields as equipping does; the operation's code is what tells them apart.
auto Cl2Sv_DropWeapon::SendRequest(NetGame& game, int weaponId, int slotId, Completion done) -> HandlerPtr {
    return Send(game, ForSlot<Request>(weaponId, slotId), std::move(done));
}

} // namespace qv::MMO::Client
