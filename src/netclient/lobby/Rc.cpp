/*
 * Runs the client's connection to the lobby server and keeps what arrives over it. Init stores the
 * peer, connects and registers the operation types; after that Update services the peer, whose
 * callbacks end in OnStatusChanged, OnOperationResponse and OnEvent. Requests go the other way,
 * through RequestOperation to the peer's operation manager, which is also handed the answers.
 * Events become handlers that run at once and change the state held here.
 */
#include "netclient/lobby/Rc.h"

#include "netclient/Peer.h"
#include "platform/core/Log.h"
#include "platform/core/RunLocal.h"
#include "protocol/values/String.h"

namespace qv::MMO::Client::Reseption {
namespace {

using LobbyOperations =
    OperationSet<Login, GameRequest, TryBuyVehicle, Cl2Rc_TryChangeName, Cl2Sv_BuyGolds, Cl2Rc_ChatMessage,
                 Cl2Rc_ChatState, Cl2Rc_ChatBan, Cl2Rc_FindFriend, Cl2Rc_GetUserInfo, Cl2Rc_TryAddFriend,
                 Cl2Rc_AddFriendSuccess, Cl2Rc_TryAddToGroup, Cl2Rc_AddToGroupSuccess, Cl2Rc_GroupAction,
                 Cl2Rc_TryStartUpgrade, Cl2Rc_TryEndUpgrade, Cl2Rc_GetReward, Cl2Rc_GetTopInfo, Cl2Rc_TrySaveLoadAcc,
                 Cl2Rc_GetGameServersList, Cl2Rc_UpdateGameServersInfo, Cl2Rc_CreateCustomGame, Cl2Rc_GetOpenGameRooms,
                 Cl2Rc_JoinToCustomGame, Cl2Rc_TryCreateClan, Cl2Rc_GetTopClans, Cl2Rc_GetClanInfo, Cl2Rc_KickFromClan,
                 Cl2Rc_ServerQuestionResult, Cl2Rc_InviteToClan, Cl2Rc_TryBuyWeapon, Cl2Rc_TryBuyCustomItem,
                 Cl2Rc_DeleteFriend, Cl2Rc_ConsumeWeapon>;

// The handle follows the object without owning it. When a second Rc is built before the first is
// destroyed, it already points at the second, and the end of the first leaves it alone.
RunLocal<Handle<Rc>> s_instance;

} // namespace

Rc::Rc(IRcListener& listener, NetSettings settings) : m_listener(listener), m_settings(std::move(settings)) {
    *s_instance = this;
}

Rc::~Rc() {
    // Whoever else holds the peer must not be able to make it call a listener that is gone.
    if (m_peer)
        m_peer->Stop();
}

Handle<Rc> Rc::Instance() {
    return *s_instance;
}

bool Rc::Init(std::shared_ptr<Peer> peer) {
    m_peer = std::move(peer);
    Log::Info("Connect to RC: {}", m_settings.ServerAddress());
    // On failure m_peer stays set, while the state and the cached rewards are left as they were
    // and no operation is registered.
    if (!m_peer->Connect(m_settings.ServerAddress(), kPort, NetSettings::ConnectionKey(),
                         NetSettings::kReconnectDelayMs))
        return false;
    ClearRewardsCash();
    // Written after Connect, so it relies on OnStatusChanged not running inside that call;
    // otherwise this would overwrite CONNECT.
    m_connectState = ERcConnectState::WAITING_FOR_CONNECT;
    LobbyOperations::Register(m_peer->OpManager());
    return true;
}

void Rc::Update() {
    if (m_peer)
        m_peer->Service();
}

bool Rc::RequestOperation(Common::EType eType, std::shared_ptr<Common::IOperationHandler> handler,
                          Network::ClientOperationsManager::FinishCallback finishCallback, bool bReliable) {
    // Without a peer the refusal is silent; one that comes from the operation manager is logged.
    if (!m_peer)
        return false;
    if (m_peer->OpManager().RequestOperation(eType, std::move(handler), std::move(finishCallback), bReliable))
        return true;
    Log::Info("Invalid operation request! {}", ToString(eType));
    return false;
}

void Rc::OnStatusChanged(Network::StatusCode statusCode) {
    // Any status other than Connect counts as a lost connection. Both paths write the state before
    // they tell the listener, so ConnectState already gives the new value there.
    if (statusCode == Network::StatusCode::Connect) {
        m_connectState = ERcConnectState::CONNECT;
        m_listener.OnConnect();
        return;
    }
    // Of the cached social state only the group is dropped; conversations, tasks and rewards stay
    // readable.
    m_group.reset();
    m_connectState = ERcConnectState::DISCONNECT;
    m_listener.OnDisconnect(statusCode);
}

void Rc::OnOperationResponse(const Network::OperationResponse& response) {
    m_peer->OpManager().OnOperationResponsed(response.OperationCode(), response.UniqId(), response.Parameters(),
                                             response.DataOffset(), response.ReturnCode());
}

void Rc::OnEvent(const Network::EventData& eventData) {
    using namespace Common::Events;
    if (const auto handler =
            EventDataReader::ReadData(*this, eventData.Code(), eventData.Parameters(), eventData.DataOffset()))
        handler->Exec();
    else
        Log::Error("RC_NET: Invalid reading event data! Event:{}", ToString(static_cast<EDataType>(eventData.Code())));
}

std::vector<SChatMessage> Rc::GetChatMessages(int channelId) const {
    // A lookup that adds nothing: an unknown channel gives an empty list and leaves no entry
    // behind.
    const auto* conversation = ValueAt(m_arChatMessages, channelId);
    return conversation ? *conversation : std::vector<SChatMessage>();
}

void Rc::TryBanChat(int channelId, std::string userName, std::string message, int hours, int accountId) {
    Cl2Rc_ChatBan::SendRequest(*this, channelId, std::move(userName), std::move(message), hours, accountId);
}

void Rc::TryBuyVehicle(int vehicleId, std::string order, std::string transaction, std::string saleToken,
                       Client::TryBuyVehicle::Completion done) {
    Client::TryBuyVehicle::SendRequest(*this, vehicleId, std::move(order), std::move(transaction), std::move(saleToken),
                                       std::move(done));
}

void Rc::TryBuyGold(int count, Cl2Sv_BuyGolds::Completion done) {
    // The count is appended in decimal, so token "ab" and count 50 hash "ab50". The count sent
    // below must be the same one.
    const std::string digest = Common::Utils::String::Hash(Token() + std::to_string(count));
    Cl2Sv_BuyGolds::SendRequest(*this, "", "", digest, count, std::move(done));
}

void Rc::RemoveReward(const std::string& token) {
    // An unknown token changes nothing. Callers may loop over Rewards() while removing, because
    // that is a copy.
    std::erase_if(m_rewards, [&](const Reward& reward) { return reward.m_token == token; });
}

} // namespace qv::MMO::Client::Reseption
