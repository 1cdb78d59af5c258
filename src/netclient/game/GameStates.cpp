/*
 * Decides what a transport input does to the game: while waiting, the first status either connects
 * or ends it; while connected, events go to their handlers, answers to the operations manager, and
 * a lost connection ends it. The operations are registered with the peer's manager just while
 * Connected is the active state, and NetGame::SetCurrState drives both steps.
 */
#include "netclient/game/GameStates.h"

#include "netclient/game/GameOperations.h"
#include "netclient/game/NetGame.h"
#include "platform/core/Log.h"

namespace qv::MMO::Client {

using Network::StatusCode;

namespace {
using GameOperationSet = OperationSet<EnterToWorld, Move, LookToPoint, TryAttack, CreateExplosion, GetProperties,
                                      TryPickUp, Cl2Sv_AiRequest, Cl2Sv_EquipWeapon, Cl2Sv_ChangeWeaponState,
                                      Cl2Sv_TryChangeVehicle, Cl2Sv_TrySpawn, Cl2Sv_SendEmojiMessage, Cl2Sv_Jump,
                                      Cl2Sv_ChangeActiveWeapon, Cl2Sv_SendGameRulesEvent, Cl2Sv_DropWeapon>;
}

bool WaitingForConnect::OnStatusChanged(StatusCode statusCode) {
    Log::Info("WaitingForConnect::OnStatusChanged - {}", ToString(statusCode));
    if (statusCode == StatusCode::Connect)
        m_game.SetConnected();
    else
        m_game.SetDisconnected(statusCode);
    return true;
}

void Connected::OnActivate() {
    GameOperationSet::Register(m_game.OpManager());
}

// Needs the peer, since OpManager throws without one; NetGame keeps its peer after the connection
// has ended.
void Connected::OnDeactivate() {
    GameOperationSet::UnRegister(m_game.OpManager());
}

bool Connected::OnEventReceive(const Network::EventData& eventData) {
    const auto handler =
        Events::EventDataReader::ReadData(*this, eventData.Code(), eventData.Parameters(), eventData.DataOffset());
    if (handler)
        return handler->Exec();
    m_game.GameListener().LogError(m_game, "NET: Invalid reading event data! Event:" +
                                               ToString(Events::EDataType(eventData.Code())));
    // The false makes NetGame::OnEvent log a second line, which names the state.
    return false;
}

bool Connected::OnOperationResponse(const Network::OperationResponse& response) {
    return m_game.OpManager().OnOperationResponsed(response.OperationCode(), response.UniqId(), response.Parameters(),
                                                   response.DataOffset(), response.ReturnCode());
}

// A second Connect is not taken, so NetGame logs it as unexpected; every other status ends the
// game.
bool Connected::OnStatusChanged(StatusCode statusCode) {
    if (statusCode == StatusCode::Connect)
        return false;
    m_game.SetDisconnected(statusCode);
    return true;
}

} // namespace qv::MMO::Client
