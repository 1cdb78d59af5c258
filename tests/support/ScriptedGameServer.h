#pragma once

#include "netclient/game/WireValues.h"
#include "platform/core/Signal.h"
#include "protocol/operations/GameOperations.h"
#include "staticdb/Enums.h"
#include "support/ScriptedServer.h"

#include <array>

namespace qv::test {

/// A game server with which a test tells a battle. Items added before the player enters are announced as it does;
/// the player enters alive and with full health, however the session before left its avatar.
///
///     const int enemy = server.AddAvatar("Enemy", {0, 0, 20}, {{"team", 2}});
///     server.GiveWeapon(server.kPlayer, 0, 14);
///     server.MoveAvatar(enemy, {5, 0, 20});
///     server.Hurt(server.kPlayer, 50, enemy);
///     server.Kill(enemy, server.kPlayer);
///     server.SendResult({.kills = 1, .golds = 100});
///
/// Left alone it lets the player enter, equip, spawn, jump from the aircraft, pick up, drop, fire and reload. A ray
/// that names a target hurts it; any other shot makes a bullet, whose explosion hurts the target that it names.
/// On<Op>, Refuse<Op> and Ignore<Op> replace any of that.
class ScriptedGameServer : public ScriptedServer {
public:
    using Hashtable = MMO::Common::Hashtable;
    using EItemStates = MMO::Common::EItemStates;
    using EWeaponState = MMO::Common::EWeaponState;
    using EChunks = StaticData::EChunks;

    /// The item id of the local player's avatar.
    static constexpr int kPlayer = 1;
    static constexpr int kNobody = -1;
    static constexpr int kFullHp = 400;

    struct Slot {
        int weaponId = -1;
        int armed = 0;
        int spare = 0;
        bool reloading = false;
    };
    struct Avatar {
        vec3 position;
        EItemStates state = EItemStates::Idle;
        Hashtable properties;
        int revision = 0;
        std::array<Slot, MMO::Common::Constants::MAX_WEAPONS_COUNT> slots;

        int Int(const std::string& name) const;
    };
    struct Result {
        int kills = 0;
        int golds = 0;
        int money = 0;
        int xp = 0;
        int place = 1;
    };

    explicit ScriptedGameServer(std::string address = UniqueLoopbackAddress());

    bool HasEntered() const { return m_entered; }
    /// What the server holds of an avatar; the player's position follows its moves. Throws for an unknown id.
    const Avatar& AvatarOf(int id) const { return m_avatars.at(id); }

    /// Returns its id. It is on team 2 with full health unless `properties` say otherwise.
    int AddAvatar(const std::string& name, vec3 position, const Hashtable& properties = {});
    /// Walks there, facing the way it goes.
    void MoveAvatar(int id, vec3 position, float power = 1);
    /// Before the player has entered, this sets where it will.
    void Teleport(int id, vec3 position, float rotation = 0);
    void LookAt(int id, vec3 point);
    void Jump(int id);
    void ShowEmoji(int id, const std::string& emoji);
    void SetProperties(int id, const Hashtable& changes);
    void SetState(int id, EItemStates state);
    /// Idle, with full health.
    void Spawn(int id);
    /// Takes hit points, and kills at zero. The player is told of the damage that it deals or takes.
    void Hurt(int id, int damage, int attacker = kNobody, EChunks chunk = EChunks::BODY);
    /// With the scores and the kill notice.
    void Kill(int id, int killer = kNobody);
    /// Any item but the player.
    void Remove(int id);

    /// With a full magazine. A negative `weaponId` empties the slot.
    void GiveWeapon(int id, int slot, int weaponId, int spareBullets = 90);
    void SetActiveWeapon(int id, int weaponId);
    /// A reload ends by itself after the weapon's reload time.
    void SetWeaponState(int id, int slot, EWeaponState state);
    /// A weapon lying in the level. Returns its item id.
    int AddWeapon(int weaponId, vec3 position);
    /// A shot of that weapon, removed at the end of its life. Returns its item id.
    int AddBullet(int caster, int weaponId, vec3 position, vec3 direction, int slot = 0, int target = kNobody);

    // These need the player in the world, and so the level registered.
    void SetSceneProperties(int objectId, const Hashtable& changes);
    void SendSceneEvent(int objectId, int eventId, const Hashtable& parameters = {});
    void SendRuleEvent(int eventId, const Hashtable& parameters = {});
    void SendKillNotice(const std::string& killer, const std::string& target);
    void SendTimer(int seconds);
    void SendAliveCount(int alive);
    /// Hides the player in the aircraft until it asks to jump.
    void StartFlight(vec3 from, vec3 to);
    /// The player's own result.
    void SendResult(const Result& result);
    /// The end of a team match: every avatar gets the same reward.
    void EndMatch(int winnerTeam, int golds, int xp);

    /// Runs `step` after that much game time.
    void After(float seconds, std::function<void()> step);

    /// The id of the level's rules object.
    int rulesId = 1;
    /// The player asks to enter: what is set now reaches it with its first properties.
    Signal<> onEntering;
    /// The player has entered and has its properties.
    Signal<> onEntered;
    /// What the client adds to its account from the player's result or its share of a match's end: golds, money,
    /// experience.
    Signal<int, int, int> onEarned;
    /// The victim, then the killer.
    Signal<int, int> onKilled;
    /// Where a shot of the player's has landed, and its power.
    Signal<vec3, int> onImpact;

protected:
    void Tick() override;

private:
    struct LyingWeapon {
        int weaponId;
        vec3 position;
    };

    void ScriptWorld();
    void ScriptWeapons();
    void Enter(const MMO::Common::Operations::EnterToWorld::Request& request);
    void SendProperties(int id);
    bool Attack(const MMO::Common::Operations::TryAttack::Request& request);
    void Strike(int target, int weaponId, int chunk, vec3 point);
    void EndReload(int id, int slot);
    void AnnounceAvatar(int id);
    void AnnounceWeapon(int id);
    void AnnounceSlot(int id, int slot);
    std::string NameOf(int id) const;
    /// Sends only to a player who is in the world.
    void Tell(const MMO::Common::Events::Data& event);

    std::map<int, Avatar> m_avatars;
    std::map<int, LyingWeapon> m_weapons;
    std::multimap<double, std::function<void()>> m_steps;
    int m_nextItemId = 100;
    bool m_entered = false;
    bool m_playerKnowsItself = false;
};

/// A short match to look at: bots that walk in circles, weapons to pick up, a timer, and a result once the bots are
/// dead. It starts whenever a player enters.
void ScriptDemoMatch(ScriptedGameServer& server);

/// The error line that the client logs, as its session rules say, each time a game-server session ends.
inline constexpr const char* kSessionEndLine =
    "NET_ERROR:Unexpected StatusChanged! State:Disconnected STATUS:Disconnect";

} // namespace qv::test
