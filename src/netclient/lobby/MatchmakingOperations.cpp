/*
 * Sends the matchmaking requests: server list, pings, quick game and custom rooms. Only the server
 * list has a handler that writes to Rc; the other requests pass none, so their answers reach the
 * caller through the handler object or the completion.
 */
#include "netclient/lobby/MatchmakingOperations.h"

#include "netclient/lobby/Rc.h"

namespace qv::MMO::Client {

auto Cl2Rc_GetGameServersList::SendRequest(Rc& rc, Completion done) -> HandlerPtr {
    return Send(rc, {}, std::move(done), [](Rc& rc, const Request&, const Response& answer) {
        // Clearing first keeps a repeated request from doubling the servers. An answer without a
        // list leaves it empty, and a server without an address is kept with an empty one.
        rc.GameServers().clear();
        if (answer.m_servers)
            for (const auto& [name, address] : *answer.m_servers)
                rc.GameServers().push_back({name, address.value_or("")});
        return EOpRet::SUCCESS;
    });
}

auto Cl2Rc_UpdateGameServersInfo::SendRequest(Rc& rc, Dictionary<std::string, int> serverName2Ping, Completion done)
    -> HandlerPtr {
    Request request;
    request.m_serversInfo = std::move(serverName2Ping);
    return Send(rc, std::move(request), std::move(done));
}

auto GameRequest::SendRequest(Rc& rc, int iSelectedVehicle, Completion done) -> HandlerPtr {
    Request request;
    request.m_iVehicleId = iSelectedVehicle;
    return Send(rc, std::move(request), std::move(done));
}

auto Cl2Rc_CreateCustomGame::SendRequest(Rc& rc, int vehicleId, int maxPl, std::string region, std::string passw,
                                         std::string map, Completion done) -> HandlerPtr {
    // Region, password and map are neighbouring strings in the parameter list, so a swapped pair
    // would still compile; check the order when calling.
    Request request;
    request.m_maxPlayers = maxPl;
    request.m_region = std::move(region);
    request.m_password = std::move(passw);
    request.m_vehicleId = vehicleId;
    request.m_map = std::move(map);
    return Send(rc, std::move(request), std::move(done));
}

auto Cl2Rc_GetOpenGameRooms::SendRequest(Rc& rc, Completion done) -> HandlerPtr {
    // The request has no fields to fill.
    return Send(rc, {}, std::move(done));
}

auto Cl2Rc_JoinToCustomGame::SendRequest(Rc& rc, std::string guid, std::string passw, Completion done) -> HandlerPtr {
    Request request;
    request.m_guid = std::move(guid);
    request.m_password = std::move(passw);
    return Send(rc, std::move(request), std::move(done));
}

} // namespace qv::MMO::Client
