/*
 * Declares the records for a joining player, a world to open and a command message, with no logic
 * beyond their constructors. A sender fills one through its value constructor; NewRecord
 * default-constructs one and reads the payload into it. QV_MEMBERS names the fields to encode, so
 * a field left out of it does not travel.
 */
#pragma once

#include "protocol/events/EventDataReader.h"
#include "protocol/values/Enums.h"

// What the lobby tells game servers and its command tool. None of these reaches the client.
// The order of the members is their order on the wire; their initial values are what a short payload leaves.
namespace qv::MMO::Common::Events {

struct Rc2Sv_AddPlayer : Event<Rc2Sv_AddPlayer, EDataType::Rc2Sv_AddPlayer> {
    // Has to stay: NewRecord creates the record without arguments, and ClearFor assigns Self()
    // before a record is read again.
    Rc2Sv_AddPlayer() = default;
    // The parameters follow the wire order. Most are int32_t, so swapping two neighbours such as
    // xp and teamId still compiles.
    Rc2Sv_AddPlayer(int32_t accountId, OptionalText token, int32_t vehicleId, OptionalText name, OptionalText gameToken,
                    int32_t xp, int32_t teamId, int32_t vehicleHardness, int32_t vehicleAttackSpeed,
                    int32_t vehicleSpeed, int32_t vehicleDamage, int32_t isVip, int32_t clanId,
                    std::optional<Dictionary<int32_t, int32_t>> weaponId2Count)
        : m_accountId(accountId),
          m_token(std::move(token)),
          m_vehicleId(vehicleId),
          m_name(std::move(name)),
          m_gameToken(std::move(gameToken)),
          m_xp(xp),
          m_teamId(teamId),
          m_vehicleHardness(vehicleHardness),
          m_vehicleAttackSpeed(vehicleAttackSpeed),
          m_vehicleSpeed(vehicleSpeed),
          m_vehicleDamage(vehicleDamage),
          m_isVip(isVip),
          m_clanId(clanId),
          m_weaponId2Count(std::move(weaponId2Count)) {}

    int32_t m_accountId = 0;
    OptionalText m_token = "";
    int32_t m_vehicleId = 0;
    OptionalText m_name = "";
    OptionalText m_gameToken = "";
    int32_t m_xp = 0;
    int32_t m_teamId = 0;
    int32_t m_vehicleHardness = 0;
    int32_t m_vehicleAttackSpeed = 0;
    int32_t m_vehicleSpeed = 0;
    int32_t m_vehicleDamage = 0;
    // Four bytes wide here, while Rc2Cl_ChatMessage keeps its m_isVip in one byte; the two layouts
    // are not interchangeable.
    int32_t m_isVip = 0;
    // A payload that ends before this member leaves -1, which stays distinct from a clan id of 0.
    int32_t m_clanId = -1;
    // Has no initial value, so a short payload leaves no table at all; test it before looking up a
    // weapon.
    std::optional<Dictionary<int32_t, int32_t>> m_weaponId2Count;
    QV_MEMBERS(m_accountId, m_token, m_vehicleId, m_name, m_gameToken, m_xp, m_teamId, m_vehicleHardness,
               m_vehicleAttackSpeed, m_vehicleSpeed, m_vehicleDamage, m_isVip, m_clanId, m_weaponId2Count)
};

struct Rc2Sv_CreateWorld : Event<Rc2Sv_CreateWorld, EDataType::Rc2Sv_CreateWorld> {
    Rc2Sv_CreateWorld() = default;
    // Three parameters of one type: the compiler does not notice level name, token and rules in
    // the wrong order.
    Rc2Sv_CreateWorld(OptionalText levelName, OptionalText token, OptionalText rules)
        : m_levelName(std::move(levelName)), m_token(std::move(token)), m_rules(std::move(rules)) {}

    OptionalText m_levelName = "";
    OptionalText m_token = "";
    OptionalText m_rules = "";
    QV_MEMBERS(m_levelName, m_token, m_rules)
};

struct Rc2Cmd_Message : Event<Rc2Cmd_Message, EDataType::Rc2Cmd_Message> {
    Rc2Cmd_Message() = default;
    Rc2Cmd_Message(OptionalText message, uint8_t type) : m_message(std::move(message)), m_type(type) {}

    OptionalText m_message = "";
    // A plain byte with no enum tied to it here; 0 is what remains when the payload ends after the
    // message.
    uint8_t m_type = 0;
    QV_MEMBERS(m_message, m_type)
};

} // namespace qv::MMO::Common::Events
