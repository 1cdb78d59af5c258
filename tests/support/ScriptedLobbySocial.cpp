/*
 * Plays the other people in the lobby from the maps that Populate fills: players, clans, friends
 * and chat history. Requests change those maps or the account, and what the client should see
 * happen arrives as separate events through SendChat, SendGroupState and Befriend. Ids tie the
 * maps together, and NameOf turns an id into a name. The account itself is kept out of `players`
 * and out of the clans' member sets, so code that lists people adds it where it belongs.
 */
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "support/ScriptedLobby.h"

#include <algorithm>

// The scripted lobby's other players: chat, friends, the group, clans and the top lists.
namespace qv::test {

using namespace MMO::Common;
using namespace MMO::Common::Events;
using namespace MMO::Common::Operations;

namespace {

// In the order of EGroupAction.
constexpr std::array kGroupOutcomes = {EGroupStateCommand::eDELETE_GROUP, EGroupStateCommand::eREADY,
                                       EGroupStateCommand::eNOT_READY, EGroupStateCommand::eSTART_LOBBY};

} // namespace

// Ids used as friends, clan members or chat writers must be keys of `players`, or be the account's
// own, since the lookups elsewhere throw for others. A player without the two flags is offline and
// not VIP.
void ScriptedLobby::Populate() {
    players = {
        {kOnlineFriend, {"Marlowe", 9100, true, true}},
        {kSecondOnlineFriend, {"Juniper", 4700, true}},
        {2003, {"Искра", 6400, true}},
        {kOfflineFriend, {"Oakhelm", 1200}},
        {2005, {"Żuraw", 300}},
        {kStranger, {"Nightjar", 48200, true, true}},
        {2007, {"Brightwater", 39500, true}},
        {2008, {"Tinder Fox", 27750}},
        {2009, {"Halcyon", 21300, true}},
        {2010, {"Pebble", 15020}},
    };
    account.friends = {kOnlineFriend, kSecondOnlineFriend, 2003, kOfflineFriend, 2005};
    // The account leads clan 7 but is not in its member set: MembersOf adds it by `clanId`, and
    // listing it here too would count it twice.
    clans = {
        {3, {"Storm Wardens", "STW", 18400, kStranger, {kStranger, 2007}, true}},
        {5, {"Dune Runners", "DUNE", 12950, 2008, {2008, 2009}}},
        {kClanId, {"Iron Larks", "LARK", 8600, kAccountId, {kOnlineFriend, kSecondOnlineFriend, kOfflineFriend}}},
        {9, {"Quiet Harbour", "QH", 2100, 2010, {2010}}},
    };
    chatHistory[kGlobalChannel] = {
        {kStranger, "Anyone up for a match on the island?"}, {2009, "Count me in."}, {2003, "Всем привет!"}};
    chatHistory[ClanChannel()] = {{kOnlineFriend, "Practice at eight tonight."},
                                  {kSecondOnlineFriend, "I'll be there."}};
}

// Throws for an id that is neither the account nor a known player. The account's name is read
// afresh, so a rename shows at once.
const std::string& ScriptedLobby::NameOf(int accountId) const {
    return accountId == kAccountId ? account.name : players.at(accountId).name;
}

// A message with an id given leaves the counter alone; others take the next number from it. The
// writer must be the account or a known player.
void ScriptedLobby::SendChat(EChatMessageType type, int channel, int writerId, const std::string& message,
                             std::optional<int> messageId) {
    const CalendarDate now = Time::UtcNow().Calendar();
    const bool own = writerId == kAccountId;
    const bool vip = own ? account.vipSeconds > 0 : players.at(writerId).vip;
    // The time is sent as minutes since midnight UTC, so 13:05 becomes 785. Only the account has
    // an account type; other writers get 0.
    Send(Rc2Cl_ChatMessage(static_cast<std::uint8_t>(type), channel, NameOf(writerId), message,
                           messageId ? *messageId : ++m_lastMessageId, now.hour * 60 + now.minute,
                           own ? static_cast<int>(account.type) : 0, writerId, vip));
}

// Clan channels use this type too; the channel number alone tells them apart. The message is not
// added to `chatHistory`, so entering the channel later does not repeat it.
void ScriptedLobby::Say(int playerId, const std::string& message, int channel) {
    SendChat(EChatMessageType::eGLOBAL, channel, playerId, message);
}

void ScriptedLobby::Whisper(int playerId, const std::string& message) {
    // A private message has the writer's id in place of a channel.
    SendChat(EChatMessageType::ePRIVATE, playerId, playerId, message);
}

void ScriptedLobby::ScriptChat() {
    // Numbering starts afresh on each entry, so the first line of a channel's history is 1000001
    // every time. Add new lines at the end of a history to keep the ids of the earlier ones. A
    // channel without history gets an empty one and sends nothing.
    On<Cl2Rc_ChatState>([this](const auto& request, auto&) {
        // A repeated message keeps its id, which is apart from those of new messages.
        int messageId = 1'000'000;
        if (EChatSatet(request.m_state) == EChatSatet::ENTER)
            for (const auto& [writerId, message] : chatHistory[request.m_iChatChannelId])
                SendChat(EChatMessageType::eGLOBAL, request.m_iChatChannelId, writerId, message, ++messageId);
    });
    // The client's own message comes back to it as an event with the same type and channel,
    // written by the account.
    On<Cl2Rc_ChatMessage>([this](const auto& request, auto&) {
        SendChat(EChatMessageType(request.m_type), request.m_iChannelId, kAccountId, request.m_message.value_or(""));
    });
    Accept<Cl2Rc_ChatBan>();
}

// An unknown id is ignored. Befriending the same player twice keeps one entry but sends the event
// again.
void ScriptedLobby::Befriend(int playerId) {
    if (const Player* player = ValueAt(players, playerId)) {
        account.friends.insert(playerId);
        Send(Rc2Cl_ChangeFriendState(playerId, player->online, true, player->name));
    }
}

void ScriptedLobby::ScriptFriends() {
    // Finds the text anywhere in a name, whatever its case, so "low" finds Marlowe. An empty or
    // absent name matches all players, friends included.
    On<Cl2Rc_FindFriend>([this](const auto& request, auto& response) {
        response.m_arNames.emplace();
        for (const auto& [id, player] : players)
            if (text::Lower(player.name).find(text::Lower(request.m_name.value_or(""))) != std::string::npos)
                response.m_arNames->Add(id, player.name);
    });
    On<Cl2Rc_GetUserInfo>([this](const auto& request, auto& response) {
        // An id that is not in `players` is answered with the account's own data and id, which is
        // also how the client gets its own profile.
        const Player* other = ValueAt(players, request.m_accId);
        const Player player = other ? *other : Player{account.name, account.xp, true};
        response.m_id = other ? request.m_accId : kAccountId;
        response.m_name = player.name;
        response.m_xp = player.xp;
        response.m_online = player.online;
    });
    // Asking for a friend and accepting a request end the same way, as nobody here needs time to
    // answer.
    const auto befriend = [this](const auto& request, auto&) { Befriend(request.m_id); };
    On<Cl2Rc_TryAddFriend>(befriend);
    On<Cl2Rc_AddFriendSuccess>(befriend);
    On<Cl2Rc_DeleteFriend>([this](const auto& request, auto& response) {
        response.m_friendId = request.m_friendId;
        // Fails if the player was no friend; the response alone reports the removal.
        response.m_success = account.friends.erase(request.m_friendId) > 0;
    });
}

void ScriptedLobby::SendGroupState(int accountId, EGroupStateCommand command) {
    // An id unknown to the lobby is called "Guest" here, since NameOf would throw for it.
    const std::string name = accountId == kAccountId || players.contains(accountId) ? NameOf(accountId) : "Guest";
    Send(Rc2Cl_ChangeGroupState(accountId, static_cast<std::uint8_t>(command), name));
}

void ScriptedLobby::FormGroup(const std::vector<int>& accountIds) {
    // From now on SendToGame passes the group's channel, until the account exits the group or logs
    // in again.
    m_grouped = true;
    for (const int id : accountIds)
        SendGroupState(id,
                       id == accountIds.front() ? EGroupStateCommand::eCREATE_GROUP : EGroupStateCommand::eADD_MEMBER);
}

void ScriptedLobby::ScriptGroup() {
    // The first invitation also founds a group with the account at its head; later ones only add a
    // member. The invited player is ready straight away.
    On<Cl2Rc_TryAddToGroup>([this](const auto& request, auto&) {
        if (!m_grouped)
            FormGroup({kAccountId});
        SendGroupState(request.m_id, EGroupStateCommand::eADD_MEMBER);
        SendGroupState(request.m_id, EGroupStateCommand::eREADY);
    });
    // The account accepted somebody's invitation, so the inviter comes first and becomes the
    // founder.
    On<Cl2Rc_AddToGroupSuccess>([this](const auto& request, auto&) { FormGroup({request.m_id, kAccountId}); });
    On<Cl2Rc_GroupAction>([this](const auto& request, auto&) {
        // The action is the index into the table of outcomes, and one past its end throws. The
        // client's own state changes only through this event.
        SendGroupState(kAccountId, kGroupOutcomes.at(request.m_action));
        if (EGroupAction(request.m_action) == EGroupAction::eEXIT)
            m_grouped = false;
    });
}

// The account comes first, then the others by rising id: clan 7 starts as 1001, 2001, 2002, 2004.
// Throws for an unknown clan, so callers look the clan up first.
std::vector<int> ScriptedLobby::MembersOf(int clanId) const {
    const std::set<int>& others = clans.at(clanId).members;
    std::vector<int> members(others.begin(), others.end());
    if (account.clanId == clanId)
        members.insert(members.begin(), kAccountId);
    return members;
}

void ScriptedLobby::ScriptClans() {
    On<Cl2Rc_GetClanInfo>([this](const auto& request, Cl2Rc_GetClanInfo::Response& response) {
        // For an unknown clan the response goes out as it was handed in.
        const Clan* clan = ValueAt(clans, request.m_clanId);
        if (!clan)
            return;
        response.m_name = clan->name;
        response.m_shortName = clan->shortName;
        response.m_clanInfo = "We land together and leave nobody behind.";
        response.m_score = clan->score;
        response.m_leaderId = clan->leaderId;
        response.m_clanChatChannelId = ClanChannel(request.m_clanId);
        response.m_vipClan = clan->vip;
        response.m_members.emplace();
        for (const int id : MembersOf(request.m_clanId)) {
            // Members who are offline were last seen two days ago, the others just now.
            const TimeSpan away = TimeSpan::FromDays(id == kAccountId || players.at(id).online ? 0 : 2);
            response.m_members->push_back(Cl2Rc_GetClanInfo::MemberInfo{id, NameOf(id), Time::UtcNow() - away});
        }
    });
    On<Cl2Rc_TryCreateClan>([this](const auto& request, auto& response) {
        using ErrCode = Cl2Rc_TryCreateClan::ErrCode;
        // Clans are compared in id order and the first clash decides. If one clan matches both
        // names, the full name is the one reported.
        for (const auto& [id, clan] : clans)
            if (request.m_name == clan.name || request.m_shortName == clan.shortName) {
                response.m_retCode = static_cast<std::uint8_t>(
                    request.m_name == clan.name ? ErrCode::DUBLICATE_NAME : ErrCode::DUBLICATE_SHORT_NAME);
                return;
            }
        // One above the highest id, so 10 after the initial 3, 5, 7 and 9. Changing `clanId` also
        // takes the account out of its former clan, because membership is read from there.
        response.m_clanId = account.clanId = clans.empty() ? 1 : clans.rbegin()->first + 1;
        clans[account.clanId] = {request.m_name.value_or(""), request.m_shortName.value_or(""), 0, kAccountId};
        // Sent once the clan is stored, so that a client asking for its details in reply finds
        // them.
        Send(Rc2Cl_UpdateClanInfo(account.clanId));
    });
    // The account leaves through its `clanId`, whichever clan the request names; other players are
    // erased from the clan it names.
    On<Cl2Rc_KickFromClan>([this](const auto& request, auto&) {
        if (request.m_playerId == kAccountId)
            account.clanId = -1;
        else if (Clan* clan = ValueAt(clans, request.m_clanId))
            clan->members.erase(request.m_playerId);
    });
    On<Cl2Rc_InviteToClan>([this](const auto& request, auto&) {
        // Invited players join the account's clan at once. Without a clan, or for an unknown
        // player, nothing happens.
        if (Clan* clan = ValueAt(clans, account.clanId); clan && players.contains(request.m_playerId))
            clan->members.insert(request.m_playerId);
    });
}

void ScriptedLobby::ScriptTopLists() {
    On<Cl2Rc_GetTopClans>([this](const auto&, Cl2Rc_GetTopClans::Response& response) {
        std::vector<Cl2Rc_GetTopClans::CashItem> rows;
        // The size counts the account where it belongs, so clan 7 starts with 4 members although
        // its set holds 3.
        for (const auto& [id, clan] : clans)
            rows.push_back({id, clan.name, static_cast<int>(MembersOf(id).size()), clan.score});
        std::ranges::sort(rows, std::greater(), &Cl2Rc_GetTopClans::CashItem::m_score);
        response.m_clans.emplace(rows.begin(), rows.end());
    });
    On<Cl2Rc_GetTopInfo>([this](const auto&, Cl2Rc_GetTopInfo::Response& response) {
        // The account is ranked along with the players, who do not include it.
        std::vector<Player> ranking = {{account.name, account.xp}};
        for (const auto& [id, player] : players)
            ranking.push_back(player);
        std::ranges::sort(ranking, std::greater(), &Player::xp);
        // Places count from 1. Where the ranking has no such place, the name and xp stay as they
        // were.
        const auto fill = [&](int place, OptionalText& name, int& xp) {
            if (const Player* player = ElementAt(ranking, place - 1)) {
                name = player->name;
                xp = player->xp;
            }
        };
        response.m_success = true;
        response.m_myXp = account.xp;
        // Found by xp rather than by name, so on a tie the account gets the best of the tied
        // places. With the initial 5200 xp it is 8th, between players with 6400 and 4700.
        response.m_myPos = 1 + static_cast<int>(std::ranges::find(ranking, account.xp, &Player::xp) - ranking.begin());
        fill(1, response.m_topName1, response.m_topXp1);
        fill(2, response.m_topName2, response.m_topXp2);
        fill(3, response.m_topName3, response.m_topXp3);
        fill(4, response.m_topName4, response.m_topXp4);
        fill(5, response.m_topName5, response.m_topXp5);
        fill(response.m_myPos - 1, response.m_myMinusOneName, response.m_myMinusOneXp);
        fill(response.m_myPos + 1, response.m_myPlusOneName, response.m_myPlusOneXp);
    });
}

} // namespace qv::test
