#pragma once

#include "protocol/events/BackendEvents.h"
#include "protocol/events/GameEvents.h"
#include "protocol/events/LobbyEvents.h"

/// Every event record. Listing one here compiles its encoders, makes it decodable by code and puts it under test.
// clang-format off
#define QV_ALL_EVENTS(X) \
    X(NewObjectInVisibleArea) X(ItemDestroyed) X(ItemSubscribed) X(ItemUnsubscribed) X(WorldExited) X(ItemMoved) \
    X(ItemLookToPoint) X(ItemChangeState) X(ItemTeleport) X(ItemProperties) X(ItemPropertiesChanged) \
    X(SceneObjectReplication) X(SceneObjectEvent) X(CreateInteractor) X(DestroyInteractor) X(Rc2Sv_AddPlayer) \
    X(Rc2Cl_JoinGame) X(GameEnd) X(Rc2Sv_CreateWorld) X(Rc2Cl_StartSale) X(Rc2Cmd_Message) X(Rc2Cl_ChatMessage) \
    X(Rc2Cl_AddFriendRequest) X(Rc2Cl_ChangeFriendState) X(Rc2Cl_ChangeGroupState) X(Rc2Cl_GroupRequest) \
    X(Rc2Cl_ChangeItemUpgrade) X(Rc2Cl_HaveReward) X(Sv2Cl_ShowEmoji) X(Rc2Cl_UpdateStaticDb) X(Rc2Cl_QuestionTask) \
    X(Rc2Cl_UpdateClanInfo) X(ItemSynchPos) X(ItemJump) X(PlayerGameResult) X(ItemChangeWeaponInSlot) \
    X(ItemWeaponChangeState) X(Sv2Cl_DamageInfo)
// clang-format on

namespace qv::MMO::Common::Events {

/// Calls `visit.template operator()<Record>()` for every event record.
template <class Visitor>
void ForEachEvent(Visitor visit) {
#define QV_VISIT(Name) visit.template operator()<Name>();
    QV_ALL_EVENTS(QV_VISIT)
#undef QV_VISIT
}

} // namespace qv::MMO::Common::Events
