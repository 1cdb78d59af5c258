/*
 * Numbers each event with the byte that identifies it between sender and receiver. A record passes
 * its code to Event as a template argument; on receipt the byte is cast back to this enum and
 * picks first the handler, then the record class. The values are written out because both ends
 * must agree on them, so a new event takes a new number rather than shifting the others.
 */
#pragma once

#include "platform/core/EnumName.h"

#include <cstdint>

namespace qv::MMO::Common::Events {

/// The event code. 18 and 19 have no record.
enum class EDataType : uint8_t {
    NewObjectInVisibleArea = 0,
    ItemDestroyed = 1,
    ItemSubscribed = 2,
    ItemUnsubscribed = 3,
    WorldExited = 4,
    ItemMoved = 5,
    ItemLookToPoint = 6,
    ItemChangeState = 7,
    ItemTeleport = 8,
    ItemProperties = 9,
    ItemPropertiesChanged = 10,
    SceneObjectReplication = 11,
    SceneObjectEvent = 12,
    CreateInteractor = 13,
    DestroyInteractor = 14,
    Rc2Sv_AddPlayer = 15,
    Rc2Cl_JoinGame = 16,
    GameEnd = 17,
    // ReadData returns null for this code or the next when the database has no handler for it;
    // with a handler, NewRecord throws.
    Cl2Rc_StartRevardedAds = 18,
    Cl2Rc_FinishRevardedAds = 19,
    Rc2Sv_CreateWorld = 20,
    Rc2Cl_StartSale = 21,
    Rc2Cmd_Message = 22,
    Rc2Cl_ChatMessage = 23,
    Rc2Cl_AddFriendRequest = 24,
    Rc2Cl_ChangeFriendState = 25,
    Rc2Cl_ChangeGroupState = 26,
    Rc2Cl_GroupRequest = 27,
    Rc2Cl_ChangeItemUpgrade = 28,
    Rc2Cl_HaveReward = 29,
    Sv2Cl_ShowEmoji = 30,
    Rc2Cl_UpdateStaticDb = 31,
    Rc2Cl_QuestionTask = 32,
    Rc2Cl_UpdateClanInfo = 33,
    ItemSynchPos = 34,
    ItemJump = 35,
    PlayerGameResult = 36,
    ItemChangeWeaponInSlot = 37,
    ItemWeaponChangeState = 38,
    Sv2Cl_DamageInfo = 39,
    // One past the highest code, not an event itself. It has to move up when a code is added.
    COUNT = 40,
};

inline std::string ToString(EDataType value) {
    return EnumName(value);
}

} // namespace qv::MMO::Common::Events
