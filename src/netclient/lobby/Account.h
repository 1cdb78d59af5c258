#pragma once

#include "netclient/lobby/OwnedItems.h"
#include "platform/core/DateTime.h"
#include "platform/core/Signal.h"
#include "protocol/operations/SocialOperations.h"

#include <optional>
#include <string>
#include <vector>

namespace qv::MMO::Common::Events {
struct GameEnd;
}

namespace qv::MMO::Client::Reseption {

struct FriendInfo {
    int id = 0;
    std::string name;
    bool online = false;

    bool operator==(const FriendInfo&) const = default;
};

/// A personal offer of a vehicle; the purchase must quote the token.
struct SalesInfo {
    std::string token;
    int vehicleId = 0;
};

/// The one upgrade that an account can have under way.
struct ActiveUpgrade {
    int VehicleId = 0;
    int ItemId = 0;
    Common::EUpgradeType UpgradeType{};
    /// The level being reached.
    int Level = 0;
    /// The seconds that had already run when the lobby answered.
    int TimeDiff = 0;
    /// The game time of that answer.
    float ResponceTime = 0;
};

/// The player's account as the lobby last told it: the part of Rc that holds no connection. Empty until a login
/// succeeds. The lobby's answers overwrite its values; only the results of a match are added to them.
class Account {
public:
    using ClanDescription = Common::Operations::Cl2Rc_GetClanInfo::Response;

    static constexpr int kNoClan = -1;

    /// Replaces everything that a successful login reports.
    void ApplyLogin(const Common::Operations::Login::Response& answer);

    int AccountId() const { return m_accountId; }
    void SetAccountId(int id) { m_accountId = id; }
    /// Shown to the game server at world entry. A secret: never log it.
    const std::string& Token() const { return m_token; }
    void SetToken(std::string token) { m_token = std::move(token); }
    const std::string& PlatformToken() const { return m_platformToken; }
    void SetPlatformToken(std::string token) { m_platformToken = std::move(token); }
    const std::string& UserName() const { return m_userName; }
    void SetUserName(std::string name) { m_userName = std::move(name); }
    /// An EAccountType value.
    int AccountType() const { return m_accountType; }
    void SetAccountType(int type) { m_accountType = type; }
    /// Above 0, the account may not write in the shared channels.
    int ChatBannedMinutesTime() const { return m_chatBannedMinutesTime; }
    void SetChatBannedMinutesTime(int minutes) { m_chatBannedMinutesTime = minutes; }
    int SelectedVechicleId() const { return m_selectedVechicleId; }
    void SetSelectedVechicleId(int id) { m_selectedVechicleId = id; }

    /// The soft currency.
    int Golds() const { return m_iGoldsCount; }
    void SetGolds(int golds);
    /// The hard currency.
    int Money() const { return m_iMoneyCount; }
    void SetMoney(int money);
    int Xp() const { return m_iXpCount; }
    void SetXp(int xp);

    /// Adds what the match gave that avatar.
    void OnGameEnd(const Common::Events::GameEnd& data, int avatarId);
    void OnGameEnd(int money, int golds, int xp);

    /// Whole seconds of personal VIP status left; negative after its end.
    int VipEndSecondsTime() const;
    void SetVipEndSecondsTime(int seconds);
    /// By personal status or through the clan.
    bool IsVip() const;

    OwnedItems& Items() { return m_items; }
    const OwnedItems& Items() const { return m_items; }
    /// True also when none are left of a counted weapon.
    bool IsHaveWeapon(int weaponId) const;
    bool IsHaveCustomItem(int customId) const;

    const std::optional<Reseption::SalesInfo>& SalesInfo() const { return m_salesInfo; }
    void SetSalesInfo(std::optional<Reseption::SalesInfo> sale) { m_salesInfo = std::move(sale); }
    const std::optional<Reseption::ActiveUpgrade>& ActiveUpgrade() const { return m_activeUpgrade; }
    void SetActiveUpgrade(std::optional<Reseption::ActiveUpgrade> upgrade) { m_activeUpgrade = upgrade; }

    std::vector<FriendInfo>& Friends() { return m_friends; }
    const std::vector<FriendInfo>& Friends() const { return m_friends; }
    void RemoveFriend(int id);

    int ClanId() const { return m_clanId; }
    void SetClanId(int id) { m_clanId = id; }
    /// The account's own clan, once Cl2Rc_GetClanInfo has fetched it.
    const std::optional<ClanDescription>& ClanInfo() const { return m_clanInfo; }
    void SetClanInfo(std::optional<ClanDescription> info) { m_clanInfo = std::move(info); }
    bool IsClanLeader() const { return m_clanInfo && m_clanInfo->m_leaderId == m_accountId; }

    // (old value, new value), raised while the account still holds the old one.
    Signal<int, int> OnGoldChanges;
    Signal<int, int> OnMoneyChanges;
    Signal<int, int> OnXpChanges;

private:
    int m_accountId = 0;
    std::string m_token;
    std::string m_platformToken;
    std::string m_userName;
    int m_accountType = 0;
    int m_chatBannedMinutesTime = 0;
    int m_selectedVechicleId = 0;
    int m_iGoldsCount = 0;
    int m_iMoneyCount = 0;
    int m_iXpCount = 0;
    DateTime m_vipTimeEnd;
    OwnedItems m_items;
    std::optional<Reseption::SalesInfo> m_salesInfo;
    std::optional<Reseption::ActiveUpgrade> m_activeUpgrade;
    std::vector<FriendInfo> m_friends;
    int m_clanId = kNoClan;
    std::optional<ClanDescription> m_clanInfo;
};

} // namespace qv::MMO::Client::Reseption
