/*
 * Binds each event type that the lobby client handles to a member function, which updates the
 * cached state, raises a signal, or does both. OnEvent in Rc.cpp starts this: the reader gets Rc
 * as its source of handlers, and the handler it returns is executed straight away. Most signals go
 * out after the state has changed, so a listener that looks at Rc finds it up to date; joining a
 * game and item upgrades are the exceptions. Strings missing from a record are stored as empty
 * ones.
 */
#include "netclient/Peer.h"
#include "netclient/lobby/Rc.h"
#include "staticdb/StaticDb.h"

// What each of the lobby's events does to Rc.
namespace qv::MMO::Client::Reseption {

using namespace Common::Events;
using StaticData::item;

template <class Record>
std::unique_ptr<IEventHandler> Rc::HandlerOf(void (Rc::*method)(const Record&)) {
    // The lambda holds a bare this, so a handler must not outlive its Rc. OnEvent meets that by
    // running the handler and dropping it before it returns.
    return std::make_unique<EventHandler<Record>>([this, method](const Record& record) { (this->*method)(record); });
}

// A new event needs a case here as well as its OnEvent_ method; without the case it falls to the
// default and gets no handler.
std::unique_ptr<IEventHandler> Rc::Instance(EDataType type) {
    switch (type) {
    case EDataType::Rc2Cl_JoinGame: return HandlerOf(&Rc::OnEvent_Rc2Cl_JoinGame);
    case EDataType::Rc2Cl_StartSale: return HandlerOf(&Rc::OnEvent_Rc2Cl_StartSale);
    case EDataType::Rc2Cl_ChatMessage: return HandlerOf(&Rc::OnEvent_Rc2Cl_ChatMessage);
    case EDataType::Rc2Cl_AddFriendRequest: return HandlerOf(&Rc::OnEvent_Rc2Cl_AddFriendRequest);
    case EDataType::Rc2Cl_ChangeFriendState: return HandlerOf(&Rc::OnEvent_Rc2Cl_ChangeFriendState);
    case EDataType::Rc2Cl_ChangeGroupState: return HandlerOf(&Rc::OnEvent_Rc2Cl_ChangeGroupState);
    case EDataType::Rc2Cl_GroupRequest: return HandlerOf(&Rc::OnEvent_Rc2Cl_GroupRequest);
    case EDataType::Rc2Cl_ChangeItemUpgrade: return HandlerOf(&Rc::OnEvent_Rc2Cl_ChangeItemUpgrade);
    case EDataType::Rc2Cl_HaveReward: return HandlerOf(&Rc::OnEvent_Rc2Cl_HaveReward);
    case EDataType::Rc2Cl_UpdateStaticDb: return HandlerOf(&Rc::OnEvent_Rc2Cl_UpdateStaticDb);
    case EDataType::Rc2Cl_QuestionTask: return HandlerOf(&Rc::OnEvent_Rc2Cl_QuestionTask);
    case EDataType::Rc2Cl_UpdateClanInfo: return HandlerOf(&Rc::OnEvent_Rc2Cl_UpdateClanInfo);
    default: return nullptr;
    }
}

void Rc::OnEvent_Rc2Cl_JoinGame(const Rc2Cl_JoinGame& record) {
    // Listeners run before the group takes its new chat id, so during this signal the group still
    // has the old one. Without a group the chat id is dropped.
    OnRequestJoinGame.RaiseGuarded(record.m_host.value_or(""), record.m_levelName.value_or(""));
    if (m_group)
        m_group->SetChatId(record.m_chatId);
}

void Rc::OnEvent_Rc2Cl_StartSale(const Rc2Cl_StartSale& record) {
    // A later offer replaces the earlier one; no queue is kept.
    SetSalesInfo(Reseption::SalesInfo{record.m_saleToken.value_or(""), record.m_vehicleId});
}

void Rc::OnEvent_Rc2Cl_ChatMessage(const Rc2Cl_ChatMessage& record) {
    SChatMessage message = SChatMessage::From(record);
    if (message.m_eType == Common::EChatMessageType::ePRIVATE) {
        auto& conversation = m_arChatMessages[message.m_iChannelId];
        // The lobby's message id gives way to the index in the conversation: the first message
        // gets 0, the third gets 2. It is set before the push, so the stored copy and the one
        // given to listeners agree.
        message.m_iMessageId = static_cast<int>(conversation.size());
        conversation.push_back(message);
        m_arNewMessagesInChannels.insert(message.m_iChannelId);
    }
    OnChatMessageResponce.RaiseGuarded(message);
}

void Rc::OnEvent_Rc2Cl_AddFriendRequest(const Rc2Cl_AddFriendRequest& record) {
    OnAddFriendRequest.RaiseGuarded(record);
}

void Rc::OnEvent_Rc2Cl_ChangeFriendState(const Rc2Cl_ChangeFriendState& record) {
    const FriendInfo state{record.m_friendId, record.m_name.value_or(""), record.m_online};
    // A cleared m_friend means the friendship ended. Otherwise the entry with that id is
    // overwritten in place, which keeps its position and avoids a duplicate when a friend merely
    // goes on or offline.
    if (!record.m_friend)
        RemoveFriend(state.id);
    else if (const auto listed = std::ranges::find(Friends(), state.id, &FriendInfo::id); listed != Friends().end())
        *listed = state;
    else
        Friends().push_back(state);
    OnChangeFriendState.RaiseGuarded(record);
}

void Rc::OnEvent_Rc2Cl_ChangeGroupState(const Rc2Cl_ChangeGroupState& record) {
    const auto command = static_cast<Common::EGroupStateCommand>(record.m_state);
    // Deletion is tested first, as it applies with or without a group. An existing group handles
    // every other command itself, even eCREATE_GROUP. With no group, commands other than
    // eCREATE_GROUP change nothing, yet the signal below is still raised.
    if (command == Common::EGroupStateCommand::eDELETE_GROUP)
        m_group.reset();
    else if (m_group)
        m_group->Apply(command, record.m_accId, record.m_name.value_or(""));
    else if (command == Common::EGroupStateCommand::eCREATE_GROUP)
        m_group.emplace(record.m_accId, record.m_name.value_or(""));
    OnChangeGroupState.RaiseGuarded(record);
}

void Rc::OnEvent_Rc2Cl_GroupRequest(const Rc2Cl_GroupRequest& record) {
    OnGroupRequest.RaiseGuarded(record);
}

void Rc::OnEvent_Rc2Cl_ChangeItemUpgrade(const Rc2Cl_ChangeItemUpgrade& record) {
    // Raised first so that a listener can still read the old levels from Items and compare them
    // with the record.
    OnChangeItemUpgrade.RaiseGuarded(record);
    if (const OwnedItem row = FindOwnedItem(Items(), &item::vehicle_id, record.m_vehicleId)) {
        row->upgrade_armor = int{record.m_upgradeArmor};
        row->upgrade_engine = int{record.m_upgradeEngine};
        row->upgrade_gun = int{record.m_upgradeGun};
        row->upgrade_tower = int{record.m_upgradeTower};
        row->upgrade_track = int{record.m_upgradeTrack};
    }
}

void Rc::OnEvent_Rc2Cl_HaveReward(const Reward& record) {
    // A token announced again updates its reward in place, so tokens stay unique and the order
    // does not shift.
    if (const auto known = std::ranges::find(m_rewards, record.m_token, &Reward::m_token); known != m_rewards.end())
        *known = record;
    else
        m_rewards.push_back(record);
    OnHaveReward.RaiseGuarded(record);
}

void Rc::OnEvent_Rc2Cl_UpdateStaticDb(const Rc2Cl_UpdateStaticDb& record) {
    // The change goes to the shared StaticDb, not into this object, and no signal of Rc announces
    // it.
    StaticDb::Instance().Replicate(record.m_replication);
}

void Rc::OnEvent_Rc2Cl_QuestionTask(const Question& record) {
    m_tasks.push_back(record);
    OnServerQuestionTask.RaiseGuarded(record);
}

void Rc::OnEvent_Rc2Cl_UpdateClanInfo(const Rc2Cl_UpdateClanInfo& record) {
    // An account that gains a clan learns of it from the login on its next connection.
    if (ClanId() == kNoClan && record.m_clanId >= 1)
        return m_peer->Disconnect();
    // The old clan's details go first, so they are never shown under the new id. The id must be
    // set before the request, because the answer is kept only if it matches ClanId().
    SetClanInfo(std::nullopt);
    SetClanId(record.m_clanId);
    Cl2Rc_GetClanInfo::SendRequest(*this, record.m_clanId);
}

} // namespace qv::MMO::Client::Reseption
