/*
 * Defines the records for joining a game, chat, friends and groups, rewards and table updates, as
 * plain data with constructors. EventHandler::Exec passes such a record to its action by const
 * reference. The next event of the same code may be read over that record, so an action copies
 * what it needs later instead of keeping a reference. A member's initial value serves both a fresh
 * record and one reset by ClearFor.
 */
#pragma once

#include "protocol/events/EventDataReader.h"
#include "protocol/values/Enums.h"
#include "staticdb/Data.h"

// What the lobby tells the client.
// The order of the members is their order on the wire; their initial values are what a short payload leaves.
namespace qv::MMO::Common::Events {

struct Rc2Cl_JoinGame : Event<Rc2Cl_JoinGame, EDataType::Rc2Cl_JoinGame> {
    Rc2Cl_JoinGame() = default;
    // Host, token and level name share one type, so their order in a call is not checked by the
    // compiler.
    Rc2Cl_JoinGame(OptionalText host, OptionalText token, OptionalText levelName, int32_t chatId)
        : m_host(std::move(host)), m_token(std::move(token)), m_levelName(std::move(levelName)), m_chatId(chatId) {}

    OptionalText m_host = "";
    OptionalText m_token = "";
    OptionalText m_levelName = "";
    // Starts at -1, whereas m_channelId in Rc2Cl_ChatMessage starts at 0; a missing id looks
    // different in the two records.
    int32_t m_chatId = -1;
    QV_MEMBERS(m_host, m_token, m_levelName, m_chatId)
};

struct Rc2Cl_StartSale : Event<Rc2Cl_StartSale, EDataType::Rc2Cl_StartSale> {
    Rc2Cl_StartSale() = default;
    Rc2Cl_StartSale(OptionalText saleToken, int32_t vehicleId)
        : m_saleToken(std::move(saleToken)), m_vehicleId(vehicleId) {}

    OptionalText m_saleToken = "";
    int32_t m_vehicleId = 0;
    QV_MEMBERS(m_saleToken, m_vehicleId)
};

struct Rc2Cl_ChatMessage : Event<Rc2Cl_ChatMessage, EDataType::Rc2Cl_ChatMessage> {
    Rc2Cl_ChatMessage() = default;
    // The integers from messageId to messagerAccId are four in a row, so a swapped pair compiles;
    // keep to the wire order.
    Rc2Cl_ChatMessage(uint8_t messageType, int32_t channelId, OptionalText name, OptionalText message,
                      int32_t messageId, int32_t time, int32_t accountType, int32_t messagerAccId, uint8_t isVip)
        : m_messageType(messageType),
          m_channelId(channelId),
          m_name(std::move(name)),
          m_message(std::move(message)),
          m_messageId(messageId),
          m_time(time),
          m_accountType(accountType),
          m_messagerAccId(messagerAccId),
          m_isVip(isVip) {}

    uint8_t m_messageType = 0; ///< EChatMessageType
    int32_t m_channelId = 0;
    OptionalText m_name = "";
    OptionalText m_message = "";
    int32_t m_messageId = 0;
    // 01:30 UTC is 90 and the last minute of a day is 1439. It carries no date, so a message from
    // 23:59 has a larger value than one sent two minutes later.
    int32_t m_time = 0; ///< Minutes since midnight UTC.
    int32_t m_accountType = 0;
    int32_t m_messagerAccId = 0;
    uint8_t m_isVip = 0;
    QV_MEMBERS(m_messageType, m_channelId, m_name, m_message, m_messageId, m_time, m_accountType, m_messagerAccId,
               m_isVip)
};

struct Rc2Cl_AddFriendRequest : Event<Rc2Cl_AddFriendRequest, EDataType::Rc2Cl_AddFriendRequest> {
    Rc2Cl_AddFriendRequest() = default;
    // Has the same member types as Rc2Cl_GroupRequest, so the event code alone separates a friend
    // request from a group request.
    Rc2Cl_AddFriendRequest(int32_t senderAccId, OptionalText senderName)
        : m_senderAccId(senderAccId), m_senderName(std::move(senderName)) {}

    int32_t m_senderAccId = 0;
    OptionalText m_senderName = "";
    QV_MEMBERS(m_senderAccId, m_senderName)
};

struct Rc2Cl_ChangeFriendState : Event<Rc2Cl_ChangeFriendState, EDataType::Rc2Cl_ChangeFriendState> {
    Rc2Cl_ChangeFriendState() = default;
    // Two bools stand side by side: online first, then friendship. The parameter is called
    // isFriend because friend is a C++ keyword.
    Rc2Cl_ChangeFriendState(int32_t friendId, bool online, bool isFriend, OptionalText name)
        : m_friendId(friendId), m_online(online), m_friend(isFriend), m_name(std::move(name)) {}

    int32_t m_friendId = 0;
    bool m_online = false;
    bool m_friend = false;
    OptionalText m_name = "";
    QV_MEMBERS(m_friendId, m_online, m_friend, m_name)
};

struct Rc2Cl_ChangeGroupState : Event<Rc2Cl_ChangeGroupState, EDataType::Rc2Cl_ChangeGroupState> {
    Rc2Cl_ChangeGroupState() = default;
    Rc2Cl_ChangeGroupState(int32_t accId, uint8_t state, OptionalText name)
        : m_accId(accId), m_state(state), m_name(std::move(name)) {}

    int32_t m_accId = 0;
    // The initial value comes from the enum rather than a literal 0, so a payload that ends after
    // the account id reads as not ready even if the enum is renumbered.
    uint8_t m_state = static_cast<uint8_t>(EGroupStateCommand::eNOT_READY); ///< EGroupStateCommand
    OptionalText m_name = "";
    QV_MEMBERS(m_accId, m_state, m_name)
};

struct Rc2Cl_GroupRequest : Event<Rc2Cl_GroupRequest, EDataType::Rc2Cl_GroupRequest> {
    Rc2Cl_GroupRequest() = default;
    Rc2Cl_GroupRequest(int32_t accId, OptionalText name) : m_accId(accId), m_name(std::move(name)) {}

    int32_t m_accId = 0;
    OptionalText m_name = "";
    QV_MEMBERS(m_accId, m_name)
};

struct Rc2Cl_ChangeItemUpgrade : Event<Rc2Cl_ChangeItemUpgrade, EDataType::Rc2Cl_ChangeItemUpgrade> {
    Rc2Cl_ChangeItemUpgrade() = default;
    // Carries all five upgrade values at once, so a sender fills in the unchanged ones too; one
    // left at 0 arrives as 0. The order is tower, gun, armor, engine, track, and a swap compiles.
    Rc2Cl_ChangeItemUpgrade(int32_t vehicleId, uint8_t upgradeTower, uint8_t upgradeGun, uint8_t upgradeArmor,
                            uint8_t upgradeEngine, uint8_t upgradeTrack)
        : m_vehicleId(vehicleId),
          m_upgradeTower(upgradeTower),
          m_upgradeGun(upgradeGun),
          m_upgradeArmor(upgradeArmor),
          m_upgradeEngine(upgradeEngine),
          m_upgradeTrack(upgradeTrack) {}

    int32_t m_vehicleId = 0;
    uint8_t m_upgradeTower = 0;
    uint8_t m_upgradeGun = 0;
    uint8_t m_upgradeArmor = 0;
    uint8_t m_upgradeEngine = 0;
    uint8_t m_upgradeTrack = 0;
    QV_MEMBERS(m_vehicleId, m_upgradeTower, m_upgradeGun, m_upgradeArmor, m_upgradeEngine, m_upgradeTrack)
};

struct Rc2Cl_HaveReward : Event<Rc2Cl_HaveReward, EDataType::Rc2Cl_HaveReward> {
    Rc2Cl_HaveReward() = default;
    Rc2Cl_HaveReward(OptionalText token, int32_t gold, int32_t money, int32_t xp, int32_t type)
        : m_token(std::move(token)), m_gold(gold), m_money(money), m_xp(xp), m_type(type) {}

    OptionalText m_token = "";
    int32_t m_gold = 0;
    int32_t m_money = 0;
    int32_t m_xp = 0;
    // Four bytes wide, although the enum values in Rc2Cl_ChatMessage and Rc2Cl_ChangeGroupState
    // take one.
    int32_t m_type = 0; ///< ERewardType
    QV_MEMBERS(m_token, m_gold, m_money, m_xp, m_type)
};

/// Replaces four of the design tables.
struct Rc2Cl_UpdateStaticDb : Event<Rc2Cl_UpdateStaticDb, EDataType::Rc2Cl_UpdateStaticDb> {
    Rc2Cl_UpdateStaticDb() = default;
    // Both arguments are taken by value and moved on, so a caller that passes its tables with
    // std::move avoids copying them.
    Rc2Cl_UpdateStaticDb(OptionalText version, StaticData::Data::ReplicateTables replication)
        : m_version(std::move(version)), m_replication(std::move(replication)) {}

    OptionalText m_version = "";
    // Not optional: a payload that ends after the version leaves default-constructed tables, and
    // nothing in the record marks them as missing.
    StaticData::Data::ReplicateTables m_replication;
    QV_MEMBERS(m_version, m_replication)
};

struct Rc2Cl_QuestionTask : Event<Rc2Cl_QuestionTask, EDataType::Rc2Cl_QuestionTask> {
    Rc2Cl_QuestionTask() = default;
    // Guid and text have one type, so passing them in reverse order compiles.
    Rc2Cl_QuestionTask(OptionalText guid, OptionalText text) : m_guid(std::move(guid)), m_text(std::move(text)) {}

    OptionalText m_guid = "";
    OptionalText m_text = "";
    QV_MEMBERS(m_guid, m_text)
};

struct Rc2Cl_UpdateClanInfo : Event<Rc2Cl_UpdateClanInfo, EDataType::Rc2Cl_UpdateClanInfo> {
    Rc2Cl_UpdateClanInfo() = default;
    // Carries only the id and none of the clan's data, so the receiver has to get the details
    // another way.
    explicit Rc2Cl_UpdateClanInfo(int32_t clanId) : m_clanId(clanId) {}

    // A payload without the id leaves -1, the same initial value as m_clanId in Rc2Sv_AddPlayer.
    int32_t m_clanId = -1;
    QV_MEMBERS(m_clanId)
};

} // namespace qv::MMO::Common::Events
