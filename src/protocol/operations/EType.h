/*
 * Numbers the operations and gives their names as text. The number identifies an operation to
 * IOperationsManager, both when it is registered and when a request or response arrives, so two
 * operations under one manager cannot share a code. Each value is written out, so the gaps stay in
 * place and adding an entry does not shift the others.
 */
#pragma once

#include "platform/core/EnumName.h"

#include <cstdint>

namespace qv::MMO::Common::Operations {

/// The operation code; 12, 37 and 60 are reserved. A prefix gives the direction: Cl client, Rc lobby, Sv game server,
/// Cmd command tool.
enum class EType : uint8_t {
    // Codes 0 to 9 and 11 have no direction prefix. Their direction follows from the header that
    // declares the class: Login and GameRequest go to the lobby, EnterToWorld and Move to a game
    // server.
    Login = 0,
    EnterToWorld = 1,
    ExitWorld = 2,
    Move = 3,
    LookToPoint = 4,
    TryAttack = 5,
    CreateExplosion = 6,
    GetProperties = 7,
    TryPickUp = 8,
    GameRequest = 9,
    Sv2Rc_GameResult = 10,
    TryBuyVehicle = 11,
    Cl2Rc_TryChangeName = 13,
    Sv2Rc_BalansingStateChange = 14,
    Cl2Sv_BuyGolds = 15,
    Cmd2Rc_ExecCommand = 16,
    Sv2Rc_GameEnd = 17,
    Cl2Rc_ChatState = 18,
    Cl2Rc_ChatMessage = 19,
    Cl2Rc_ChatBan = 20,
    Cl2Rc_FindFriend = 21,
    Cl2Rc_GetUserInfo = 22,
    Cl2Rc_TryAddFriend = 23,
    Cl2Rc_AddFriendSuccess = 24,
    Cl2Rc_TryAddToGroup = 25,
    Cl2Rc_AddToGroupSuccess = 26,
    Cl2Rc_GroupAction = 27,
    Cl2Rc_TryStartUpgrade = 28,
    Cl2Rc_TryEndUpgrade = 29,
    Cl2Sv_AiRequest = 30,
    Cl2Rc_GetReward = 31,
    Cl2Rc_GetTopInfo = 32,
    Cl2Sv_EquipWeapon = 33,
    Cl2Sv_ChangeWeaponState = 34,
    Cl2Sv_TryChangeVehicle = 35,
    Cl2Sv_TrySpawn = 36,
    Cl2Sv_SendEmojiMessage = 38,
    Cl2Rc_TrySaveLoadAcc = 39,
    Cl2Rc_GetGameServersList = 40,
    Cl2Rc_UpdateGameServersInfo = 41,
    Cl2Rc_CreateCustomGame = 42,
    Cl2Rc_GetOpenGameRooms = 43,
    Cl2Rc_JoinToCustomGame = 44,
    Cl2Rc_TryCreateClan = 45,
    Cl2Rc_GetTopClans = 46,
    Cl2Rc_GetClanInfo = 47,
    Cl2Rc_KickFromClan = 48,
    Cl2Rc_ServerQuestionResult = 49,
    Cl2Rc_InviteToClan = 50,
    Cl2Rc_TryBuyWeapon = 51,
    Cl2Sv_Jump = 52,
    Cl2Sv_ChangeActiveWeapon = 53,
    Sv2Rc_PlayerGameResult = 54,
    Cl2Sv_SendGameRulesEvent = 55,
    Cl2Rc_TryBuyCustomItem = 56,
    Cl2Rc_DeleteFriend = 57,
    Cl2Sv_DropWeapon = 58,
    Cl2Rc_ConsumeWeapon = 59,
    Cl2Rc_GetBundles = 61,
};

// Gives the enumerator's own spelling, so renaming an entry also changes this text.
inline std::string ToString(EType value) {
    return EnumName(value);
}

} // namespace qv::MMO::Common::Operations
