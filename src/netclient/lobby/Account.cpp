/*
 * Holds the account's state on the client and keeps the balances observable. A login answer
 * overwrites the reported fields, while match results are added to the current balances; both go
 * through the same setters, which end in Change, so listeners hear of either. VIP time is kept as
 * an end moment rather than a counter.
 */
#include "netclient/lobby/Account.h"

#include "platform/core/Saturated.h"
#include "platform/core/Time.h"
#include "protocol/events/GameEvents.h"

namespace qv::MMO::Client::Reseption {
namespace {

using LoginAnswer = Common::Operations::Login::Response;

constexpr std::uint8_t kFriendOnline = 1;

// An equal value raises nothing: going from 100 to 150 sends (100, 150), and setting 150 again is
// silent.
void Change(int& stored, int value, const Signal<int, int>& changes) {
    if (value != stored)
        changes.RaiseGuarded(stored, value);
    stored = value;
}

// The sum is formed in double, which holds the sum of two ints exactly, so the addition cannot
// overflow int.
int Sum(int a, int b) {
    return Saturated(double(a) + b);
}

/// The number under `key` in a map that may be absent; 0 when there is none.
template <class Map>
int NumberAt(const std::optional<Map>& map, int key) {
    const auto* number = map ? map->Find(key) : nullptr;
    return number ? *number : 0;
}

// Entries without info are skipped, so no null row gets into the list from here.
OwnedItems ItemsOf(const LoginAnswer& answer) {
    OwnedItems items;
    if (answer.m_vehicles)
        for (const auto& [id, info] : *answer.m_vehicles)
            if (info)
                items.push_back(MakeOwnedItem(id, *info));
    return items;
}

// Names and states come from separate maps joined by id. A friend with no state counts as offline.
std::vector<FriendInfo> FriendsOf(const LoginAnswer& answer) {
    std::vector<FriendInfo> friends;
    if (answer.m_friends)
        for (const auto& [id, name] : *answer.m_friends)
            friends.push_back({id, name.value_or(""), NumberAt(answer.m_friendsStates, id) == kFriendOnline});
    return friends;
}

} // namespace

// The balance setters raise signals midway, so a handler sees the new id and token but still the
// previous items and friends.
void Account::ApplyLogin(const LoginAnswer& answer) {
    m_accountId = answer.m_iAccontId;
    m_token = answer.m_strConnectionToken.value_or("");
    SetGolds(answer.m_iGolds);
    SetXp(answer.m_xp);
    m_userName = answer.m_strUserName.value_or("");
    SetMoney(answer.m_iMoney);
    m_chatBannedMinutesTime = answer.m_iChatBannedMinutesTime;
    m_accountType = answer.m_iAccountType;
    m_selectedVechicleId = answer.m_iSelectedVechicleId;
    SetVipEndSecondsTime(answer.m_vipEndSecondsTime);
    m_clanId = answer.m_clanId;
    m_platformToken = answer.m_platformToken.value_or("");
    m_items = ItemsOf(answer);
    m_friends = FriendsOf(answer);
}

void Account::SetGolds(int golds) {
    Change(m_iGoldsCount, golds, OnGoldChanges);
}

void Account::SetMoney(int money) {
    Change(m_iMoneyCount, money, OnMoneyChanges);
}

void Account::SetXp(int xp) {
    Change(m_iXpCount, xp, OnXpChanges);
}

// An avatar missing from a map gets 0 there, which leaves that balance unchanged and raises
// nothing.
void Account::OnGameEnd(const Common::Events::GameEnd& data, int avatarId) {
    OnGameEnd(0, NumberAt(data.m_arAddGolds, avatarId), NumberAt(data.m_arXp, avatarId));
}

void Account::OnGameEnd(int money, int golds, int xp) {
    SetMoney(Sum(Money(), money));
    SetGolds(Sum(Golds(), golds));
    SetXp(Sum(Xp(), xp));
}

int Account::VipEndSecondsTime() const {
    return Saturated((m_vipTimeEnd - Time::LocalNow()).TotalSeconds());
}

void Account::SetVipEndSecondsTime(int seconds) {
    // Storing the end moment lets the remainder shrink unaided: set to 60, it reads 15 after 45
    // seconds.
    m_vipTimeEnd = Time::LocalNow() + TimeSpan::FromSeconds(seconds);
}

bool Account::IsVip() const {
    return (m_clanInfo && m_clanInfo->m_vipClan) || VipEndSecondsTime() > 0;
}

// A row bought in this session holds 0 in its null id cells, and a table may well have a row 0.
bool Account::IsHaveWeapon(int weaponId) const {
    return FindOwnedItem(m_items, &StaticData::item::weapon_id, weaponId) != nullptr;
}

bool Account::IsHaveCustomItem(int customId) const {
    return FindOwnedItem(m_items, &StaticData::item::custom_item_id, customId) != nullptr;
}

void Account::RemoveFriend(int id) {
    if (const auto found = std::ranges::find(m_friends, id, &FriendInfo::id); found != m_friends.end())
        m_friends.erase(found);
}

} // namespace qv::MMO::Client::Reseption
