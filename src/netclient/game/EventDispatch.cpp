// What each event of the game server does. An event about an item that the cache does not hold is ignored.
#include "netclient/game/NetGame.h"
#include "netclient/items/ForeignItem.h"
#include "netclient/world/Scene.h"

namespace qv::MMO::Client {

using namespace Events;

namespace {

// The cache is keyed by type and id together, so both must come from the record.
template <class Record>
ItemPtr ItemOf(const NetGame& game, const Record& record) {
    return game.TryGetItem(EItemType(record.m_itemType), record.m_itemId);
}

// For records that carry an id but whose item type is implied: they concern avatars alone.
template <class Record>
ItemPtr AvatarOf(const NetGame& game, const Record& record) {
    return game.TryGetItem(EItemType::Avatar, record.m_itemId);
}

template <class Record>
vec3 TargetOf(const Record& record) {
    return Finite(vec3(record.m_fTargetX, record.m_fTargetY, record.m_fTargetZ));
}

// Unlike an event about an unknown item, a scene event without a scene is an error, so it throws
// instead of being ignored.
World::Scene& SceneOf(const NetGame& game) {
    World::Scene* scene = game.Scene();
    if (!scene)
        throw Failure("A scene event arrived while no level was registered");
    return *scene;
}

// Accepts an empty pointer, so callers can pass a lookup's result directly. The item leaves the
// cache first, because the answer of RemoveItem decides its destroyed mark; the caller's pointer
// keeps it alive meanwhile.
void Remove(NetGame& game, const ItemPtr& item) {
    if (item)
        item->SetIsDestroyed(game.RemoveItem(item));
}

// The type_identity argument only tells the lambda which class to build; the constructor arguments
// are the same for all three. A type value outside the cases falls through the switch and gives
// null, and the subscription is then ignored.
ItemPtr MakeItem(NetGame& game, const ItemSubscribed& record) {
    const auto type = EItemType(record.m_itemType);
    const auto make = [&]<class Kind>(std::type_identity<Kind>) -> ItemPtr {
        // Pooled: a projectile is made every few frames.
        return std::allocate_shared<Kind>(PoolAllocator<Kind>(), record.m_itemId, type, game, record.m_avatarsItemId,
                                          record.m_replication);
    };
    switch (type) {
    case EItemType::Avatar: return make(std::type_identity<Items::ForeignItem>());
    case EItemType::Bullet: return make(std::type_identity<Items::Bullet>());
    case EItemType::Weapon: return make(std::type_identity<Items::Weapon>());
    }
    return nullptr;
}

void Apply(NetGame& game, const ItemSubscribed& record) {
    // Both values are checked before the lookup, so a bad record is stopped before it can create
    // or move an item.
    const vec3 position = Finite(vec3(record.m_positionX, record.m_positionY, record.m_positionZ));
    const float rotation = Finite(record.m_rotation);

    if (const ItemPtr known = ItemOf(game, record)) {
        // The client's own item keeps its local position and properties; a subscription must not
        // pull it back.
        if (known->IsMine())
            return;
        // Properties are asked for only when the revisions differ: holding 4 while the record says
        // 5 sends a request, and holding 5 does not.
        if (record.m_propertiesRevision != known->PropertyRevision())
            known->GetProperties();
        known->Teleport(position, rotation);
    } else if (const ItemPtr item = MakeItem(game, record)) {
        // The item is placed before it is added, so whatever AddItem sets off finds it at its
        // position. The request comes after adding, since property events are dropped for items
        // the cache lacks.
        item->Teleport(position, rotation);
        game.AddItem(item);
        if (item->Type() == EItemType::Avatar)
            item->GetProperties();
    }
}

void Apply(NetGame& game, const ItemDestroyed& record) {
    Remove(game, ItemOf(game, record));
}

// Going out of interest ends the cached item just as destruction does; a later ItemSubscribed
// builds a new one.
void Apply(NetGame& game, const ItemUnsubscribed& record) {
    Remove(game, ItemOf(game, record));
}

void Apply(NetGame& game, const ItemMoved& record) {
    if (const ItemPtr item = ItemOf(game, record)) {
        // The results are dropped on purpose: these calls only check the fields, because Move
        // takes the record whole.
        Finite(ToVector(Present(record.m_position, "position")));
        Finite(record.m_rotation);
        item->Move(record);
    }
}

void Apply(NetGame& game, const ItemLookToPoint& record) {
    if (const ItemPtr item = ItemOf(game, record))
        item->LookTo(TargetOf(record));
}

void Apply(NetGame& game, const ItemChangeState& record) {
    if (const ItemPtr item = ItemOf(game, record))
        item->OnChangeState(EItemStates(record.m_iNewState), EItemStates(record.m_iOldState));
}

void Apply(NetGame& game, const ItemTeleport& record) {
    if (const ItemPtr item = ItemOf(game, record))
        item->Teleport(TargetOf(record), Finite(record.m_fRotation));
}

void Apply(NetGame& game, const ItemProperties& record) {
    if (const ItemPtr item = ItemOf(game, record))
        item->OnSetPropertiesFromSv(Present(record.m_properties, "properties").ToHashtable(), record.m_revisionId);
}

// Carries just the values that changed, where ItemProperties goes through the setter. Both pass on
// the revision, which a later subscription is compared with.
void Apply(NetGame& game, const ItemPropertiesChanged& record) {
    if (const ItemPtr item = ItemOf(game, record))
        item->OnChangePropertiesFromSv(Present(record.m_newValues, "properties").ToHashtable(), record.m_revisionId);
}

void Apply(NetGame& game, const Sv2Cl_ShowEmoji& record) {
    if (const ItemPtr avatar = AvatarOf(game, record))
        avatar->OnShowEmoji.Raise(record.m_emoji.value_or(""));
}

void Apply(NetGame& game, const ItemJump& record) {
    if (const ItemPtr avatar = AvatarOf(game, record))
        avatar->onJump.Raise();
}

void Apply(NetGame& game, const ItemChangeWeaponInSlot& record) {
    if (const ItemPtr avatar = AvatarOf(game, record))
        avatar->ChangeWeaponInSlot(record);
}

void Apply(NetGame& game, const ItemWeaponChangeState& record) {
    if (const ItemPtr avatar = AvatarOf(game, record))
        avatar->ChangeWeaponState(record);
}

void Apply(NetGame& game, const SceneObjectReplication& record) {
    SceneOf(game).OnReplicationEvent(record);
}

void Apply(NetGame& game, const SceneObjectEvent& record) {
    SceneOf(game).OnSceneObjectEvent(record);
}

void Apply(NetGame& game, const CreateInteractor& record) {
    SceneOf(game).OnCreateInteractor(record);
}

void Apply(NetGame& game, const DestroyInteractor& record) {
    SceneOf(game).OnDestroyInteractor(record);
}

void Apply(NetGame& game, const GameEnd& record) {
    game.OnGameEnd(record);
}

void Apply(NetGame& game, const PlayerGameResult& record) {
    game.OnPlaterGameResult(record);
}

void Apply(NetGame& game, const Sv2Cl_DamageInfo& record) {
    game.OnPlayerDamageInfo(record);
}

// Tries the record types in order by recursion. For the code of ItemSubscribed, ItemMoved and
// ItemLookToPoint fail to match and the third call makes the handler. The constexpr test stops the
// recursion at the last type, as an empty list could not be instantiated. The handler keeps a
// reference to the game, which must outlive it.
template <class Record, class... Others>
std::unique_ptr<IEventHandler> HandlerAmong(NetGame& game, EDataType type) {
    if (type == Record::kCode)
        return std::make_unique<EventHandler<Record>>([&game](const Record& record) { Apply(game, record); });
    if constexpr (sizeof...(Others) > 0)
        return HandlerAmong<Others...>(game, type);
    else
        return nullptr;
}

} // namespace

// A new event needs an Apply overload and a place in this list; a code that is not listed gives
// null.
std::unique_ptr<IEventHandler> Connected::Instance(EDataType type) {
    return HandlerAmong<ItemMoved, ItemLookToPoint, ItemSubscribed, ItemDestroyed, ItemUnsubscribed, ItemChangeState,
                        ItemTeleport, ItemProperties, ItemPropertiesChanged, Sv2Cl_ShowEmoji, ItemJump,
                        ItemChangeWeaponInSlot, ItemWeaponChangeState, SceneObjectReplication, SceneObjectEvent,
                        CreateInteractor, DestroyInteractor, GameEnd, PlayerGameResult, Sv2Cl_DamageInfo>(m_game, type);
}

} // namespace qv::MMO::Client
