#pragma once

#include "protocol/values/NamedEnum.h"

// Enumerations and constants shared with the servers. Most travel as plain numbers in a byte or int member.
namespace qv::MMO::Common {

namespace Constants {
constexpr int MAX_WEAPONS_COUNT = 8;
}

/// The standard properties of an item. Of the last three only the presence counts.
namespace ItemPropertiesName {
constexpr const char* Name = "name";
constexpr const char* Xp = "xp";
constexpr const char* Ai = "ai";         ///< A bot controlled by the client.
constexpr const char* ServerAi = "svai"; ///< A bot controlled by the server.
constexpr const char* StaticPos = "statpos";
} // namespace ItemPropertiesName

QV_NAMED_ENUM(EItemType, uint8_t, Avatar, Bullet, Weapon);
QV_NAMED_ENUM(EItemStates, int32_t, Idle, Death, Hide);
QV_NAMED_ENUM(EWeaponState, int32_t, IDLE, FIRE, RELOAD);

QV_NAMED_ENUM(EPlatfomType, int32_t, MOBILE, VK, FB, STEAM);
QV_NAMED_ENUM(ELoginType, int32_t, eFAULED = -1, ePROTOCOL_ERROR = -2, eNORMAL = 0, eADMIN = 777);
QV_NAMED_ENUM(EAccountType, int32_t, eNORMAL = 0, eADMIN = 777, eCHAT_MODERATOR = 999);
QV_NAMED_ENUM(EAccSynchType, int32_t, NONE, GOOGLE_PLAY, VK, FB, STEAM);
QV_NAMED_ENUM(EUpgradeType, uint8_t, eTOWER, eCANNON, eARMOR, eTRACK, eENGINE);
QV_NAMED_ENUM(ERewardType, int32_t, eGAME_RESULT, eGAME_RESULT_ADS);
QV_NAMED_ENUM(EBalansingState, int32_t, eOPEN, eCLOSE, eINVALID_WORLD);

QV_NAMED_ENUM(EChatMessageType, uint8_t, eGLOBAL, ePRIVATE);
QV_NAMED_ENUM(EChatSatet, uint8_t, ENTER, LEAVE);
QV_NAMED_ENUM(EGroupAction, uint8_t, eEXIT, eREADY, eNOT_READY, eSTART_LOBBY);
QV_NAMED_ENUM(EGroupStateCommand, uint8_t, eCREATE_GROUP, eDELETE_GROUP, eADD_MEMBER, eREMOVE_MEMBER, eREADY,
              eNOT_READY, eSTART_LOBBY);

} // namespace qv::MMO::Common
