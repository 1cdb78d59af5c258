#pragma once

#include "platform/core/Random.h"
#include "support/ScriptedGameServer.h"
#include "support/ScriptedLobby.h"

namespace qv::test {

/// Has the scripted servers tell of things that can happen, in an order that nobody planned.
class RandomNews {
public:
    RandomNews(ScriptedLobby& lobby, ScriptedGameServer& server, std::uint64_t seed)
        : m_lobby(lobby), m_server(server), m_random(seed) {}

    void FromLobby();
    void FromBattle();
    // Well-formed, but with numbers and ids that no sound server sends.
    void NonsenseFromLobby();
    void NonsenseFromBattle();
    /// The player's result, or the end of the whole match.
    void EndBattle();

private:
    void MoveAvatar(int id);
    void ArmAvatar(int id);
    void ChangeCrowd();
    void ChangeLevel();
    vec3 NearPlayer();
    /// One of the weapon rows' ids; the table must not be empty.
    int AnyWeapon();
    int OddInt();
    float OddFloat();
    vec3 OddPoint();

    ScriptedLobby& m_lobby;
    ScriptedGameServer& m_server;
    Random m_random;
    std::vector<int> m_avatars{ScriptedGameServer::kPlayer};
};

/// While it lives, a server's datagrams come with damaged copies, again later, and out of order. None is lost.
class Mangler {
public:
    Mangler(ScriptedServer& server, std::uint64_t seed);
    ~Mangler();

private:
    std::vector<Bytes> Mangle(const Bytes& datagram);
    Bytes Damage(Bytes datagram);

    ScriptedServer& m_server;
    Random m_random;
    std::vector<Bytes> m_history;
    std::vector<Bytes> m_heldBack;
};

} // namespace qv::test
