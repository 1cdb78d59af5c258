/*
 * Defines the records for items, scene objects, interactors and match results, as plain data with
 * constructors. A sender fills a record through its constructor or members; a receiver gets a
 * default-constructed one whose members are read in the order of QV_MEMBERS. Event supplies the
 * code and ClearFor, which assigns a default-constructed record, so the initial values here also
 * decide what a reused record is reset to. Adding, reordering or retyping a member changes the
 * wire layout, so sender and receiver have to change together.
 */
#pragma once

#include "protocol/events/EventDataReader.h"
#include "protocol/values/Enums.h"
#include "protocol/values/ItemCustomProperties.h"

#include <array>

// What a game server tells the client.
// The order of the members is their order on the wire; their initial values are what a short payload leaves.
namespace qv::MMO::Common::Events {

// Unlike the other event records here it has no value constructor, so a sender sets the members
// one by one. Brace initialisation of the members is not available either, because the base has
// virtual functions.
struct NewObjectInVisibleArea : Event<NewObjectInVisibleArea, EDataType::NewObjectInVisibleArea> {
    int32_t m_iGuid = 0;
    int32_t m_iDbId = 0;
    float m_fPositionX = 0;
    float m_fPositionY = 0;
    float m_fPositionZ = 0;
    float m_fRotation = 0;
    QV_MEMBERS(m_iGuid, m_iDbId, m_fPositionX, m_fPositionY, m_fPositionZ, m_fRotation)
};

struct ItemDestroyed : Event<ItemDestroyed, EDataType::ItemDestroyed> {
    ItemDestroyed() = default;
    ItemDestroyed(int32_t itemId, uint8_t itemType) : m_itemId(itemId), m_itemType(itemType) {}

    // Starts at -1, so an id missing from a short payload does not come out as item 0.
    int32_t m_itemId = -1;
    // A raw byte, so its type does not limit it to the values EItemType lists; check it before
    // relying on the cast.
    uint8_t m_itemType = 0; ///< EItemType
    QV_MEMBERS(m_itemId, m_itemType)
};

/// What a bullet or a lying weapon starts with.
struct ItemReplicationSnapshot {
    uint8_t m_state = 0;
    int32_t m_id = 0; ///< A bullet's row.
    int32_t m_casterId = 0;
    int32_t m_weaponId = 0;
    int32_t m_slotId = 0;
    // The initial value 0 does not mean "none", so a sender without a target has to store a
    // negative number.
    int32_t m_targetId = 0; ///< Negative for none.
    // Absent unless set, so test it before taking a direction from it.
    std::optional<Vec3> m_forward;
    // The struct has no Event base and no code of its own; it lists its members because
    // ItemSubscribed carries it as a nested value.
    QV_MEMBERS(m_state, m_id, m_casterId, m_weaponId, m_slotId, m_targetId, m_forward)
};

/// An item came into the area of interest.
struct ItemSubscribed : Event<ItemSubscribed, EDataType::ItemSubscribed> {
    ItemSubscribed() = default;
    // The position arrives as one array but is stored as three floats: {1, 2, 3} gives m_positionX
    // 1, m_positionY 2 and m_positionZ 3.
    ItemSubscribed(int32_t itemId, uint8_t itemType, const std::array<float, 3>& position, float rotation,
                   int32_t propertiesRevision, int32_t avatarsItemId,
                   std::optional<ItemReplicationSnapshot> replication)
        : m_itemId(itemId),
          m_itemType(itemType),
          m_positionX(position[0]),
          m_positionY(position[1]),
          m_positionZ(position[2]),
          m_rotation(rotation),
          m_propertiesRevision(propertiesRevision),
          m_avatarsItemId(avatarsItemId),
          m_replication(replication) {}

    // Starts at 0, not at the -1 of ItemDestroyed and ItemMoved, so testing for -1 does not reveal
    // a missing id in this record.
    int32_t m_itemId = 0;
    uint8_t m_itemType = 0; ///< EItemType
    float m_positionX = 0;
    float m_positionY = 0;
    float m_positionZ = 0;
    float m_rotation = 0;
    int32_t m_propertiesRevision = 0;
    int32_t m_avatarsItemId = 0; ///< The avatar that owns the item.
    // Empty when the sender passes no snapshot or the payload ends early; the receiver has to
    // handle an item without one.
    std::optional<ItemReplicationSnapshot> m_replication;
    QV_MEMBERS(m_itemId, m_itemType, m_positionX, m_positionY, m_positionZ, m_rotation, m_propertiesRevision,
               m_avatarsItemId, m_replication)
};

struct ItemUnsubscribed : Event<ItemUnsubscribed, EDataType::ItemUnsubscribed> {
    ItemUnsubscribed() = default;
    // The area id comes before the item id, and both are int32_t, so a swapped call compiles and
    // names the wrong item.
    ItemUnsubscribed(int32_t interestAreaId, int32_t itemId, uint8_t itemType)
        : m_interestAreaId(interestAreaId), m_itemId(itemId), m_itemType(itemType) {}

    int32_t m_interestAreaId = 0;
    int32_t m_itemId = 0;
    uint8_t m_itemType = 0; ///< EItemType
    QV_MEMBERS(m_interestAreaId, m_itemId, m_itemType)
};

struct WorldExited : Event<WorldExited, EDataType::WorldExited> {
    WorldExited() = default;
    // Explicit, so that a bare text does not silently turn into an event.
    explicit WorldExited(OptionalText worldName) : m_strWorldName(std::move(worldName)) {}

    OptionalText m_strWorldName = "";
    QV_MEMBERS(m_strWorldName)
};

struct ItemMoved : Event<ItemMoved, EDataType::ItemMoved> {
    ItemMoved() = default;
    // Takes the velocity unpacked and packs it here. Passing a value that is already packed would
    // pack it twice, while code that assigns m_requestVel directly has to pack it first. The
    // rotation stays a full float.
    ItemMoved(int32_t itemId, uint8_t itemType, float requestVel, float rotation, std::optional<Vec3> position)
        : m_itemId(itemId),
          m_itemType(itemType),
          m_requestVel(Mathv::Flt::PackSByte(requestVel)),
          m_rotation(rotation),
          m_position(position) {}

    int32_t m_itemId = -1;
    uint8_t m_itemType = 0;  ///< EItemType
    // One signed byte holds at most 256 different values, so the velocity is approximate; unpack
    // it before using it as a speed.
    int8_t m_requestVel = 0; ///< Packed by Flt.
    float m_rotation = 0;
    // Starts with a value, so a short payload yields a default Vec3. An empty optional means that
    // the sender explicitly gave no position.
    std::optional<Vec3> m_position = Vec3();
    QV_MEMBERS(m_itemId, m_itemType, m_requestVel, m_rotation, m_position)
};

struct ItemLookToPoint : Event<ItemLookToPoint, EDataType::ItemLookToPoint> {
    ItemLookToPoint() = default;
    ItemLookToPoint(int32_t itemId, uint8_t itemType, float targetX, float targetY, float targetZ)
        : m_itemId(itemId), m_itemType(itemType), m_fTargetX(targetX), m_fTargetY(targetY), m_fTargetZ(targetZ) {}

    int32_t m_itemId = -1;
    uint8_t m_itemType = 0; ///< EItemType
    // The target is three separate floats, so it cannot be marked absent as the position in
    // ItemMoved can; a missing coordinate reads as 0.
    float m_fTargetX = 0;
    float m_fTargetY = 0;
    float m_fTargetZ = 0;
    QV_MEMBERS(m_itemId, m_itemType, m_fTargetX, m_fTargetY, m_fTargetZ)
};

struct ItemChangeState : Event<ItemChangeState, EDataType::ItemChangeState> {
    ItemChangeState() = default;
    // The new state comes before the old one. A change from 2 to 5 is built with newState 5 and
    // oldState 2; the reverse order compiles and reports the opposite change.
    ItemChangeState(int32_t itemId, uint8_t itemType, int32_t newState, int32_t oldState)
        : m_itemId(itemId), m_itemType(itemType), m_iNewState(newState), m_iOldState(oldState) {}

    int32_t m_itemId = 0;
    uint8_t m_itemType = 0;  ///< EItemType
    int32_t m_iNewState = 0; ///< EItemStates
    int32_t m_iOldState = 0;
    QV_MEMBERS(m_itemId, m_itemType, m_iNewState, m_iOldState)
};

struct ItemTeleport : Event<ItemTeleport, EDataType::ItemTeleport> {
    ItemTeleport() = default;
    // Takes the same leading arguments as ItemLookToPoint plus a rotation, so the item's facing is
    // set together with its place.
    ItemTeleport(int32_t itemId, uint8_t itemType, float targetX, float targetY, float targetZ, float rotation)
        : m_itemId(itemId),
          m_itemType(itemType),
          m_fTargetX(targetX),
          m_fTargetY(targetY),
          m_fTargetZ(targetZ),
          m_fRotation(rotation) {}

    int32_t m_itemId = -1;
    uint8_t m_itemType = 0; ///< EItemType
    float m_fTargetX = 0;
    float m_fTargetY = 0;
    float m_fTargetZ = 0;
    float m_fRotation = 0;
    QV_MEMBERS(m_itemId, m_itemType, m_fTargetX, m_fTargetY, m_fTargetZ, m_fRotation)
};

/// An item's whole property set.
struct ItemProperties : Event<ItemProperties, EDataType::ItemProperties> {
    ItemProperties() = default;
    ItemProperties(int32_t itemId, uint8_t itemType, int32_t revisionId, std::optional<ItemCustomProperties> properties)
        : m_itemId(itemId), m_itemType(itemType), m_revisionId(revisionId), m_properties(std::move(properties)) {}

    int32_t m_itemId = -1;
    uint8_t m_itemType = 0; ///< EItemType
    int32_t m_revisionId = 0;
    // Starts as a default-constructed set rather than an empty optional; a sender can still pass
    // no set, so test it before use.
    std::optional<ItemCustomProperties> m_properties = ItemCustomProperties();
    QV_MEMBERS(m_itemId, m_itemType, m_revisionId, m_properties)
};

/// Only the properties that changed.
struct ItemPropertiesChanged : Event<ItemPropertiesChanged, EDataType::ItemPropertiesChanged> {
    ItemPropertiesChanged() = default;
    ItemPropertiesChanged(int32_t itemId, uint8_t itemType, int32_t revisionId,
                          std::optional<ItemCustomProperties> newValues)
        : m_itemId(itemId), m_itemType(itemType), m_revisionId(revisionId), m_newValues(std::move(newValues)) {}

    int32_t m_itemId = -1;
    uint8_t m_itemType = 0; ///< EItemType
    int32_t m_revisionId = 0;
    // The members match those of ItemProperties in type and order, so only the event code tells a
    // receiver whether to replace the item's set or to change part of it.
    std::optional<ItemCustomProperties> m_newValues = ItemCustomProperties();
    QV_MEMBERS(m_itemId, m_itemType, m_revisionId, m_newValues)
};

struct SceneObjectReplication : Event<SceneObjectReplication, EDataType::SceneObjectReplication> {
    SceneObjectReplication() = default;
    // Both property sets have one type, so swapping them compiles and files each under the wrong
    // member.
    SceneObjectReplication(int32_t id, std::optional<ItemCustomProperties> properties,
                           std::optional<ItemCustomProperties> compaund)
        : m_id(id), m_properties(std::move(properties)), m_compaund(std::move(compaund)) {}

    int32_t m_id = 0;
    std::optional<ItemCustomProperties> m_properties = ItemCustomProperties();
    std::optional<ItemCustomProperties> m_compaund = ItemCustomProperties();
    QV_MEMBERS(m_id, m_properties, m_compaund)
};

struct SceneObjectEvent : Event<SceneObjectEvent, EDataType::SceneObjectEvent> {
    SceneObjectEvent() = default;
    SceneObjectEvent(int32_t id, int32_t eventId, std::optional<ItemCustomProperties> params)
        : m_id(id), m_eventId(eventId), m_params(std::move(params)) {}

    int32_t m_id = 0;
    // Data within the payload, unrelated to the event code: EventDataId() returns 12 for this
    // record whatever m_eventId holds.
    int32_t m_eventId = 0;
    std::optional<ItemCustomProperties> m_params = ItemCustomProperties();
    QV_MEMBERS(m_id, m_eventId, m_params)
};

struct CreateInteractor : Event<CreateInteractor, EDataType::CreateInteractor> {
    CreateInteractor() = default;
    CreateInteractor(int32_t interactorId, int32_t instanceId, std::optional<std::vector<int32_t>> objects)
        : m_interactorId(interactorId), m_instanceId(instanceId), m_objects(std::move(objects)) {}

    int32_t m_interactorId = 0;
    // DestroyInteractor names an interactor by this id alone, so a receiver has to remember it,
    // not just m_interactorId.
    int32_t m_instanceId = 0;
    // Starts as an empty list, while a sender may also pass no list at all; a loop over it needs
    // that check first.
    std::optional<std::vector<int32_t>> m_objects = std::vector<int32_t>(); ///< The avatars it is attached to.
    QV_MEMBERS(m_interactorId, m_instanceId, m_objects)
};

struct DestroyInteractor : Event<DestroyInteractor, EDataType::DestroyInteractor> {
    DestroyInteractor() = default;
    // Takes the instance id, not the interactor id. Being explicit, it keeps a plain integer from
    // converting to an event.
    explicit DestroyInteractor(int32_t instanceId) : m_instanceId(instanceId) {}

    int32_t m_instanceId = 0;
    QV_MEMBERS(m_instanceId)
};

/// The first four tables are keyed by avatar item id, the last by clan id.
struct GameEnd : Event<GameEnd, EDataType::GameEnd> {
    GameEnd() = default;
    // Five tables of one type in a row: a swapped pair, such as kills and death, compiles
    // unnoticed.
    GameEnd(int32_t winnerTeamId, std::optional<Dictionary<int32_t, int32_t>> addGolds,
            std::optional<Dictionary<int32_t, int32_t>> kills, std::optional<Dictionary<int32_t, int32_t>> death,
            std::optional<Dictionary<int32_t, int32_t>> xp, std::optional<Dictionary<int32_t, int32_t>> clan2RespectAdd)
        : m_iWinnerTeamId(winnerTeamId),
          m_arAddGolds(std::move(addGolds)),
          m_arKills(std::move(kills)),
          m_arDeath(std::move(death)),
          m_arXp(std::move(xp)),
          m_clan2RespectAdd(std::move(clan2RespectAdd)) {}

    int32_t m_iWinnerTeamId = 0;
    // This table and the four below start absent, unlike the property sets in the records above,
    // so test each before a lookup. Nothing here forces them to hold the same keys, so an avatar
    // found in one may be missing from another.
    std::optional<Dictionary<int32_t, int32_t>> m_arAddGolds;
    std::optional<Dictionary<int32_t, int32_t>> m_arKills;
    std::optional<Dictionary<int32_t, int32_t>> m_arDeath;
    std::optional<Dictionary<int32_t, int32_t>> m_arXp;
    std::optional<Dictionary<int32_t, int32_t>> m_clan2RespectAdd;
    QV_MEMBERS(m_iWinnerTeamId, m_arAddGolds, m_arKills, m_arDeath, m_arXp, m_clan2RespectAdd)
};

struct Sv2Cl_ShowEmoji : Event<Sv2Cl_ShowEmoji, EDataType::Sv2Cl_ShowEmoji> {
    Sv2Cl_ShowEmoji() = default;
    // The item is named by id alone, without the type byte that ItemMoved or ItemJump carries.
    Sv2Cl_ShowEmoji(int32_t itemId, OptionalText emoji) : m_itemId(itemId), m_emoji(std::move(emoji)) {}

    int32_t m_itemId = 0;
    OptionalText m_emoji = "";
    QV_MEMBERS(m_itemId, m_emoji)
};

// Holds four floats and no item id, so the receiver has to know from elsewhere which item they
// concern.
struct ItemSynchPos : Event<ItemSynchPos, EDataType::ItemSynchPos> {
    ItemSynchPos() = default;
    ItemSynchPos(float x, float y, float z, float r) : m_x(x), m_y(y), m_z(z), m_r(r) {}

    float m_x = 0;
    float m_y = 0;
    float m_z = 0;
    float m_r = 0;
    QV_MEMBERS(m_x, m_y, m_z, m_r)
};

struct ItemJump : Event<ItemJump, EDataType::ItemJump> {
    ItemJump() = default;
    // The members have the same types and order as in ItemDestroyed; the event code alone tells a
    // jump from a removal.
    ItemJump(int32_t itemId, uint8_t itemType) : m_itemId(itemId), m_itemType(itemType) {}

    int32_t m_itemId = -1;
    uint8_t m_itemType = 0; ///< EItemType
    QV_MEMBERS(m_itemId, m_itemType)
};

struct PlayerGameResult : Event<PlayerGameResult, EDataType::PlayerGameResult> {
    PlayerGameResult() = default;
    // Single figures where GameEnd has tables, and no account or item id, so the record does not
    // say whose result it is. The five int32_t arguments have to keep this order.
    PlayerGameResult(int32_t kills, int32_t addGolds, int32_t addMoney, int32_t addXp, int32_t place)
        : m_kills(kills), m_addGolds(addGolds), m_addMoney(addMoney), m_addXp(addXp), m_place(place) {}

    int32_t m_kills = 0;
    int32_t m_addGolds = 0;
    int32_t m_addMoney = 0;
    int32_t m_addXp = 0;
    int32_t m_place = 0;
    QV_MEMBERS(m_kills, m_addGolds, m_addMoney, m_addXp, m_place)
};

struct ItemChangeWeaponInSlot : Event<ItemChangeWeaponInSlot, EDataType::ItemChangeWeaponInSlot> {
    ItemChangeWeaponInSlot() = default;
    // The bullet counts are 16 bits wide, at most 32767. A larger int passed in parentheses is
    // narrowed without an error: 40000 arrives as -25536.
    ItemChangeWeaponInSlot(int32_t itemId, uint8_t slot, int32_t weaponId, int16_t bulletsArmed, int16_t bulletsStorage)
        : m_itemId(itemId),
          m_slot(slot),
          m_weaponId(weaponId),
          m_bulletsArmed(bulletsArmed),
          m_bulletsStorage(bulletsStorage) {}

    int32_t m_itemId = 0;
    uint8_t m_slot = 0;
    int32_t m_weaponId = 0;
    int16_t m_bulletsArmed = 0;
    int16_t m_bulletsStorage = 0;
    QV_MEMBERS(m_itemId, m_slot, m_weaponId, m_bulletsArmed, m_bulletsStorage)
};

struct ItemWeaponChangeState : Event<ItemWeaponChangeState, EDataType::ItemWeaponChangeState> {
    ItemWeaponChangeState() = default;
    // The weapon is identified by item and slot, not by a weapon id, so the receiver needs to know
    // what the slot holds.
    ItemWeaponChangeState(int32_t itemId, uint8_t slot, uint8_t state)
        : m_itemId(itemId), m_slot(slot), m_state(state) {}

    int32_t m_itemId = 0;
    uint8_t m_slot = 0;
    uint8_t m_state = 0; ///< EWeaponState
    QV_MEMBERS(m_itemId, m_slot, m_state)
};

struct Sv2Cl_DamageInfo : Event<Sv2Cl_DamageInfo, EDataType::Sv2Cl_DamageInfo> {
    Sv2Cl_DamageInfo() = default;
    // Names the caster but carries no id for the item that was hit.
    Sv2Cl_DamageInfo(int32_t newCasterItemId, uint8_t newChunkId, int32_t newDamage)
        : casterItemId(newCasterItemId), chunkId(newChunkId), damage(newDamage) {}

    int32_t casterItemId = 0;
    uint8_t chunkId = 0;
    int32_t damage = 0;
    // The members have no m_ prefix in this record, and the list has to use their names exactly as
    // declared.
    QV_MEMBERS(casterItemId, chunkId, damage)
};

} // namespace qv::MMO::Common::Events
