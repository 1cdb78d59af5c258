#pragma once

#include "netclient/lobby/LobbyOperation.h"
#include "protocol/operations/SocialOperations.h"

// What the client asks of the lobby about chat, friends, its group, clans and the top lists.
namespace qv::MMO::Client {

/// Starts or stops listening to a shared channel.
struct Cl2Rc_ChatState : LobbyOperation<Common::Operations::Cl2Rc_ChatState> {
    static HandlerPtr SendRequest(Rc& rc, int channelId, Common::EChatSatet state, int lastMessageId,
                                  Completion done = {});
};

/// A message that is too long is cut between two characters.
struct Cl2Rc_ChatMessage : LobbyOperation<Common::Operations::Cl2Rc_ChatMessage> {
    static HandlerPtr SendRequest(Rc& rc, int channelId, Common::EChatMessageType type, std::string_view message,
                                  Completion done = {});
};

/// Sent through Rc::TryBanChat.
struct Cl2Rc_ChatBan : LobbyOperation<Common::Operations::Cl2Rc_ChatBan> {
    static HandlerPtr SendRequest(Rc& rc, int channelId, std::string userName, std::string message, int hours,
                                  int accountId, Completion done = {});
};

struct Cl2Rc_FindFriend : LobbyOperation<Common::Operations::Cl2Rc_FindFriend> {
    static HandlerPtr SendRequest(Rc& rc, std::string name, Completion done = {});
};

struct Cl2Rc_GetUserInfo : LobbyOperation<Common::Operations::Cl2Rc_GetUserInfo> {
    static HandlerPtr SendRequest(Rc& rc, int accountId, Completion done = {});
};

struct Cl2Rc_TryAddFriend : LobbyOperation<Common::Operations::Cl2Rc_TryAddFriend> {
    static HandlerPtr SendRequest(Rc& rc, int accountId, Completion done = {});
};

/// Accepts that account's request.
struct Cl2Rc_AddFriendSuccess : LobbyOperation<Common::Operations::Cl2Rc_AddFriendSuccess> {
    static HandlerPtr SendRequest(Rc& rc, int accountId, Completion done = {});
};

/// On success the friend leaves Rc::Friends.
struct Cl2Rc_DeleteFriend : LobbyOperation<Common::Operations::Cl2Rc_DeleteFriend> {
    static HandlerPtr SendRequest(Rc& rc, int friendId, Completion done = {});
};

struct Cl2Rc_TryAddToGroup : LobbyOperation<Common::Operations::Cl2Rc_TryAddToGroup> {
    static HandlerPtr SendRequest(Rc& rc, int accountId, Completion done = {});
};

/// Accepts that account's invitation.
struct Cl2Rc_AddToGroupSuccess : LobbyOperation<Common::Operations::Cl2Rc_AddToGroupSuccess> {
    static HandlerPtr SendRequest(Rc& rc, int accountId, Completion done = {});
};

struct Cl2Rc_GroupAction : LobbyOperation<Common::Operations::Cl2Rc_GroupAction> {
    static HandlerPtr SendRequest(Rc& rc, Common::EGroupAction action, Completion done = {});
};

/// Sent through TopPlayers::TryUpdateData.
struct Cl2Rc_GetTopInfo : LobbyOperation<Common::Operations::Cl2Rc_GetTopInfo> {
    static HandlerPtr SendRequest(Rc& rc, Completion done = {});
};

/// The account learns of its new clan from an event or the next login, not from this answer.
struct Cl2Rc_TryCreateClan : LobbyOperation<Common::Operations::Cl2Rc_TryCreateClan> {
    static HandlerPtr SendRequest(Rc& rc, std::string name, std::string shortName, Completion done = {});
};

/// Fills Rc::TopClans.
struct Cl2Rc_GetTopClans : LobbyOperation<Common::Operations::Cl2Rc_GetTopClans> {
    static HandlerPtr SendRequest(Rc& rc, Completion done = {});
};

/// The answer about the account's own clan becomes Rc::ClanInfo.
struct Cl2Rc_GetClanInfo : LobbyOperation<Common::Operations::Cl2Rc_GetClanInfo> {
    static HandlerPtr SendRequest(Rc& rc, int clanId, Completion done = {});
};

/// With the account's own id, leaves the clan.
struct Cl2Rc_KickFromClan : LobbyOperation<Common::Operations::Cl2Rc_KickFromClan> {
    static HandlerPtr SendRequest(Rc& rc, int playerId, int clanId, Completion done = {});
};

struct Cl2Rc_InviteToClan : LobbyOperation<Common::Operations::Cl2Rc_InviteToClan> {
    static HandlerPtr SendRequest(Rc& rc, int playerId, Completion done = {});
};

} // namespace qv::MMO::Client
