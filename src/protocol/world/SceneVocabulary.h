/*
 * Holds constants alone: strings that name properties and enums that number events, with structs
 * serving as scopes for them. Both sides must agree on the exact text and numbers, so a changed
 * spelling or a reordered enum breaks the exchange with a peer that still has the old one. The
 * enumerators have no explicit values and count from 0, so a new one goes at the end.
 */
#pragma once

#include <cstdint>

// The property names and event numbers by which client and servers speak of a level's objects and rules.
namespace qv::MMO::Common::World {

namespace Rules {

struct CTF {
    static constexpr const char* SpawnDelay = "spawnDelay";
    static constexpr const char* Property_ItemTeam = "team";
    static constexpr const char* Property_ItemKills = "kills";
    static constexpr const char* Property_ItemDeads = "deads";
    // ON_KILL is 0 and ON_FINISH_GAME is 4; inserting one between them would shift all that
    // follow.
    enum class EEvents : int32_t { ON_KILL, ON_SYNCH_TIMER, ON_START_GAME, ON_SYNCH_ALIVE, ON_FINISH_GAME };
    // Numbered separately: its 0 is also ON_KILL in EEvents, so a number has meaning only together
    // with its enum.
    enum class EClientEvents : int32_t { ON_JUMP_FROM_AIRPLANE };
};

struct Domination {
    static constexpr const char* SpawnDelay = "spawnDelay";
    static constexpr const char* ScoreTeam1 = "scoreTeam1";
    static constexpr const char* ScoreTeam2 = "scoreTeam2";
    static constexpr const char* MaxScore = "maxScore";
    enum class EEvents : int32_t { ON_KILL };
};

} // namespace Rules

namespace SceneObjectTypes {

// A rule initialised to zero is ANY.
enum class EActivationRule : int32_t { ANY, PLAYERS };

struct ActivationTrigger {
    static constexpr const char* activationRule = "activationRule";
    static constexpr const char* bound = "bound";
    static constexpr const char* objects = "objects";
};

struct Destroyable {
    static constexpr const char* hp = "hp";
    static constexpr const char* teamId = "teamId";
    static constexpr const char* isDead = "isDead";
    static constexpr const char* bound = "bound";
    enum class Events : int32_t { ON_DEATH, ON_REVIVE };
};

struct DominationPoint {
    // The same text as Destroyable::teamId, though the constants differ in case; only the text
    // counts as the key.
    static constexpr const char* TeamId = "teamId";
    static constexpr const char* CaptureProgress = "captureProgress";
    static constexpr const char* Radius = "radius";
    static constexpr const char* CaptureSpeed = "captureSpeed";
    static constexpr const char* CaptureTeam = "captureTeam";
};

struct PlayerSpawnPoint {
    static constexpr const char* TeamId = "teamId";
};

struct SpawnPoint {
    static constexpr const char* Prototype = "prototype";
    // Written with an underscore, unlike the other keys here, and has to be matched as it stands.
    static constexpr const char* MaxCount = "max_count";
    static constexpr const char* Delay = "delay";
};

struct AirDropSpawn {
    enum class Events : int32_t { ON_DROP };
};

struct BigRoket {
    enum class Events : int32_t {};
};

} // namespace SceneObjectTypes

} // namespace qv::MMO::Common::World
