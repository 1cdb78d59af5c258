/*
 * Forwards rule events, property changes and the final result of a match to the listener of the
 * current NetGame. Each mode's handler picks which events go out, and shared functions shape the
 * arguments. The game is looked up anew for each report, so one must exist whenever a report is
 * made.
 */
#include "netclient/world/SceneRules.h"

#include "netclient/game/NetGame.h"

namespace qv::MMO::Client::World::Rules {

namespace {

/// Both modes number their events alike.
using EEvents = Common::World::Rules::CTF::EEvents;

// Throws instead of returning null, so callers can use the reference unchecked.
NetGame& CurrentGame() {
    NetGame* game = NetGame::Instance();
    if (!game)
        throw Failure("The rules have no game to report to");
    return *game;
}

void ReportKill(const Hashtable& parameters) {
    NetGame& game = CurrentGame();
    game.GameListener().ShowKillInfo(game, TextProperty(parameters, "killer"), TextProperty(parameters, "target"));
}

void ReportEvent(int eventId, const Hashtable& parameters) {
    NetGame& game = CurrentGame();
    game.GameListener().OnGameRulerEvent(game, eventId, parameters);
}

void ReportEnd(const Events::GameEnd& record) {
    NetGame& game = CurrentGame();
    std::vector<PlayerInfo> players;
    // The golds table decides who is listed. Each listed avatar needs an entry in the kills,
    // deaths and experience tables too, since at() has no fallback.
    for (const auto& [id, golds] : Present(record.m_arAddGolds, "golds")) {
        // Name and team come from the avatar, so an id the game cannot resolve is left out.
        if (const ItemPtr avatar = game.TryGetItem(EItemType::Avatar, id))
            players.push_back({.AvatarId = id,
                               .Name = avatar->Name(),
                               .Kills = Present(record.m_arKills, "kills").at(id),
                               .Deads = Present(record.m_arDeath, "deaths").at(id),
                               .Golds = golds,
                               .Team = avatar->Team(),
                               .Xp = Present(record.m_arXp, "experience").at(id)});
    }
    game.GameListener().OnGameEnd(record.m_iWinnerTeamId, players);
}

} // namespace

void SceneRules::OnPropertyChanged(const std::string& name) {
    // The field is already written at this point, so reading it back gives the new value.
    OnRulesPropertyChanged(name, GetProperty(name));
}

void SceneRules::OnRulesPropertyChanged(const std::string& name, const PropertyValue& value) {
    NetGame& game = CurrentGame();
    game.GameListener().OnGameRulesPropertyChanged(game, name, value);
}

void CTF::HandleEvent(int eventId, const Hashtable& parameters) {
    // There is no else: the listener gets the kill notice first and the general event after it.
    if (EEvents(eventId) == EEvents::ON_KILL)
        ReportKill(parameters);
    ReportEvent(eventId, parameters);
}

void CTF::OnGameEnd(const Events::GameEnd& record) {
    ReportEnd(record);
}

void Domination::HandleEvent(int eventId, const Hashtable& parameters) {
    if (EEvents(eventId) == EEvents::ON_KILL)
        ReportKill(parameters);
    else if (EEvents(eventId) == EEvents::ON_SYNCH_TIMER)
        ReportEvent(eventId, parameters);
}

void Domination::OnGameEnd(const Events::GameEnd& record) {
    ReportEnd(record);
}

} // namespace qv::MMO::Client::World::Rules
