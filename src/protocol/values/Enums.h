/*
 * Fixes the numbers that stand for states, kinds and commands in exchanged data. Where no value is
 * written, the position sets it, so inserting or reordering enumerators changes what existing
 * numbers mean.
 */
#pragma once

#include "platform/core/EnumName.h"
#include "protocol/values/ItemVocabulary.h"

#include <cstdint>

// Enumerations and constants shared with the servers. Most travel as plain numbers in a byte or int member.
namespace qv::MMO::Common {

namespace Constants {
constexpr int MAX_WEAPONS_COUNT = 8;
}

enum class EItemType : uint8_t { Avatar, Bullet, Weapon };
enum class EItemStates : int32_t { Idle, Death, Hide };
enum class EWeaponState : int32_t { IDLE, FIRE, RELOAD };

enum class EPlatfomType : int32_t { MOBILE, VK, FB, STEAM };
// Failures are negative, so the underlying type has to stay signed.
enum class ELoginType : int32_t { eFAULED = -1, ePROTOCOL_ERROR = -2, eNORMAL = 0, eADMIN = 777 };
std::string ToString(ELoginType value);
enum class EAccountType : int32_t { eNORMAL = 0, eADMIN = 777, eCHAT_MODERATOR = 999 };
// Numbered apart from EPlatfomType: VK is 2 here and 1 there, so a cast between them picks the
// wrong entry.
enum class EAccSynchType : int32_t { NONE, GOOGLE_PLAY, VK, FB, STEAM };
enum class EUpgradeType : uint8_t { eTOWER, eCANNON, eARMOR, eTRACK, eENGINE };
enum class ERewardType : int32_t { eGAME_RESULT, eGAME_RESULT_ADS };
enum class EBalansingState : int32_t { eOPEN, eCLOSE, eINVALID_WORLD };

enum class EChatMessageType : uint8_t { eGLOBAL, ePRIVATE };
enum class EChatSatet : uint8_t { ENTER, LEAVE };
enum class EGroupAction : uint8_t { eEXIT, eREADY, eNOT_READY, eSTART_LOBBY };
// Not interchangeable with EGroupAction: eREADY is 4 here and 1 there.
enum class EGroupStateCommand : uint8_t {
    eCREATE_GROUP,
    eDELETE_GROUP,
    eADD_MEMBER,
    eREMOVE_MEMBER,
    eREADY,
    eNOT_READY,
    eSTART_LOBBY
};

} // namespace qv::MMO::Common
