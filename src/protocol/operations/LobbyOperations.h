/*
 * Declares the client's lobby requests, from signing in and buying to upgrades, rewards and custom
 * games. Login delivers the account state that later answers update, and several operations build
 * on earlier ones: a connection token goes into a purchase, a server name into a ping report, a
 * room's guid into a join. Each class ties its code to a Request and a Response through the
 * Operation base. Refusals are often reported inside the response by a flag or an error byte, so a
 * caller has to look there as well as at the ReturnCode.
 */
#pragma once

#include "platform/core/DateTime.h"
#include "protocol/operations/Operation.h"
#include "protocol/values/Enums.h"

// What the client asks of the lobby about its account, purchases, upgrades and matchmaking.
// The order of the members is their order on the wire.
namespace qv::MMO::Common::Operations {

/// One owned thing: a vehicle with its upgrades, a counted weapon or a custom item. The other ids are negative.
struct SItemInfo {
    // The three ids say which kind of thing this is, but they default to 0, not to a negative
    // number. Code that builds an entry must set the two unused ids itself: a weapon with id 7 has
    // m_weaponId 7 and both m_vehicleId and m_customItemId at -1.
    int32_t m_vehicleId = 0;
    // The five upgrades are signed bytes, so none can go above 127, and they have meaning only in
    // a vehicle entry.
    int8_t m_upgradeArmor = 0;
    int8_t m_upgradeTower = 0;
    int8_t m_upgradeGun = 0;
    int8_t m_upgradeTrack = 0;
    int8_t m_upgradeEngine = 0;
    int32_t m_weaponId = 0;
    int32_t m_customItemId = 0;
    int32_t m_count = 0;
    QV_MEMBERS(m_vehicleId, m_upgradeArmor, m_upgradeTower, m_upgradeGun, m_upgradeTrack, m_upgradeEngine, m_weaponId,
               m_customItemId, m_count)
};

/// The account's sale flags; only the lobby knows their meaning.
struct SalesInfo {
    // All ten flags have the same type, so exchanging two names in QV_MEMBERS would still compile
    // but would swap their values for the other side.
    bool small_x15 = false;
    bool small_x20 = false;
    bool medium_x15 = false;
    bool medium_x20 = false;
    bool big_x15 = false;
    bool big_x20 = false;
    bool big2_x15 = false;
    bool big2_x20 = false;
    bool ultra_x15 = false;
    bool ultra_x20 = false;
    QV_MEMBERS(small_x15, small_x20, medium_x15, medium_x20, big_x15, big_x20, big2_x15, big2_x20, ultra_x15, ultra_x20)
};

/// Signs in to the lobby and returns the whole account.
struct Login : Operation<EType::Login> {
    // Preset in every new Request, so a sender names its protocol without further work. A serving
    // side has to compare the text it received with this constant.
    static constexpr const char* PROTOCOL_ID = "QM001";

    struct Request : Record<Request> {
        OptionalText m_accessGuid;
        OptionalText m_protocol = PROTOCOL_ID;
        OptionalText m_dataVersion;
        OptionalText m_reserved = "";
        uint8_t m_platfomType = 0; ///< EPlatfomType
        QV_MEMBERS(m_accessGuid, m_protocol, m_dataVersion, m_reserved, m_platfomType)
    };
    struct Response : Record<Response> {
        // Held as the enum itself, unlike the raw bytes used for most enums here. The default is
        // eNORMAL, so a response that is left unfilled does not look like a special case.
        ELoginType m_eLoginType = ELoginType::eNORMAL;
        int32_t m_iAccontId = 0;
        // Keep this after signing in, because Cl2Sv_BuyGolds hashes it into its own token.
        OptionalText m_strConnectionToken;
        int32_t m_iMoney = 0;
        int32_t m_iGolds = 0;
        OptionalText m_strUserName;
        // The key is the owned item's id, not the vehicle's: key 12 may hold an entry whose
        // m_vehicleId is 3. Both the dictionary and each entry can be absent, so test twice before
        // reading.
        std::optional<Dictionary<int32_t, std::optional<SItemInfo>>> m_vehicles; ///< By owned-item id.
        std::optional<Dictionary<int32_t, OptionalText>> m_friends;              ///< Account id to name.
        // Separate from m_friends, so be ready for a key that is found in only one of the two.
        std::optional<Dictionary<int32_t, uint8_t>> m_friendsStates;             ///< 1 is online.
        int32_t m_xp = 0;
        int32_t m_iAccountType = 0; ///< EAccountType
        // Named as minutes, while the creation and VIP times are named as seconds, so convert
        // before comparing them.
        int32_t m_iChatBannedMinutesTime = 0;
        int32_t m_iSelectedVechicleId = 0;
        int32_t m_iAccontCreateSecondsTime = 0;
        // A relative time: 3600 means one hour after the answer arrived. Add it to the local clock
        // on receipt, since the number itself does not count down.
        int32_t m_vipEndSecondsTime = 0; ///< Counted from this answer.
        // The default of 0 is not the mark for having no clan, so a response for such an account
        // must set a negative value.
        int32_t m_clanId = 0;            ///< Negative for none.
        std::optional<SalesInfo> m_sales;
        OptionalText m_platformToken;
        QV_MEMBERS(m_eLoginType, m_iAccontId, m_strConnectionToken, m_iMoney, m_iGolds, m_strUserName, m_vehicles,
                   m_friends, m_friendsStates, m_xp, m_iAccountType, m_iChatBannedMinutesTime, m_iSelectedVechicleId,
                   m_iAccontCreateSecondsTime, m_vipEndSecondsTime, m_clanId, m_sales, m_platformToken)
    };
};

/// Asks for a match, which arrives as Rc2Cl_JoinGame.
struct GameRequest : Operation<EType::GameRequest> {
    struct Request : Record<Request> {
        int32_t m_iVehicleId = 0;
        QV_MEMBERS(m_iVehicleId)
    };
    // Holds nothing about the match, so receiving it does not mean that a game has been found.
    struct Response : Record<Response> {};
};

// The order, transaction and sale token are optional texts beside the vehicle id, and the record
// itself does not tie them to each other.
struct TryBuyVehicle : Operation<EType::TryBuyVehicle> {
    struct Request : Record<Request> {
        int32_t m_iVehicleId = 0; ///< -1 leaves the choice to the lobby.
        OptionalText m_strOrder;
        OptionalText m_strTransaction;
        OptionalText m_strSaleToken;
        QV_MEMBERS(m_iVehicleId, m_strOrder, m_strTransaction, m_strSaleToken)
    };
    struct Response : Record<Response> {
        bool m_bSuccess = false;
        int32_t m_iGolds = 0;
        int32_t m_iMoney = 0;
        int32_t m_iItemId = 0;
        // Tells which vehicle was bought, which the client cannot know from its own request when
        // that sent -1.
        int32_t m_iVehicleId = 0;
        QV_MEMBERS(m_bSuccess, m_iGolds, m_iMoney, m_iItemId, m_iVehicleId)
    };
};

struct Cl2Rc_TryChangeName : Operation<EType::Cl2Rc_TryChangeName> {
    struct Request : Record<Request> {
        OptionalText m_name;
        QV_MEMBERS(m_name)
    };
    struct Response : Record<Response> {
        // A default of 0 reads as a taken name, not as success. The field of the same name in
        // Cl2Rc_TryStartUpgrade works the other way, with 0 for started, so the two cannot share
        // one check.
        uint8_t m_iErrorCode = 0; ///< 0 taken, 1 forbidden characters, 2 refused.
        QV_MEMBERS(m_iErrorCode)
    };
};

/// Exchanges money for golds. The lobby answers it, despite the prefix.
struct Cl2Sv_BuyGolds : Operation<EType::Cl2Sv_BuyGolds> {
    struct Request : Record<Request> {
        OptionalText m_strOrder;
        OptionalText m_strTransaction;
        OptionalText m_strToken; ///< String::Hash of the connection token followed by m_iGolds in decimal.
        // This number is also part of the text hashed into m_strToken, so settle it before
        // computing the token. With the connection token "abc" and 50 golds, the hashed text is
        // "abc50".
        int32_t m_iGolds = 0;
        QV_MEMBERS(m_strOrder, m_strTransaction, m_strToken, m_iGolds)
    };
    // Has the same fields in the same order as the response of TryBuyVehicle, but is a separate
    // type; a change to one does not reach the other.
    struct Response : Record<Response> {
        bool m_bSuccess = false;
        int32_t m_iGolds = 0;
        int32_t m_iMoney = 0;
        int32_t m_iItemId = 0;
        int32_t m_iVehicleId = 0;
        QV_MEMBERS(m_bSuccess, m_iGolds, m_iMoney, m_iItemId, m_iVehicleId)
    };
};

struct Cl2Rc_TryStartUpgrade : Operation<EType::Cl2Rc_TryStartUpgrade> {
    struct Request : Record<Request> {
        int32_t m_vehicleId = 0;
        uint8_t m_upgrateType = 0; ///< EUpgradeType
        // Lets the client ask about an upgrade with the same request that starts one, so set it on
        // purpose: the default of false asks for a start.
        bool m_checkStatusOnly = false;
        QV_MEMBERS(m_vehicleId, m_upgrateType, m_checkStatusOnly)
    };
    struct Response : Record<Response> {
        uint8_t m_iErrorCode = 0; ///< 0 started, 2 one is already under way, others refuse.
        int32_t m_upgradeTimeSec = 0;
        int32_t m_upgradeLevel = 0;
        // Cl2Rc_TryEndUpgrade asks for an item id, so keep this one together with m_upgradeType to
        // complete the upgrade later.
        int32_t m_itemId = 0;
        uint8_t m_upgradeType = 0; ///< EUpgradeType
        int32_t m_golds = 0;
        QV_MEMBERS(m_iErrorCode, m_upgradeTimeSec, m_upgradeLevel, m_itemId, m_upgradeType, m_golds)
    };
};

/// Completes an upgrade: at once for money, or when its time has run out.
struct Cl2Rc_TryEndUpgrade : Operation<EType::Cl2Rc_TryEndUpgrade> {
    struct Request : Record<Request> {
        int32_t m_itemId = 0;
        uint8_t m_upgrateType = 0; ///< EUpgradeType
        // True pays to finish at once; false relies on the upgrade time having run out.
        bool m_useMoney = false;
        QV_MEMBERS(m_itemId, m_upgrateType, m_useMoney)
    };
    struct Response : Record<Response> {
        // This byte belongs to the operation and is separate from the ReturnCode that comes with
        // the response, so do not compare it with those values.
        uint8_t m_retCode = 0;
        int32_t m_money = 0;
        QV_MEMBERS(m_retCode, m_money)
    };
};

/// Claims what Rc2Cl_HaveReward announced; the answer holds the new totals.
struct Cl2Rc_GetReward : Operation<EType::Cl2Rc_GetReward> {
    struct Request : Record<Request> {
        // Has to be the token from the announcement, since the request has no other field to say
        // which reward is meant.
        OptionalText m_token;
        QV_MEMBERS(m_token)
    };
    struct Response : Record<Response> {
        bool m_success = false;
        // Replace the stored balance with this, do not add it: with 100 money and a reward of 20,
        // the answer holds 120, and adding would show 220.
        int32_t m_money = 0;
        int32_t m_gold = 0;
        int32_t m_xp = 0;
        OptionalText m_parentToken;
        QV_MEMBERS(m_success, m_money, m_gold, m_xp, m_parentToken)
    };
};

/// Ties the account to a platform account.
struct Cl2Rc_TrySaveLoadAcc : Operation<EType::Cl2Rc_TrySaveLoadAcc> {
    struct Request : Record<Request> {
        uint8_t m_type = 0; ///< EAccSynchType
        OptionalText m_account;
        QV_MEMBERS(m_type, m_account)
    };
    struct Response : Record<Response> {
        uint8_t m_error = 0;
        // Keys cannot be null, but the dictionary and each value can be.
        std::optional<Dictionary<std::string, OptionalText>> m_otherAccounts;
        QV_MEMBERS(m_error, m_otherAccounts)
    };
};

// The first of two steps: the names returned here become the keys that Cl2Rc_UpdateGameServersInfo
// reports pings for.
struct Cl2Rc_GetGameServersList : Operation<EType::Cl2Rc_GetGameServersList> {
    struct Request : Record<Request> {};
    struct Response : Record<Response> {
        std::optional<Dictionary<std::string, OptionalText>> m_servers; ///< Name to address.
        QV_MEMBERS(m_servers)
    };
};

struct Cl2Rc_UpdateGameServersInfo : Operation<EType::Cl2Rc_UpdateGameServersInfo> {
    struct Request : Record<Request> {
        // The values are plain integers with no form for an unknown ping, so a server that was not
        // measured is best told apart by leaving out its key.
        std::optional<Dictionary<std::string, int32_t>> m_serversInfo; ///< Name to ping.
        QV_MEMBERS(m_serversInfo)
    };
    struct Response : Record<Response> {};
};

struct Cl2Rc_CreateCustomGame : Operation<EType::Cl2Rc_CreateCustomGame> {
    struct Request : Record<Request> {
        // The record does not compare the two player counts, so the caller has to keep the minimum
        // at or below the maximum.
        int32_t m_maxPlayers = 0;
        int32_t m_minPlayersToStart = 0;
        OptionalText m_region;
        OptionalText m_map;
        OptionalText m_rules;
        OptionalText m_password;
        OptionalText m_reservedParams;
        int32_t m_vehicleId = 0;
        QV_MEMBERS(m_maxPlayers, m_minPlayersToStart, m_region, m_map, m_rules, m_password, m_reservedParams,
                   m_vehicleId)
    };
    struct Response : Record<Response> {
        bool m_success = false;
        // Meaningful only when m_success is true; otherwise it may be absent.
        OptionalText m_gameGuid;
        QV_MEMBERS(m_success, m_gameGuid)
    };
};

/// One open custom game.
struct SGameRoomInfo {
    OptionalText m_guid;
    OptionalText m_name;
    OptionalText m_map;
    OptionalText m_region;
    int32_t m_player = 0;
    int32_t m_maxPlayer = 0;
    // Tells that a room is private without giving the password, which this record has no field
    // for. The joining player supplies it in Cl2Rc_JoinToCustomGame.
    bool m_isPrivate = false;
    QV_MEMBERS(m_guid, m_name, m_map, m_region, m_player, m_maxPlayer, m_isPrivate)
};

struct Cl2Rc_GetOpenGameRooms : Operation<EType::Cl2Rc_GetOpenGameRooms> {
    struct Request : Record<Request> {};
    struct Response : Record<Response> {
        // Three cases need care: no list at all, an empty list, and a list with an absent entry.
        // Check each element before reading its fields.
        std::optional<std::vector<std::optional<SGameRoomInfo>>> m_rooms;
        QV_MEMBERS(m_rooms)
    };
};

struct Cl2Rc_JoinToCustomGame : Operation<EType::Cl2Rc_JoinToCustomGame> {
    struct Request : Record<Request> {
        // Names the room by the m_guid of its SGameRoomInfo, not by the room's name.
        OptionalText m_guid;
        OptionalText m_password;
        QV_MEMBERS(m_guid, m_password)
    };
    struct Response : Record<Response> {
        bool m_success = false;
        QV_MEMBERS(m_success)
    };
};

/// The player's answer to Rc2Cl_QuestionTask.
struct Cl2Rc_ServerQuestionResult : Operation<EType::Cl2Rc_ServerQuestionResult> {
    struct Request : Record<Request> {
        // Repeats the identifier from the question, so the lobby can match the answer even when
        // several questions are open.
        OptionalText m_guid;
        bool m_result = false;
        QV_MEMBERS(m_guid, m_result)
    };
    struct Response : Record<Response> {};
};

// A purchase may either create an owned item or raise the count of one that exists. In the second
// case m_itemId is negative, so find the entry to update by m_weaponId and not by m_itemId.
struct Cl2Rc_TryBuyWeapon : Operation<EType::Cl2Rc_TryBuyWeapon> {
    struct Request : Record<Request> {
        int32_t m_weaponId = 0;
        QV_MEMBERS(m_weaponId)
    };
    struct Response : Record<Response> {
        bool m_success = false;
        int32_t m_golds = 0;
        int32_t m_money = 0;
        int32_t m_itemId = 0; ///< Negative when added to a weapon already owned.
        int32_t m_weaponId = 0;
        int32_t m_count = 0;
        QV_MEMBERS(m_success, m_golds, m_money, m_itemId, m_weaponId, m_count)
    };
};

struct Cl2Rc_TryBuyCustomItem : Operation<EType::Cl2Rc_TryBuyCustomItem> {
    struct Request : Record<Request> {
        int32_t m_customItemId = 0;
        QV_MEMBERS(m_customItemId)
    };
    // Has no count, unlike the answer to a weapon purchase, and returns both the new item's id and
    // the id of the kind that was bought.
    struct Response : Record<Response> {
        bool m_success = false;
        int32_t m_golds = 0;
        int32_t m_money = 0;
        int32_t m_itemId = 0;
        int32_t m_customItemId = 0;
        QV_MEMBERS(m_success, m_golds, m_money, m_itemId, m_customItemId)
    };
};

/// Uses up one piece of a counted weapon.
struct Cl2Rc_ConsumeWeapon : Operation<EType::Cl2Rc_ConsumeWeapon> {
    struct Request : Record<Request> {
        int32_t m_weaponId = 0;
        QV_MEMBERS(m_weaponId)
    };
    struct Response : Record<Response> {
        bool m_success = false;
        // Repeated from the request, so the answer can be applied without remembering which weapon
        // was asked for.
        int32_t m_weaponId = 0;
        int32_t m_count = 0;
        QV_MEMBERS(m_success, m_weaponId, m_count)
    };
};

/// The two bundles on offer and the time left for each.
struct Cl2Rc_GetBundles : Operation<EType::Cl2Rc_GetBundles> {
    struct Request : Record<Request> {
        // The account is named in the request itself, so the client fills it with the id that
        // Login returned.
        int32_t m_accId = 0;
        QV_MEMBERS(m_accId)
    };
    struct Response : Record<Response> {
        bool m_bSuccess = false;
        int32_t m_rotate_bundle = 0;
        int32_t m_starter_bundle = 0;
        // Despite the name this is a TimeSpan, the time left and not a point in time. With two
        // hours left, the offer ends two hours after the answer, so add it to the clock once, on
        // receipt.
        TimeSpan m_rotate_bundle_endtime;
        TimeSpan m_starter_bundle_endtime;
        QV_MEMBERS(m_bSuccess, m_rotate_bundle, m_starter_bundle, m_rotate_bundle_endtime, m_starter_bundle_endtime)
    };
};

} // namespace qv::MMO::Common::Operations
