#pragma once

#include "netclient/lobby/LobbyOperation.h"
#include "protocol/operations/LobbyOperations.h"

// The roads into a match. Each ends with Rc::OnRequestJoinGame, not with an answer.
namespace qv::MMO::Client {

/// Rebuilds Rc::GameServers.
struct Cl2Rc_GetGameServersList : LobbyOperation<Common::Operations::Cl2Rc_GetGameServersList> {
    static HandlerPtr SendRequest(Rc& rc, Completion done = {});
};

/// Reports the measured pings.
struct Cl2Rc_UpdateGameServersInfo : LobbyOperation<Common::Operations::Cl2Rc_UpdateGameServersInfo> {
    static HandlerPtr SendRequest(Rc& rc, Dictionary<std::string, int> serverName2Ping, Completion done = {});
};

struct GameRequest : LobbyOperation<Common::Operations::GameRequest> {
    static HandlerPtr SendRequest(Rc& rc, int iSelectedVehicle, Completion done = {});
};

/// An empty password makes the game open to all.
struct Cl2Rc_CreateCustomGame : LobbyOperation<Common::Operations::Cl2Rc_CreateCustomGame> {
    static HandlerPtr SendRequest(Rc& rc, int vehicleId, int maxPl, std::string region, std::string passw,
                                  std::string map, Completion done = {});
};

struct Cl2Rc_GetOpenGameRooms : LobbyOperation<Common::Operations::Cl2Rc_GetOpenGameRooms> {
    static HandlerPtr SendRequest(Rc& rc, Completion done = {});
};

struct Cl2Rc_JoinToCustomGame : LobbyOperation<Common::Operations::Cl2Rc_JoinToCustomGame> {
    static HandlerPtr SendRequest(Rc& rc, std::string guid, std::string passw, Completion done = {});
};

} // namespace qv::MMO::Client
