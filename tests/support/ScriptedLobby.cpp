/*
 * Gives a test client a lobby whose answers come from a small in-memory account. The constructor
 * stocks that account, fills in the other players, then registers one handler per operation. The
 * handlers hold only `this` or nothing, so they read the public state when a request arrives, and
 * a change made by a test shows in the next answer. Purchases go through PayFor or Take, which
 * charge the account, and the Give methods, which add the items. Roads into a match end in
 * SendToGame, which sends the join event apart from the operation's own response.
 */
#include "support/ScriptedLobby.h"

#include "netclient/lobby/Rc.h"
#include "platform/core/Time.h"
#include "protocol/values/String.h"
#include "staticdb/StaticDb.h"
#include "staticdb/UpgradesInfo.h"

// The account, its purchases and the roads into a match.
namespace qv::test {

using namespace MMO::Common;
using namespace MMO::Common::Events;
using namespace MMO::Common::Operations;
using StaticData::Upgrades::UpgradesInfo;

namespace {

// Levels run from 0 to this one; a part at 5 would go to 6 and is refused before golds are taken.
constexpr int kHighestUpgradeLevel = 5;
constexpr int kCustomGameFee = 10;

// Golds received, then their price in money: 2500 golds cost 250 money. An amount that is not a
// key here cannot be bought.
const std::map<int, int> kMoneyForGolds = {{2500, 250}, {7500, 650}, {25000, 2000}, {75000, 5400}, {250000, 16500}};

// Takes the price only if the balance covers it, and leaves the balance untouched otherwise. An
// exact match succeeds and leaves 0.
bool Take(int& balance, int price) {
    if (balance < price)
        return false;
    balance -= price;
    return true;
}

// The enum value is used as the index, so this array must keep the order of EUpgradeType; a value
// past its end throws. The result refers into the item itself, so assigning to it changes the
// account. A negative level marks an upgrade under way, see BeginUpgrade.
std::int8_t& LevelOf(SItemInfo& item, EUpgradeType part) {
    const std::array levels = {&item.m_upgradeTower, &item.m_upgradeGun, &item.m_upgradeArmor, &item.m_upgradeTrack,
                               &item.m_upgradeEngine};
    return *levels.at(static_cast<std::size_t>(part));
}

} // namespace

// StockAccount runs first, so vehicle 0 gets the first owned-item id, 101. A test can still
// replace a handler registered here once construction is over.
ScriptedLobby::ScriptedLobby(std::string address) : ScriptedServer(std::move(address), MMO::Client::Rc::kPort) {
    StockAccount();
    Populate();
    ScriptLogin();
    ScriptPurchases();
    ScriptWeapons();
    ScriptUpgrades();
    ScriptMatchmaking();
    ScriptChat();
    ScriptFriends();
    ScriptGroup();
    ScriptClans();
    ScriptTopLists();
}

void ScriptedLobby::StockAccount() {
    // The reference stays valid while more items are added below, because inserting into a
    // std::map does not move its elements.
    ItemInfo& first = account.items[GiveVehicle(0)];
    first.m_upgradeTower = 2;
    first.m_upgradeArmor = 1;
    first.m_upgradeEngine = 3;
    for (const int vehicleId : {1, 4, 6})
        GiveVehicle(vehicleId);
    for (const int customItemId : {1, 12, 30, 32})
        GiveCustomItem(customItemId);
    for (const int weaponId : {32, 33, 34, 52})
        GiveWeapon(weaponId, 3);
}

int ScriptedLobby::Give(int ItemInfo::* kind, int tableId) {
    // The three table ids start at -1 because 0 is a real id, that of the first vehicle. Left at
    // 0, a weapon would also pass for vehicle 0 in FindItem.
    ItemInfo& item = account.items[++m_lastItemId] = {.m_vehicleId = -1, .m_weaponId = -1, .m_customItemId = -1};
    item.*kind = tableId;
    return m_lastItemId;
}

int ScriptedLobby::GiveVehicle(int vehicleId) {
    return Give(&ItemInfo::m_vehicleId, vehicleId);
}

int ScriptedLobby::GiveCustomItem(int customItemId) {
    return Give(&ItemInfo::m_customItemId, customItemId);
}

// Weapons of one kind share a single owned item: giving 1 to an account that has 3 raises the same
// item to 4 and returns its old id.
int ScriptedLobby::GiveWeapon(int weaponId, int count) {
    int itemId = FindItem(&ItemInfo::m_weaponId, weaponId);
    if (itemId < 0)
        itemId = Give(&ItemInfo::m_weaponId, weaponId);
    account.items[itemId].m_count += count;
    return itemId;
}

// Goes through the items in id order, so of several with the same table id the oldest is found.
int ScriptedLobby::FindItem(int ItemInfo::* kind, int tableId) const {
    for (const auto& [id, item] : account.items)
        if (item.*kind == tableId)
            return id;
    return -1;
}

// Gives -1 once the whole vehicle table is owned. FindItem then matches -1 on the stocked custom
// items, which are no vehicles, so TryBuyVehicle refuses.
int ScriptedLobby::AnyVehicleNotOwned() const {
    for (const auto& [id, row] : StaticDb::Instance().vehicle)
        if (FindItem(&ItemInfo::m_vehicleId, int(id)) < 0)
            return int(id);
    return -1;
}

template <class Row>
bool ScriptedLobby::PayFor(const std::shared_ptr<Row>& row) {
    // A hard price is paid in money, a soft one in golds. The row is tested first, so an unknown
    // id costs nothing.
    return row && Take(row->is_hard_price->Value() ? account.money : account.golds, row->price->Value());
}

void ScriptedLobby::ScriptLogin() {
    On<Login>([this](const Login::Request& request, Login::Response& response) {
        if (request.m_protocol != Login::PROTOCOL_ID) {
            response.m_eLoginType = ELoginType::ePROTOCOL_ERROR;
            return;
        }
        // Each accepted login starts outside a group, so a later join event carries channel -1
        // until FormGroup runs again.
        m_grouped = false;
        response.m_iAccontId = kAccountId;
        response.m_strConnectionToken = account.token;
        response.m_strUserName = account.name;
        response.m_iGolds = account.golds;
        response.m_iMoney = account.money;
        response.m_xp = account.xp;
        response.m_iAccountType = static_cast<int>(account.type);
        response.m_iChatBannedMinutesTime = account.chatBanMinutes;
        response.m_iSelectedVechicleId = account.selectedVehicle;
        response.m_vipEndSecondsTime = account.vipSeconds;
        response.m_clanId = account.clanId;
        response.m_platformToken = "platform-token";
        response.m_vehicles.emplace();
        for (const auto& [id, item] : account.items)
            response.m_vehicles->Add(id, item);
        response.m_friends.emplace();
        response.m_friendsStates.emplace();
        // Each friend id must also be a key of `players`: NameOf and `at` throw for an unknown
        // one.
        for (const int id : account.friends) {
            response.m_friends->Add(id, NameOf(id));
            response.m_friendsStates->Add(id, players.at(id).online);
        }
    });
    // Code 1 is for angle brackets and is tested first; code 2 is for an empty name or one that
    // another player has, compared exactly. The account is not among `players`, so its present
    // name is accepted again.
    On<Cl2Rc_TryChangeName>([this](const auto& request, auto& response) {
        const std::string name = request.m_name.value_or("");
        if (name.find_first_of("<>") != std::string::npos)
            response.m_iErrorCode = 1;
        else if (name.empty() ||
                 std::ranges::any_of(players, [&](const auto& other) { return other.second.name == name; }))
            response.m_iErrorCode = 2;
        else
            account.name = name;
    });
    On<Cl2Rc_TrySaveLoadAcc>(
        [](const auto&, auto& response) { response.m_otherAccounts = {{"other-access-id", "Veteran (level 9)"}}; });
    Accept<Cl2Rc_ServerQuestionResult>();
}

void ScriptedLobby::ScriptPurchases() {
    On<TryBuyVehicle>([this](const auto& request, auto& response) {
        // A negative id asks for whichever vehicle the account lacks, and the response then names
        // the one chosen.
        const int vehicleId = request.m_iVehicleId < 0 ? AnyVehicleNotOwned() : request.m_iVehicleId;
        // Ownership is tested before payment, so asking for an owned vehicle takes nothing from
        // the account.
        response.m_bSuccess =
            FindItem(&ItemInfo::m_vehicleId, vehicleId) < 0 && PayFor(StaticDb::Instance().vehicle.Find(vehicleId));
        response.m_iItemId = response.m_bSuccess ? GiveVehicle(vehicleId) : -1;
        response.m_iVehicleId = vehicleId;
        response.m_iGolds = account.golds;
        response.m_iMoney = account.money;
    });
    On<Cl2Rc_TryBuyCustomItem>([this](const auto& request, auto& response) {
        const int id = request.m_customItemId;
        response.m_success =
            FindItem(&ItemInfo::m_customItemId, id) < 0 && PayFor(StaticDb::Instance().custom_item.Find(id));
        response.m_itemId = response.m_success ? GiveCustomItem(id) : -1;
        response.m_customItemId = id;
        response.m_golds = account.golds;
        response.m_money = account.money;
    });
    On<Cl2Sv_BuyGolds>([this](const auto& request, auto& response) {
        const int* price = ValueAt(kMoneyForGolds, request.m_iGolds);
        // The client proves the request by hashing the connection token followed by the amount in
        // decimal digits, so a token made for 2500 does not serve for 7500.
        const bool genuine =
            request.m_strToken == Utils::String::Hash(account.token + std::to_string(request.m_iGolds));
        // Take comes last, so an unknown amount or a wrong token costs nothing. With the starting
        // balances, 2500 golds leave 5750 money and 27500 golds.
        response.m_bSuccess = price && genuine && Take(account.money, *price);
        if (response.m_bSuccess)
            account.golds += request.m_iGolds;
        // This is the new balance, not the amount bought.
        response.m_iGolds = account.golds;
        response.m_iMoney = account.money;
    });
    On<Cl2Rc_GetReward>([this](const auto& request, auto& response) {
        // Extracting removes the reward, so a second claim with the same token finds nothing and
        // fails.
        const auto claimed = m_rewards.extract(request.m_token.value_or(""));
        response.m_success = !claimed.empty();
        const Reward reward = claimed ? claimed.mapped() : Reward();
        response.m_gold = account.golds += reward.m_gold;
        response.m_money = account.money += reward.m_money;
        response.m_xp = account.xp += reward.m_xp;
    });
}

void ScriptedLobby::OfferReward(const Reward& reward) {
    // Stored before it is announced, so that a claim sent in reply finds it. Another reward with
    // the same token replaces the first, and one without a token is kept under the empty string.
    m_rewards[reward.m_token.value_or("")] = reward;
    Send(reward);
}

void ScriptedLobby::ScriptWeapons() {
    On<Cl2Rc_TryBuyWeapon>([this](const auto& request, auto& response) {
        response.m_weaponId = request.m_weaponId;
        response.m_success = PayFor(StaticDb::Instance().weapon.Find(request.m_weaponId));
        if (response.m_success) {
            // Must be read before GiveWeapon, after which the weapon is owned in either case.
            const bool owned = FindItem(&ItemInfo::m_weaponId, request.m_weaponId) >= 0;
            const int itemId = GiveWeapon(request.m_weaponId, 1);
            // An item id is sent only for a new item; -1 means that the count of an existing one
            // went up.
            response.m_itemId = owned ? -1 : itemId;
            response.m_count = account.items[itemId].m_count;
        }
        response.m_golds = account.golds;
        response.m_money = account.money;
    });
    On<Cl2Rc_ConsumeWeapon>([this](const auto& request, auto& response) {
        response.m_weaponId = request.m_weaponId;
        // Owned ids start above 100, so the -1 for a weapon not owned matches no item. An item
        // used up stays in the account with count 0, where further use fails and a purchase
        // refills it.
        if (ItemInfo* item = ValueAt(account.items, FindItem(&ItemInfo::m_weaponId, request.m_weaponId))) {
            response.m_success = Take(item->m_count, 1);
            response.m_count = item->m_count;
        }
    });
}

void ScriptedLobby::ScriptUpgrades() {
    On<Cl2Rc_TryStartUpgrade>([this](const auto& request, auto& response) {
        // One upgrade can be under way at a time. Code 2 reports it together with its details
        // below; code 1 means that none is under way after this request. A status check stops
        // before TryStartUpgrade, so it never pays.
        if (m_upgrade)
            response.m_iErrorCode = 2;
        else if (request.m_checkStatusOnly ||
                 !TryStartUpgrade(request.m_vehicleId, EUpgradeType(request.m_upgrateType)))
            response.m_iErrorCode = 1;
        response.m_golds = account.golds;
        if (!m_upgrade)
            return;
        response.m_itemId = m_upgrade->itemId;
        response.m_upgradeType = static_cast<std::uint8_t>(m_upgrade->part);
        response.m_upgradeLevel = m_upgrade->level;
        // Seconds since the start, not seconds left.
        response.m_upgradeTimeSec = static_cast<int>(Time::Precise() - m_upgrade->startTime);
    });
    On<Cl2Rc_TryEndUpgrade>([this](const auto& request, auto& response) {
        response.m_retCode = TryEndUpgrade(request.m_useMoney) ? 0 : 1;
        response.m_money = account.money;
    });
}

// Charges nothing, and throws if the vehicle is not owned. While the upgrade runs, the item holds
// the target level negated: the tower of vehicle 0 goes from 2 to -3, and TryEndUpgrade makes it
// 3.
void ScriptedLobby::BeginUpgrade(int vehicleId, EUpgradeType part, int secondsAgo) {
    const int itemId = FindItem(&ItemInfo::m_vehicleId, vehicleId);
    std::int8_t& level = LevelOf(account.items.at(itemId), part);
    // Reads the old level through the reference, so it has to come before the line that negates
    // it.
    m_upgrade = Upgrade{itemId, part, level + 1, Time::Precise() - secondsAgo};
    level = static_cast<std::int8_t>(-m_upgrade->level);
}

bool ScriptedLobby::TryStartUpgrade(int vehicleId, EUpgradeType part) {
    ItemInfo* item = ValueAt(account.items, FindItem(&ItemInfo::m_vehicleId, vehicleId));
    if (!item)
        return false;
    const int level = LevelOf(*item, part) + 1;
    // The level is tested first, so a part at its highest level costs no golds.
    if (level > kHighestUpgradeLevel || !Take(account.golds, UpgradesInfo::CalcStartPrice(level, vehicleId)))
        return false;
    BeginUpgrade(vehicleId, part);
    return true;
}

// Ending with money skips the wait and charges even if the time has passed; without money the full
// time must have passed. A refusal leaves the upgrade under way.
bool ScriptedLobby::TryEndUpgrade(bool useMoney) {
    if (!m_upgrade)
        return false;
    ItemInfo& item = account.items.at(m_upgrade->itemId);
    const bool due =
        Time::Precise() - m_upgrade->startTime >= UpgradesInfo::CalcTimeSeconds(m_upgrade->level, item.m_vehicleId);
    if (useMoney ? !Take(account.money, UpgradesInfo::CalcEndPrice(m_upgrade->level, item.m_vehicleId)) : !due)
        return false;
    // Replaces the negated level with the reached one, and needs `m_upgrade` before it is reset.
    LevelOf(item, m_upgrade->part) = static_cast<std::int8_t>(m_upgrade->level);
    m_upgrade.reset();
    return true;
}

void ScriptedLobby::SendToGame(const std::string& level) {
    sentLevel = level;
    // Channel -1 tells the client that it joins without a group.
    Send(Rc2Cl_JoinGame(gameHost, "game-token", level, m_grouped ? kGroupChannel : -1));
}

void ScriptedLobby::ScriptMatchmaking() {
    gameHost = Address();
    gameServers = {{"Europe", Address()}};
    rooms = {
        {"room-1", "Evening brawl", "Island", "Europe", 7, 20, false},
        {"room-2", "Clan practice", "Bases", "Europe", 3, 8, true},
        {"room-3", "Hold the points", "Points", "Europe", 9, 10, false},
    };
    On<Cl2Rc_GetGameServersList>([this](const auto&, auto& response) { response.m_servers = gameServers; });
    Accept<Cl2Rc_UpdateGameServersInfo>();
    // The response stays untouched; the client learns where to go from the join event. The level
    // is the lobby's choice, not the client's.
    On<GameRequest>([this](const auto& request, auto&) {
        account.selectedVehicle = request.m_iVehicleId;
        SendToGame(levelName);
    });
    On<Cl2Rc_GetOpenGameRooms>(
        [this](const auto&, auto& response) { response.m_rooms.emplace(rooms.begin(), rooms.end()); });
    On<Cl2Rc_CreateCustomGame>([this](const auto& request, auto& response) {
        // The fee is taken from money, 6000 to 5990 at first. If it is refused, the selected
        // vehicle stays as it was and no join event goes out.
        response.m_success = Take(account.money, kCustomGameFee);
        if (!response.m_success)
            return;
        account.selectedVehicle = request.m_vehicleId;
        response.m_gameGuid = "own-room";
        SendToGame(request.m_map.value_or(levelName));
    });
    On<Cl2Rc_JoinToCustomGame>([this](const auto& request, auto& response) {
        const auto room = std::ranges::find(rooms, request.m_guid, &Room::m_guid);
        // The password matters only for a private room; a public one ignores whatever was sent.
        response.m_success = room != rooms.end() && (!room->m_isPrivate || request.m_password == kRoomPassword);
        if (response.m_success)
            SendToGame(room->m_map.value_or(levelName));
    });
}

} // namespace qv::test
