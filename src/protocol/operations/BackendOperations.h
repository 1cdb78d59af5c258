/*
 * Declares the operations that report match results and state to the lobby or run a text command
 * there. Each class binds its code through Operation<EType::...> and nests the two records that
 * handlers and managers exchange. The four game server requests carry m_gameToken, while the
 * command request is plain text and has the only response with fields.
 */
#pragma once

#include "protocol/operations/Operation.h"
#include "protocol/values/Enums.h"

// What game servers and the command tool ask of the lobby. The client sends none of these.
// The order of the members is their order on the wire.
namespace qv::MMO::Common::Operations {

struct Sv2Rc_GameResult : Operation<EType::Sv2Rc_GameResult> {
    struct Request : Record<Request> {
        // An absent dictionary differs from an empty one, so test the optional before looking up a
        // key.
        std::optional<Dictionary<int32_t, int32_t>> m_arAddGolds;
        std::optional<Dictionary<int32_t, int32_t>> m_arAddXp;
        OptionalText m_gameToken;
        std::optional<Dictionary<int32_t, int32_t>> m_respects;
        QV_MEMBERS(m_arAddGolds, m_arAddXp, m_gameToken, m_respects)
    };
    // With no fields here, the outcome is told only by the ReturnCode that accompanies the
    // response.
    struct Response : Record<Response> {};
};

struct Sv2Rc_BalansingStateChange : Operation<EType::Sv2Rc_BalansingStateChange> {
    struct Request : Record<Request> {
        // A raw byte can hold a number outside EBalansingState, so check it before casting.
        uint8_t m_newState = 0; ///< EBalansingState
        OptionalText m_gameToken;
        QV_MEMBERS(m_newState, m_gameToken)
    };
    struct Response : Record<Response> {};
};

struct Cmd2Rc_ExecCommand : Operation<EType::Cmd2Rc_ExecCommand> {
    struct Request : Record<Request> {
        OptionalText m_command;
        QV_MEMBERS(m_command)
    };
    struct Response : Record<Response> {
        bool m_bIsCorrect = false;
        OptionalText m_text;
        QV_MEMBERS(m_bIsCorrect, m_text)
    };
};

struct Sv2Rc_GameEnd : Operation<EType::Sv2Rc_GameEnd> {
    struct Request : Record<Request> {
        OptionalText m_gameToken;
        QV_MEMBERS(m_gameToken)
    };
    struct Response : Record<Response> {};
};

// Reports one account per request, where Sv2Rc_GameResult gathers many entries into dictionaries.
struct Sv2Rc_PlayerGameResult : Operation<EType::Sv2Rc_PlayerGameResult> {
    struct Request : Record<Request> {
        OptionalText m_gameToken;
        int32_t m_accountId = 0;
        int32_t m_kills = 0;
        int32_t m_addGolds = 0;
        int32_t m_addMoney = 0;
        int32_t m_addXp = 0;
        int32_t m_place = 0;
        QV_MEMBERS(m_gameToken, m_accountId, m_kills, m_addGolds, m_addMoney, m_addXp, m_place)
    };
    struct Response : Record<Response> {};
};

} // namespace qv::MMO::Common::Operations
