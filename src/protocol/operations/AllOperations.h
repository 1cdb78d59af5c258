/*
 * Keeps the list of operation names as an X-macro and turns it into code at compile time.
 * QV_ALL_OPERATIONS applies the macro it is given once per name, and ForEachOperation uses that to
 * call a visitor with each operation class. A listed name must be a class in the operations
 * namespace, and the encoder instantiation also needs it to nest Request and Response.
 */
#pragma once

#include "protocol/operations/BackendOperations.h"
#include "protocol/operations/GameOperations.h"
#include "protocol/operations/LobbyOperations.h"
#include "protocol/operations/SocialOperations.h"

/// Every operation. Listing one here compiles its encoders and puts it under test.
// clang-format off
#define QV_ALL_OPERATIONS(X) \
    X(Login) X(EnterToWorld) X(ExitWorld) X(Move) X(LookToPoint) X(TryAttack) X(CreateExplosion) X(GetProperties) \
    X(TryPickUp) X(GameRequest) X(Sv2Rc_GameResult) X(TryBuyVehicle) X(Cl2Rc_TryChangeName) \
    X(Sv2Rc_BalansingStateChange) X(Cl2Sv_BuyGolds) X(Cmd2Rc_ExecCommand) X(Sv2Rc_GameEnd) X(Cl2Rc_ChatState) \
    X(Cl2Rc_ChatMessage) X(Cl2Rc_ChatBan) X(Cl2Rc_FindFriend) X(Cl2Rc_GetUserInfo) X(Cl2Rc_TryAddFriend) \
    X(Cl2Rc_AddFriendSuccess) X(Cl2Rc_TryAddToGroup) X(Cl2Rc_AddToGroupSuccess) X(Cl2Rc_GroupAction) \
    X(Cl2Rc_TryStartUpgrade) X(Cl2Rc_TryEndUpgrade) X(Cl2Sv_AiRequest) X(Cl2Rc_GetReward) X(Cl2Rc_GetTopInfo) \
    X(Cl2Sv_EquipWeapon) X(Cl2Sv_ChangeWeaponState) X(Cl2Sv_TryChangeVehicle) X(Cl2Sv_TrySpawn) \
    X(Cl2Sv_SendEmojiMessage) X(Cl2Rc_TrySaveLoadAcc) X(Cl2Rc_GetGameServersList) X(Cl2Rc_UpdateGameServersInfo) \
    X(Cl2Rc_CreateCustomGame) X(Cl2Rc_GetOpenGameRooms) X(Cl2Rc_JoinToCustomGame) X(Cl2Rc_TryCreateClan) \
    X(Cl2Rc_GetTopClans) X(Cl2Rc_GetClanInfo) X(Cl2Rc_KickFromClan) X(Cl2Rc_ServerQuestionResult) \
    X(Cl2Rc_InviteToClan) X(Cl2Rc_TryBuyWeapon) X(Cl2Sv_Jump) X(Cl2Sv_ChangeActiveWeapon) X(Sv2Rc_PlayerGameResult) \
    X(Cl2Sv_SendGameRulesEvent) X(Cl2Rc_TryBuyCustomItem) X(Cl2Rc_DeleteFriend) X(Cl2Sv_DropWeapon) \
    X(Cl2Rc_ConsumeWeapon) X(Cl2Rc_GetBundles)
// clang-format on

namespace qv::MMO::Common::Operations {

/// Calls `visit.template operator()<Op>()` for every operation class.
template <class Visitor>
void ForEachOperation(Visitor visit) {
// The word template is needed because the visitor's type is itself a template parameter; without
// it the < would parse as less-than.
#define QV_VISIT(Name) visit.template operator()<Name>();
    // The calls run in list order, which is also the ascending order of the EType codes. They
    // share one copy of the visitor, so state it keeps by value is not seen by the caller.
    QV_ALL_OPERATIONS(QV_VISIT)
#undef QV_VISIT
}

} // namespace qv::MMO::Common::Operations
