#pragma once

#include "netclient/NetSettings.h"
#include "netclient/lobby/Account.h"
#include "netclient/lobby/AccountOperations.h"
#include "netclient/lobby/Group.h"
#include "netclient/lobby/MatchmakingOperations.h"
#include "netclient/lobby/SChatMessage.h"
#include "netclient/lobby/SocialOperations.h"
#include "netclient/lobby/TopPlayers.h"
#include "protocol/events/LobbyEvents.h"
#include "protocol/transport/ServerPeer.h"

#include <map>
#include <set>

namespace qv::MMO::Client {
class Peer;
}

namespace qv::MMO::Client::Reseption {

enum class ERcConnectState { DISCONNECT, WAITING_FOR_CONNECT, CONNECT };

class IRcListener {
public:
    virtual ~IRcListener() = default;
    virtual void OnConnect() = 0;
    virtual void OnLogining(int iAccountId, const std::string& strToken) = 0;
    virtual void OnDisconnect(Network::StatusCode returnCode) = 0;
};

struct GameServerInfo {
    std::string name;
    std::string connectionString;
    /// In milliseconds; -1 until a screen has measured it.
    int ping = -1;
};

/// The client of the lobby server, with the account and the social state that it keeps. It serves one connection and
/// never reconnects: its owner builds a new one, calls Init, and then Update regularly. Requests are the SendRequest
/// functions of the operation classes; answers and events are applied, and the signals raised, inside Update.
/// Main thread only. The owner must not destroy it from inside Update.
class Rc : public Account, public Tracked, public Network::IClietNetworkListener, public Common::Events::IEventDataDb {
public:
    using Reward = Common::Events::Rc2Cl_HaveReward;
    using Question = Common::Events::Rc2Cl_QuestionTask;
    using ClanRanking = std::vector<Cl2Rc_GetTopClans::CashItem>;

    static constexpr int kPort = 6041;

    /// The listener outlives this object.
    Rc(IRcListener& listener, NetSettings settings);
    ~Rc() override;

    /// The one built last; empty when there is none or it is gone.
    static Handle<Rc> Instance();

    /// Starts to connect over a peer whose listener is this object. False when the transport cannot start.
    bool Init(std::shared_ptr<Peer> peer);
    void Update();
    /// False, and the callback never runs, without a peer or for an operation that the lobby does not take.
    bool RequestOperation(Common::EType eType, std::shared_ptr<Common::IOperationHandler> handler,
                          Network::ClientOperationsManager::FinishCallback finishCallback, bool bReliable);

    IRcListener& Listener() const { return m_listener; }
    ERcConnectState ConnectState() const { return m_connectState; }
    void SetConnectState(ERcConnectState state) { m_connectState = state; }

    /// Rebuilt by every answer of Cl2Rc_GetGameServersList.
    std::vector<GameServerInfo>& GameServers() { return m_gameServers; }
    /// The lobby's questions that wait for the player; whoever answers one removes it.
    std::vector<Question>& Tasks() { return m_tasks; }

    const std::optional<Reseption::Group>& Group() const { return m_group; }
    /// One private conversation, oldest first. Shared channels are not kept.
    std::vector<SChatMessage> GetChatMessages(int channelId) const;
    /// The conversations with unread messages; whoever shows one removes it.
    std::set<int>& NotReadedMessages() { return m_arNewMessagesInChannels; }
    void TryBanChat(int channelId, std::string userName, std::string message, int hours, int accountId);
    /// None until the first answer of Cl2Rc_GetTopClans.
    const std::optional<ClanRanking>& TopClans() const { return m_topClans; }
    void SetTopClans(ClanRanking clans) { m_topClans = std::move(clans); }
    TopPlayers& Top5Info() { return m_topPlayers; }

    /// A vehicle id of -1 leaves the choice to the lobby.
    void TryBuyVehicle(int vehicleId, std::string order, std::string transaction, std::string saleToken,
                       Client::TryBuyVehicle::Completion done = {});
    /// Exchanges money for `count` golds.
    void TryBuyGold(int count, Cl2Sv_BuyGolds::Completion done = {});
    /// A copy of the unclaimed rewards, one to a token, in the order they were first announced.
    std::vector<Reward> Rewards() const { return m_rewards; }
    void RemoveReward(const std::string& token);
    void ClearRewardsCash() { m_rewards.clear(); }

    void SetDisconnected(Network::StatusCode /*statusCode*/) override {}
    void OnEvent(const Network::EventData& eventData) override;
    void OnOperationResponse(const Network::OperationResponse& response) override;
    void OnStatusChanged(Network::StatusCode statusCode) override;
    std::unique_ptr<Common::Events::IEventHandler> Instance(Common::Events::EDataType type) override;

    /// (host, level name): the lobby hands the client to a game server.
    Signal<const std::string&, const std::string&> OnRequestJoinGame;
    /// (token, vehicle id). Nothing raises it: an offer waits in SalesInfo.
    Signal<const std::string&, int> OnStartSales;
    Signal<const SChatMessage&> OnChatMessageResponce;
    Signal<const Common::Events::Rc2Cl_AddFriendRequest&> OnAddFriendRequest;
    /// Raised after Friends has changed.
    Signal<const Common::Events::Rc2Cl_ChangeFriendState&> OnChangeFriendState;
    /// Raised after Group has changed.
    Signal<const Common::Events::Rc2Cl_ChangeGroupState&> OnChangeGroupState;
    Signal<const Common::Events::Rc2Cl_GroupRequest&> OnGroupRequest;
    /// Raised before Items changes.
    Signal<const Common::Events::Rc2Cl_ChangeItemUpgrade&> OnChangeItemUpgrade;
    /// Raised after Rewards has changed.
    Signal<const Reward&> OnHaveReward;
    /// The other accounts that are linked to the player's platform account.
    Signal<const Dictionary<std::string, std::string>&> OnReciveOtherAcc;
    /// Raised after Tasks has changed.
    Signal<const Question&> OnServerQuestionTask;

private:
    template <class Record>
    std::unique_ptr<Common::Events::IEventHandler> HandlerOf(void (Rc::*method)(const Record&));

    void OnEvent_Rc2Cl_JoinGame(const Common::Events::Rc2Cl_JoinGame& record);
    void OnEvent_Rc2Cl_StartSale(const Common::Events::Rc2Cl_StartSale& record);
    void OnEvent_Rc2Cl_ChatMessage(const Common::Events::Rc2Cl_ChatMessage& record);
    void OnEvent_Rc2Cl_AddFriendRequest(const Common::Events::Rc2Cl_AddFriendRequest& record);
    void OnEvent_Rc2Cl_ChangeFriendState(const Common::Events::Rc2Cl_ChangeFriendState& record);
    void OnEvent_Rc2Cl_ChangeGroupState(const Common::Events::Rc2Cl_ChangeGroupState& record);
    void OnEvent_Rc2Cl_GroupRequest(const Common::Events::Rc2Cl_GroupRequest& record);
    void OnEvent_Rc2Cl_ChangeItemUpgrade(const Common::Events::Rc2Cl_ChangeItemUpgrade& record);
    void OnEvent_Rc2Cl_HaveReward(const Reward& record);
    void OnEvent_Rc2Cl_UpdateStaticDb(const Common::Events::Rc2Cl_UpdateStaticDb& record);
    void OnEvent_Rc2Cl_QuestionTask(const Question& record);
    void OnEvent_Rc2Cl_UpdateClanInfo(const Common::Events::Rc2Cl_UpdateClanInfo& record);

    IRcListener& m_listener;
    NetSettings m_settings;
    std::shared_ptr<Peer> m_peer;
    ERcConnectState m_connectState = ERcConnectState::DISCONNECT;
    std::vector<GameServerInfo> m_gameServers;
    std::vector<Question> m_tasks;
    std::optional<Reseption::Group> m_group;
    std::map<int, std::vector<SChatMessage>> m_arChatMessages;
    std::set<int> m_arNewMessagesInChannels;
    std::optional<ClanRanking> m_topClans;
    TopPlayers m_topPlayers;
    std::vector<Reward> m_rewards;
};

} // namespace qv::MMO::Client::Reseption
