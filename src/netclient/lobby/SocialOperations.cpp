/*
 * Builds the lobby requests about chat, friends, groups, clans and rankings, and applies those
 * answers that change cached state. Each SendRequest fills a Request and passes it to Send with
 * the caller's completion. Deleting a friend, reading the rankings or clan details, and kicking
 * from a clan also pass a function that writes the answer into Rc. The remaining requests leave Rc
 * alone; friend and group changes that follow from them arrive as events, handled in RcEvents.cpp.
 */
#include "netclient/lobby/SocialOperations.h"

#include "netclient/lobby/Rc.h"
#include "platform/core/Text.h"

namespace qv::MMO::Client {
namespace {

/// In 16-bit units.
constexpr std::size_t kLongestMessage = 250;

// Serves only requests whose account field is called m_id; others, such as Cl2Rc_GetUserInfo with
// its m_accId, fill their own.
template <class Request>
Request ForAccount(int accountId) {
    Request request;
    request.m_id = accountId;
    return request;
}

} // namespace

auto Cl2Rc_ChatState::SendRequest(Rc& rc, int channelId, Common::EChatSatet state, int lastMessageId, Completion done)
    -> HandlerPtr {
    Request request;
    request.m_iChatChannelId = channelId;
    // The state travels as one byte, so the values of EChatSatet have to stay within 0 to 255.
    request.m_state = static_cast<std::uint8_t>(state);
    request.m_iMessageId = lastMessageId;
    return Send(rc, std::move(request), std::move(done));
}

auto Cl2Rc_ChatMessage::SendRequest(Rc& rc, int channelId, Common::EChatMessageType type, std::string_view message,
                                    Completion done) -> HandlerPtr {
    Request request;
    request.m_type = static_cast<std::uint8_t>(type);
    request.m_iChannelId = channelId;
    // The limit counts 16-bit units, not bytes or characters. After 249 Latin letters, an emoji
    // that needs two units would make 251, so it is left out whole and 249 units are sent. The
    // copy gives the request its own text, since the parameter is only a view.
    request.m_message = std::string(text::Prefix16(message, kLongestMessage));
    return Send(rc, std::move(request), std::move(done));
}

auto Cl2Rc_ChatBan::SendRequest(Rc& rc, int channelId, std::string userName, std::string message, int hours,
                                int accountId, Completion done) -> HandlerPtr {
    Request request;
    request.m_iChannelId = channelId;
    request.m_userName = std::move(userName);
    request.m_message = std::move(message);
    request.m_iHours = hours;
    request.m_iAccId = accountId;
    return Send(rc, std::move(request), std::move(done));
}

auto Cl2Rc_FindFriend::SendRequest(Rc& rc, std::string name, Completion done) -> HandlerPtr {
    Request request;
    request.m_name = std::move(name);
    return Send(rc, std::move(request), std::move(done));
}

auto Cl2Rc_GetUserInfo::SendRequest(Rc& rc, int accountId, Completion done) -> HandlerPtr {
    Request request;
    request.m_accId = accountId;
    return Send(rc, std::move(request), std::move(done));
}

auto Cl2Rc_TryAddFriend::SendRequest(Rc& rc, int accountId, Completion done) -> HandlerPtr {
    return Send(rc, ForAccount<Request>(accountId), std::move(done));
}

auto Cl2Rc_AddFriendSuccess::SendRequest(Rc& rc, int accountId, Completion done) -> HandlerPtr {
    return Send(rc, ForAccount<Request>(accountId), std::move(done));
}

auto Cl2Rc_DeleteFriend::SendRequest(Rc& rc, int friendId, Completion done) -> HandlerPtr {
    Request request;
    request.m_friendId = friendId;
    // The lambda uses the Rc it is handed and captures nothing, so it holds no reference while the
    // answer is on its way. It returns SUCCESS even when m_success is false; a refusal shows only
    // in the answer, and the friend then stays listed.
    return Send(rc, std::move(request), std::move(done), [](Rc& rc, const Request&, const Response& answer) {
        if (answer.m_success)
            rc.RemoveFriend(answer.m_friendId);
        return EOpRet::SUCCESS;
    });
}

auto Cl2Rc_TryAddToGroup::SendRequest(Rc& rc, int accountId, Completion done) -> HandlerPtr {
    return Send(rc, ForAccount<Request>(accountId), std::move(done));
}

auto Cl2Rc_AddToGroupSuccess::SendRequest(Rc& rc, int accountId, Completion done) -> HandlerPtr {
    return Send(rc, ForAccount<Request>(accountId), std::move(done));
}

auto Cl2Rc_GroupAction::SendRequest(Rc& rc, Common::EGroupAction action, Completion done) -> HandlerPtr {
    Request request;
    request.m_action = static_cast<std::uint8_t>(action);
    return Send(rc, std::move(request), std::move(done));
}

auto Cl2Rc_GetTopInfo::SendRequest(Rc& rc, Completion done) -> HandlerPtr {
    return Send(rc, {}, std::move(done), [](Rc& rc, const Request&, const Response& answer) {
        // The name is supplied from the account, because Apply takes only the place and the
        // experience of the player's own row from the answer.
        rc.Top5Info().Apply(answer, rc.UserName());
        return EOpRet::SUCCESS;
    });
}

auto Cl2Rc_TryCreateClan::SendRequest(Rc& rc, std::string name, std::string shortName, Completion done) -> HandlerPtr {
    Request request;
    request.m_name = std::move(name);
    request.m_shortName = std::move(shortName);
    return Send(rc, std::move(request), std::move(done));
}

auto Cl2Rc_GetTopClans::SendRequest(Rc& rc, Completion done) -> HandlerPtr {
    return Send(rc, {}, std::move(done), [](Rc& rc, const Request&, const Response& answer) {
        // Replaces the whole ranking. Even an answer without clans sets a value, which keeps an
        // empty ranking distinct from one never fetched.
        rc.SetTopClans(PresentRows(answer.m_clans));
        return EOpRet::SUCCESS;
    });
}

auto Cl2Rc_GetClanInfo::SendRequest(Rc& rc, int clanId, Completion done) -> HandlerPtr {
    Request request;
    request.m_clanId = clanId;
    return Send(rc, std::move(request), std::move(done), [](Rc& rc, const Request& asked, const Response& answer) {
        // The clan may have changed since the request, or the player may be looking at another
        // clan. If 7 was asked for and ClanId() is now 9, the answer is not stored, so ClanInfo
        // never describes a clan other than the account's own.
        if (asked.m_clanId == rc.ClanId())
            rc.SetClanInfo(answer);
        return EOpRet::SUCCESS;
    });
}

auto Cl2Rc_KickFromClan::SendRequest(Rc& rc, int playerId, int clanId, Completion done) -> HandlerPtr {
    Request request;
    request.m_playerId = playerId;
    request.m_clanId = clanId;
    return Send(rc, std::move(request), std::move(done), [](Rc& rc, const Request& asked, const Response&) {
        // Removing somebody else leaves the cached clan data as it is. For the account itself both
        // id and details are cleared together; with the id at kNoClan, a later
        // Rc2Cl_UpdateClanInfo that names a clan ends the connection.
        if (asked.m_playerId == rc.AccountId()) {
            rc.SetClanId(Rc::kNoClan);
            rc.SetClanInfo(std::nullopt);
        }
        return EOpRet::SUCCESS;
    });
}

auto Cl2Rc_InviteToClan::SendRequest(Rc& rc, int playerId, Completion done) -> HandlerPtr {
    Request request;
    request.m_playerId = playerId;
    return Send(rc, std::move(request), std::move(done));
}

} // namespace qv::MMO::Client
