#pragma once

#include "netclient/world/MatchObjects.h"
#include "platform/core/Random.h"
#include "support/ScriptedGameServer.h"
#include "support/matches/Battlefield.h"

namespace qv::test {

/// Plays a match in the mode of the battle level that is loaded in this process, afresh whenever a player enters.
/// It is decided within about `seconds`.
void ScriptLevelMatch(ScriptedGameServer& server, float seconds = 300);

/// What the modes share: bots that walk to goals and shoot at whom they meet, pick-ups, and the clock.
class Match : public Tracked {
public:
    Match(ScriptedGameServer& server, float seconds);
    virtual ~Match() = default;

    /// The player has entered.
    void Start();
    /// Takes the bots and whatever else it added off the server.
    void Clear();

protected:
    static constexpr int kPlayer = ScriptedGameServer::kPlayer;
    static constexpr float kTick = 0.2f;
    using State = ScriptedGameServer::EItemStates;

    struct Bot {
        int id = 0;
        std::vector<vec3> route;
        bool firing = false;
        /// While it is set the mode moves the bot.
        bool airborne = false;
    };

    virtual void Begin() = 0;
    /// Every kTick, after the bots.
    virtual void Update() = 0;
    /// Where a bot goes next.
    virtual vec3 GoalOf(const Bot& bot) = 0;
    /// What a bot with nobody in sight shoots at; it is asked every kTick.
    virtual std::optional<vec3> Besiege(const Bot&) { return std::nullopt; }
    virtual void OnKilled(int victim) = 0;

    int AddBot(int team, vec3 position);
    void DropWeapon(int bonusType, vec3 position);
    /// Unless the match has ended by then.
    void After(float seconds, std::function<void()> step);
    /// Sends the player's result, and stops.
    void Finish(int place);

    /// The player and the bots that are alive and on the field.
    std::vector<int> Living() const;
    int TeamOf(int id) const { return m_server.AvatarOf(id).Int("team"); }
    vec3 PositionOf(int id) const { return m_server.AvatarOf(id).position; }
    vec3 Around(vec3 centre, float radius);
    /// Of all teams when `team` is 0.
    static std::vector<const SceneObject*> SpawnPoints(int team);

    ScriptedGameServer& m_server;
    const float m_length;
    Random m_random{7};
    Battlefield m_field;
    std::vector<Bot> m_bots;
    float m_elapsed = 0;
    int m_damageToBots = 26;

private:
    struct PickUp {
        Handle<MMO::Server::World::Objects::BonusGenerator> generator;
        /// Negative while the spot is empty.
        int bonusId = -1;
    };

    void Tick();
    void Act(Bot& bot);
    std::optional<int> EnemyInSight(const Bot& bot) const;
    void Walk(Bot& bot, float pace);
    void SetFiring(Bot& bot, bool firing);
    int DrawBonus(int bonusType);
    void LayBonus(int bonusId, vec3 position);
    void Stock(PickUp& pickUp);
    void HandOutPickUps();

    std::vector<PickUp> m_pickUps;
    std::vector<int> m_droppedWeapons;
    bool m_finished = false;
};

} // namespace qv::test
