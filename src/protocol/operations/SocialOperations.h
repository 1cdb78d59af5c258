/*
 * Pairs a request record with a response record for each social operation and ties both to one
 * EType code. The serving handler receives the request decoded and fills a response that starts
 * from the defaults given here. The asking side decodes that response only when the return code is
 * Ok; otherwise its handler keeps the one it was built with. Client and server rely on the same
 * QV_MEMBERS lists, so a changed list has to reach both together.
 */
#pragma once

#include "platform/core/DateTime.h"
#include "protocol/operations/Operation.h"
#include "protocol/values/Enums.h"

// What the client asks of the lobby about chat, friends, its group, clans and the top lists.
// The order of the members is their order on the wire.
namespace qv::MMO::Common::Operations {

struct Cl2Rc_ChatState : Operation<EType::Cl2Rc_ChatState> {
    struct Request : Record<Request> {
        int32_t m_iChatChannelId = 0;
        // Sent as a plain byte, so decoding does not check that the value belongs to the enum.
        uint8_t m_state = 0;      ///< EChatSatet
        int32_t m_iMessageId = 0; ///< The last message that the client holds.
        QV_MEMBERS(m_iChatChannelId, m_state, m_iMessageId)
    };
    // Without members, the outcome of the operation travels in the return code of the packet
    // alone.
    struct Response : Record<Response> {};
};

struct Cl2Rc_ChatMessage : Operation<EType::Cl2Rc_ChatMessage> {
    struct Request : Record<Request> {
        uint8_t m_type = 0; ///< EChatMessageType
        int32_t m_iChannelId = 0;
        OptionalText m_message;
        int32_t m_iMessageId = 0;
        QV_MEMBERS(m_type, m_iChannelId, m_message, m_iMessageId)
    };
    struct Response : Record<Response> {};
};

struct Cl2Rc_ChatBan : Operation<EType::Cl2Rc_ChatBan> {
    struct Request : Record<Request> {
        int32_t m_iChannelId = 0;
        OptionalText m_userName;
        OptionalText m_message;
        int32_t m_iHours = 0;
        int32_t m_iAccId = 0;
        // The last two are both int32_t, so swapping them at one end would still decode: 24 hours
        // for account 7 would arrive as 7 hours for account 24.
        QV_MEMBERS(m_iChannelId, m_userName, m_message, m_iHours, m_iAccId)
    };
    struct Response : Record<Response> {};
};

struct Cl2Rc_FindFriend : Operation<EType::Cl2Rc_FindFriend> {
    struct Request : Record<Request> {
        OptionalText m_name;
        QV_MEMBERS(m_name)
    };
    struct Response : Record<Response> {
        // The dictionary as a whole can be absent, which differs from an empty one, and so can the
        // text under a key. Test both before use.
        std::optional<Dictionary<int32_t, OptionalText>> m_arNames;
        QV_MEMBERS(m_arNames)
    };
};

struct Cl2Rc_GetUserInfo : Operation<EType::Cl2Rc_GetUserInfo> {
    struct Request : Record<Request> {
        int32_t m_accId = 0;
        QV_MEMBERS(m_accId)
    };
    struct Response : Record<Response> {
        int32_t m_id = 0;
        OptionalText m_name;
        int32_t m_xp = 0;
        bool m_online = false;
        int32_t m_onlineDateH = 0;
        QV_MEMBERS(m_id, m_name, m_xp, m_online, m_onlineDateH)
    };
};

struct Cl2Rc_TryAddFriend : Operation<EType::Cl2Rc_TryAddFriend> {
    struct Request : Record<Request> {
        int32_t m_id = 0;
        QV_MEMBERS(m_id)
    };
    struct Response : Record<Response> {};
};

/// Accepts a friend request.
struct Cl2Rc_AddFriendSuccess : Operation<EType::Cl2Rc_AddFriendSuccess> {
    struct Request : Record<Request> {
        // Same layout as the request of Cl2Rc_TryAddFriend; only the EType code tells the two
        // apart.
        int32_t m_id = 0;
        QV_MEMBERS(m_id)
    };
    struct Response : Record<Response> {};
};

struct Cl2Rc_TryAddToGroup : Operation<EType::Cl2Rc_TryAddToGroup> {
    struct Request : Record<Request> {
        int32_t m_id = 0;
        QV_MEMBERS(m_id)
    };
    struct Response : Record<Response> {};
};

/// Accepts an invitation to a group.
struct Cl2Rc_AddToGroupSuccess : Operation<EType::Cl2Rc_AddToGroupSuccess> {
    struct Request : Record<Request> {
        int32_t m_id = 0;
        QV_MEMBERS(m_id)
    };
    struct Response : Record<Response> {};
};

struct Cl2Rc_GroupAction : Operation<EType::Cl2Rc_GroupAction> {
    struct Request : Record<Request> {
        // The request names no group or player, so the server has to work these out from the peer
        // that asked.
        uint8_t m_action = 0; ///< EGroupAction
        QV_MEMBERS(m_action)
    };
    struct Response : Record<Response> {};
};

struct Cl2Rc_GetTopInfo : Operation<EType::Cl2Rc_GetTopInfo> {
    // Carries no arguments, so the m_my values of the response depend on which peer sent it.
    struct Request : Record<Request> {};
    struct Response : Record<Response> {
        bool m_success = false;
        OptionalText m_topName1;
        OptionalText m_topName2;
        OptionalText m_topName3;
        OptionalText m_topName4;
        OptionalText m_topName5;
        OptionalText m_myPlusOneName;
        OptionalText m_myMinusOneName;
        int32_t m_topXp1 = 0;
        int32_t m_topXp2 = 0;
        int32_t m_topXp3 = 0;
        int32_t m_topXp4 = 0;
        int32_t m_topXp5 = 0;
        int32_t m_myPlusOneXp = 0;
        int32_t m_myMinusOneXp = 0;
        int32_t m_myPos = 0;
        int32_t m_myXp = 0;
        // The names come first and the scores after them, so entry 2 is split between m_topName2,
        // third in this list, and m_topXp2, tenth.
        QV_MEMBERS(m_success, m_topName1, m_topName2, m_topName3, m_topName4, m_topName5, m_myPlusOneName,
                   m_myMinusOneName, m_topXp1, m_topXp2, m_topXp3, m_topXp4, m_topXp5, m_myPlusOneXp, m_myMinusOneXp,
                   m_myPos, m_myXp)
    };
};

struct Cl2Rc_TryCreateClan : Operation<EType::Cl2Rc_TryCreateClan> {
    // The numbers cross the wire in m_retCode, from OK as 0 to USER_NOT_VIP as 6. Inserting a
    // member in the middle shifts the ones after it and breaks peers built with the old list.
    enum class ErrCode : uint8_t {
        OK,
        UNKNOWN_ERR,
        INVALID_NAME,
        INVALID_SHORT_NAME,
        DUBLICATE_NAME,
        DUBLICATE_SHORT_NAME,
        USER_NOT_VIP
    };

    struct Request : Record<Request> {
        OptionalText m_name;
        OptionalText m_shortName;
        QV_MEMBERS(m_name, m_shortName)
    };
    struct Response : Record<Response> {
        // A refusal reaches the client through this field only if the handler still returns
        // SUCCESS, since other results send no record. It starts at 0, which is OK, so each
        // refusal has to set it.
        uint8_t m_retCode = 0; ///< ErrCode
        int32_t m_clanId = 0;
        QV_MEMBERS(m_retCode, m_clanId)
    };
};

struct Cl2Rc_GetTopClans : Operation<EType::Cl2Rc_GetTopClans> {
    struct CashItem {
        int32_t m_id = 0;
        OptionalText m_name;
        int32_t m_members = 0;
        int32_t m_score = 0;
        QV_MEMBERS(m_id, m_name, m_members, m_score)
    };

    struct Request : Record<Request> {};
    struct Response : Record<Response> {
        // The list and each of its elements can be absent separately: a list of size 3 may hold
        // two clans and one empty slot.
        std::optional<std::vector<std::optional<CashItem>>> m_clans;
        QV_MEMBERS(m_clans)
    };
};

struct Cl2Rc_GetClanInfo : Operation<EType::Cl2Rc_GetClanInfo> {
    struct MemberInfo {
        int32_t m_id = 0;
        OptionalText m_name;
        DateTime m_onlineUtf;
        QV_MEMBERS(m_id, m_name, m_onlineUtf)
    };

    struct Request : Record<Request> {
        int32_t m_clanId = 0;
        QV_MEMBERS(m_clanId)
    };
    struct Response : Record<Response> {
        OptionalText m_name;
        OptionalText m_shortName;
        OptionalText m_clanInfo;
        int32_t m_score = 0;
        int32_t m_leaderId = 0;
        int32_t m_clanChatChannelId = 0;
        std::optional<std::vector<std::optional<MemberInfo>>> m_members;
        bool m_vipClan = false;
        QV_MEMBERS(m_name, m_shortName, m_clanInfo, m_score, m_leaderId, m_clanChatChannelId, m_members, m_vipClan)
    };
};

struct Cl2Rc_KickFromClan : Operation<EType::Cl2Rc_KickFromClan> {
    struct Request : Record<Request> {
        int32_t m_playerId = 0;
        int32_t m_clanId = 0;
        QV_MEMBERS(m_playerId, m_clanId)
    };
    struct Response : Record<Response> {};
};

struct Cl2Rc_InviteToClan : Operation<EType::Cl2Rc_InviteToClan> {
    struct Request : Record<Request> {
        // Unlike Cl2Rc_KickFromClan this sends no clan id, so the clan has to follow from the
        // asking peer.
        int32_t m_playerId = 0;
        QV_MEMBERS(m_playerId)
    };
    struct Response : Record<Response> {};
};

struct Cl2Rc_DeleteFriend : Operation<EType::Cl2Rc_DeleteFriend> {
    struct Request : Record<Request> {
        int32_t m_friendId = 0;
        QV_MEMBERS(m_friendId)
    };
    struct Response : Record<Response> {
        // Starts as false, so a response that the handler never filled does not report a deletion,
        // even when the return code is Ok.
        bool m_success = false;
        int32_t m_friendId = 0;
        QV_MEMBERS(m_success, m_friendId)
    };
};

} // namespace qv::MMO::Common::Operations
