#pragma once

#include "protocol/events/LobbyEvents.h"
#include "protocol/operations/LobbyOperations.h"
#include "protocol/operations/SocialOperations.h"
#include "support/ScriptedServer.h"

#include <set>

namespace qv::test {

/// A lobby that answers every operation plausibly from its public state: a well-stocked account that leads a clan,
/// friends, chat, top lists and custom games. Purchases cost what the design tables say, and every player accepts
/// every invitation at once. A test changes the state before the client asks, or replaces an answer with On, Answer,
/// Refuse or Ignore.
///
///     ScriptedLobby lobby;
///     lobby.account.golds = 10;
///     Settings::Current().lobbyAddress = lobby.Address();
class ScriptedLobby : public ScriptedServer {
public:
    using ItemInfo = MMO::Common::Operations::SItemInfo;
    using Room = MMO::Common::Operations::SGameRoomInfo;
    using Reward = MMO::Common::Events::Rc2Cl_HaveReward;
    using EUpgradeType = MMO::Common::EUpgradeType;

    static constexpr int kAccountId = 1001;
    static constexpr int kOnlineFriend = 2001;
    static constexpr int kSecondOnlineFriend = 2002;
    static constexpr int kOfflineFriend = 2004;
    /// Online, and neither a friend nor in the clan.
    static constexpr int kStranger = 2006;
    static constexpr int kClanId = 7;
    static constexpr int kGlobalChannel = 1;
    static constexpr int kGroupChannel = 900;
    static constexpr const char* kRoomPassword = "1234";

    static constexpr int ClanChannel(int clanId = kClanId) { return 500 + clanId; }

    struct Account {
        std::string name = "Tester";
        std::string token = "connection-token";
        int golds = 25000;
        int money = 6000;
        int xp = 5200;
        MMO::Common::EAccountType type = MMO::Common::EAccountType::eNORMAL;
        int chatBanMinutes = 0;
        int vipSeconds = 0;
        /// Set by each game request and custom game.
        int selectedVehicle = 0;
        /// -1 for none.
        int clanId = kClanId;
        /// By owned-item id. At first: vehicles 0 (partly upgraded), 1, 4 and 6, parachutes 1 and 12, hats 30 and 32,
        /// and three of each consumable.
        std::map<int, ItemInfo> items;
        std::set<int> friends;
    };

    struct Player {
        std::string name;
        int xp = 0;
        bool online = false;
        bool vip = false;
    };

    struct Clan {
        std::string name;
        std::string shortName;
        int score = 0;
        int leaderId = 0;
        /// Beside the account, which belongs by its `clanId`.
        std::set<int> members;
        bool vip = false;
    };

    explicit ScriptedLobby(std::string address = UniqueLoopbackAddress());

    // These add to the account without telling the client, and return the owned-item id.
    int GiveVehicle(int vehicleId);
    int GiveCustomItem(int customItemId);
    int GiveWeapon(int weaponId, int count);
    /// Puts the next level of that part under way, as if it had been paid for that long ago.
    void BeginUpgrade(int vehicleId, EUpgradeType part, int secondsAgo = 0);

    /// Announces a reward, which the client can then claim once.
    void OfferReward(const Reward& reward);
    void Say(int playerId, const std::string& message, int channel = kGlobalChannel);
    void Whisper(int playerId, const std::string& message);
    /// Tells the client of a group of these accounts, the first being its founder.
    void FormGroup(const std::vector<int>& accountIds);
    /// Tells the client to join `gameHost`.
    void SendToGame(const std::string& level);

    const std::string& NameOf(int accountId) const;

    Account account;
    /// Everybody else, by account id.
    std::map<int, Player> players;
    std::map<int, Clan> clans;
    std::vector<Room> rooms;
    /// Name to address. At first one, so that the client has nothing to ping.
    Dictionary<std::string, OptionalText> gameServers;
    /// This lobby's own address at first: a scripted game server can listen there too.
    std::string gameHost;
    /// Where a game request leads.
    std::string levelName = "Island";
    /// Where the last join event led, custom games included; empty before the first.
    std::string sentLevel;
    /// Who has said what in a shared channel; it is repeated to a client that enters the channel.
    std::map<int, std::vector<std::pair<int, std::string>>> chatHistory;

private:
    struct Upgrade {
        int itemId = 0;
        EUpgradeType part{};
        int level = 0;
        double startTime = 0;
    };

    void StockAccount();
    void ScriptLogin();
    void ScriptPurchases();
    void ScriptWeapons();
    void ScriptUpgrades();
    void ScriptMatchmaking();
    void Populate();
    void ScriptChat();
    void ScriptFriends();
    void ScriptGroup();
    void ScriptClans();
    void ScriptTopLists();

    int Give(int ItemInfo::* kind, int tableId);
    /// The owned-item id, or -1.
    int FindItem(int ItemInfo::* kind, int tableId) const;
    int AnyVehicleNotOwned() const;
    /// Takes the price of a design-table row; false for a null row and when the account has too little.
    template <class Row>
    bool PayFor(const std::shared_ptr<Row>& row);
    bool TryStartUpgrade(int vehicleId, EUpgradeType part);
    bool TryEndUpgrade(bool useMoney);
    void SendChat(MMO::Common::EChatMessageType type, int channel, int writerId, const std::string& message,
                  std::optional<int> messageId = {});
    void SendGroupState(int accountId, MMO::Common::EGroupStateCommand command);
    void Befriend(int playerId);
    std::vector<int> MembersOf(int clanId) const;

    int m_lastItemId = 100;
    int m_lastMessageId = 0;
    std::optional<Upgrade> m_upgrade;
    std::map<std::string, Reward> m_rewards;
    bool m_grouped = false;
};

} // namespace qv::test
