#pragma once

#include "support/ScriptedGameServer.h"
#include "support/ScriptedLobby.h"

namespace qv::test {

/// Lets the game server play the lobby's account, as a lobby and its game servers do between themselves, so that
/// what the client shows after a battle agrees with what the lobby answers next:
/// - the player enters with the account's name, the vehicle of its last game request and the consumables that it
///   holds, each in its slot and as many as it holds; every other slot is empty until the match arms it;
/// - each death of the player takes one of each consumable from its slot, as the client spends them on the account;
/// - what the battle adds to the client's account is added to the lobby's;
/// - once a player who has had its result has left, the lobby offers a battle reward. A player who leaves before the
///   end gets none.
/// Both servers must outlive the game server's scripts.
void ShareAccount(ScriptedLobby& lobby, ScriptedGameServer& game);

} // namespace qv::test
