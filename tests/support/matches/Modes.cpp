/*
 * Supplies the three modes that fill in Match, and picks one by the rules object found in the
 * level. LastStanding flies its bots in and drives them together with a shrinking zone. TeamMatch
 * adds respawns and a time limit for BaseAssault, which tracks the health of destroyable objects,
 * and PointCapture, which tracks the hold on each point. Both decide a win through Leader. A new
 * match is built whenever a player enters, after the old one has been cleared off the server.
 */
#include "gameplay/rules/Modes.h"

#include "netclient/world/Markers.h"
#include "netclient/world/SceneRules.h"
#include "staticdb/Enums.h"
#include "support/matches/Match.h"

namespace qv::test {
namespace {

using namespace MMO::Client::World::Objects;
using namespace MMO::Server::World::Objects;
namespace Types = MMO::Common::World::SceneObjectTypes;

// Searches down from the root of the object that carries the GameRules, so the level must have
// one. The result may be empty, and callers that use at(0) then throw.
template <class T>
std::vector<Handle<T>> InLevel() {
    const Handle<GameRules> rules = SceneObject::FindComponent<GameRules>();
    const std::vector<T*> found = rules->Object().Root().GetAllInChildren<T>(SceneObject::Search::All);
    return {found.begin(), found.end()};
}

/// The player and two team mates against twenty loners: a countdown, the flight, then a zone that closes in stages.
class LastStanding final : public Match {
public:
    using Match::Match;

private:
    static constexpr float kWarmUp = 5;
    static constexpr int kStages = 4;
    static constexpr float kFlightSpeed = 28;
    static constexpr float kFallSpeed = 9;

    void Begin() override {
        // Nobody comes back here, so the field has to last for the length of the match.
        m_damageToBots = std::clamp(int(1300 / m_length), 1, m_damageToBots);
        m_server.Teleport(kPlayer, SpawnPoints(0)[0]->Position());
        for (int i = 0; i < 22; ++i) {
            // The first two bots, 0 and 1, both join team 1; bots 2 to 21 get a team each, which
            // makes the twenty loners.
            const int id = AddBot(std::max(1, i), Around(PositionOf(kPlayer), 14));
            // Keeps the bot out of Act and Living until it has landed. Its route is still empty,
            // so Update does not make it glide yet either.
            m_bots.back().airborne = true;
            m_server.LookAt(id, Normalized(PositionOf(kPlayer) - PositionOf(id)));
        }
        m_server.SendAliveCount(int(m_bots.size()) + 1);
        m_centre = m_targetCentre = {m_zone->centerX, 0, m_zone->centerY};
        m_radius = m_targetRadius = m_zone->radius;
        After(kWarmUp, [this] { TakeOff(); });
    }

    void TakeOff() {
        const vec3 from = m_centre + vec3(-210, 65, -30);
        const vec3 heading = Normalized(vec3(7, 0, 1));
        // The path is 420 long, which takes 15 seconds at kFlightSpeed.
        m_server.StartFlight(from, from + heading * 420.0f);
        for (Bot& bot : m_bots) {
            const float way = m_random.Range(90.0f, 330.0f);
            m_server.SetState(bot.id, State::Hide);
            // The reference stays valid because no bot is added after Begin. A way of 90 to 330
            // puts the jump between 3.2 and 11.8 seconds after take-off.
            After(way / kFlightSpeed, [this, &bot, door = from + heading * way] {
                m_server.Teleport(bot.id, door);
                m_server.SetState(bot.id, State::Idle);
                // The single waypoint is the landing place, and setting it is what starts the
                // glide.
                bot.route = {m_field.GroundNear(Around(door, 110))};
            });
        }
        // For 300 seconds a stage is 60: the zone starts to close 42, 102, 162 and 222 seconds
        // after take-off and takes 42 seconds each time, so one narrowing is over before the next
        // begins. The last one closes it to nothing, which forces a decision before the time is
        // up.
        const float stage = m_length / (kStages + 1);
        for (int i = 1; i <= kStages; ++i)
            After(stage * (float(i) - 0.3f), [this, i, stage] { NarrowZone(i == kStages ? 0 : 0.5f, stage * 0.7f); });
    }

    void NarrowZone(float share, float seconds) {
        // Must come before the radius is cut. The centre moves by up to 0.3 of the old radius and
        // the new radius is at most 0.5 of it, so before the snap to reachable ground the new
        // circle lies within the old one.
        m_targetCentre = m_field.GroundNear(Around(m_targetCentre, m_targetRadius * 0.3f));
        m_targetRadius *= share;
        m_zoneSecondsLeft = seconds;
        m_server.SetSceneProperties(m_zone->Id(), {{"targetRadius", m_targetRadius},
                                                   {"targetCenterX", m_targetCentre.x},
                                                   {"targetCenterY", m_targetCentre.z}});
        // Makes the bots ask GoalOf again, now for the new circle. Those in the air keep their
        // route, as it holds their landing place.
        for (Bot& bot : m_bots)
            if (!bot.airborne)
                bot.route.clear();

        const vec3 wish = Around(m_targetCentre, 60);
        const auto drop = std::ranges::min(InLevel<AirDropSpawn>(), {}, [wish](const Handle<AirDropSpawn>& point) {
            return GroundDistance(point->Object().Position(), wish);
        });
        m_server.SendSceneEvent(drop->Id(), int(Types::AirDropSpawn::Events::ON_DROP));
        // The weapon appears only once the drop's animation has played, a little to the side of
        // it.
        After(drop->animationTime, [this, drop] {
            DropWeapon(int(StaticData::Bonuses::EBonusType::EPIC), drop->Object().Position() + kRight * 2.5f);
        });
    }

    void Update() override {
        for (Bot& bot : m_bots)
            if (bot.airborne && !bot.route.empty())
                Glide(bot);
        // Gliding needs every tick, but what follows runs about once a second, so the damage and
        // the shrinking below are amounts per second.
        if (m_elapsed < m_nextSecond)
            return;
        ++m_nextSecond;
        if (m_elapsed < kWarmUp)
            m_server.SendTimer(int(kWarmUp - m_elapsed) + 1);
        if (m_zoneSecondsLeft > 0)
            ShrinkZone();
        // The comparison includes equality so that a zone of radius 0 also hurts whoever stands
        // exactly at its centre. Living leaves out bots still in the air.
        for (const int id : Living())
            if (GroundDistance(PositionOf(id), m_centre) >= m_radius)
                m_server.Hurt(id, m_radius > 0 ? 12 : 80);
    }

    void Glide(Bot& bot) {
        const vec3 from = PositionOf(bot.id);
        // The part of the remaining way that sinks the bot by 9 * 0.2 = 1.8: with 60 still to fall
        // it is 0.03. Taking the same part of the sideways distance gives a straight line to the
        // landing place. The lower bound prevents a division by zero.
        const float share = kFallSpeed * kTick / std::max(from.y - bot.route[0].y, 0.01f);
        m_server.MoveAvatar(bot.id, Lerp(from, bot.route[0], share));
        // Once the rest fits into one tick the bot has landed, and Act takes over from the next
        // tick.
        bot.airborne = share < 1;
    }

    void ShrinkZone() {
        // Dividing by the seconds left gives equal steps: with 4 left the shares are 1/4, 1/3, 1/2
        // and 1, each a quarter of the original way.
        const float share = 1 / m_zoneSecondsLeft--;
        m_centre = Lerp(m_centre, m_targetCentre, share);
        m_radius = Lerp(m_radius, m_targetRadius, share);
        m_server.SetSceneProperties(m_zone->Id(),
                                    {{"radius", m_radius}, {"centerX", m_centre.x}, {"centerY", m_centre.z}});
        m_server.SendTimer(std::max(0, int(m_zoneSecondsLeft)));
    }

    vec3 GoalOf(const Bot& bot) override {
        if (TeamOf(bot.id) == TeamOf(kPlayer))
            return Around(PositionOf(kPlayer), 12);
        // Judged by the circle to come and not by the present one, so bots set out before the edge
        // reaches them. They aim within 0.6 of its radius, inside the 0.7 that counts as safe, and
        // so do not turn back on arrival.
        const bool safe = GroundDistance(PositionOf(bot.id), m_targetCentre) < m_targetRadius * 0.7f;
        return safe ? Around(PositionOf(bot.id), 30) : Around(m_targetCentre, m_targetRadius * 0.6f);
    }

    void OnKilled(int victim) override {
        // Tests for death instead of using Living, because bots that are hidden or still falling
        // count as alive too.
        const auto isAlive = [this](const Bot& bot) { return m_server.AvatarOf(bot.id).state != State::Death; };
        const auto isRival = [&](const Bot& bot) { return isAlive(bot) && TeamOf(bot.id) != TeamOf(kPlayer); };
        const auto rivals = int(std::ranges::count_if(m_bots, isRival));
        m_server.SendAliveCount(int(std::ranges::count_if(m_bots, isAlive)) + (victim != kPlayer));
        // The place is one more than the rivals left: 1 when the last of them falls, 7 when the
        // player dies with six still alive.
        if (victim == kPlayer || rivals == 0)
            Finish(rivals + 1);
    }

    Handle<GameZone> m_zone = InLevel<GameZone>().at(0);
    vec3 m_centre;
    vec3 m_targetCentre;
    float m_radius = 0;
    float m_targetRadius = 0;
    float m_zoneSecondsLeft = 0;
    float m_nextSecond = 0;
};

/// Five against five, with respawns, until a team has won or the time is up.
class TeamMatch : public Match {
public:
    using Match::Match;

protected:
    void Begin() override {
        PutAtSpawn(kPlayer);
        // Odd numbers give five bots for team 2 and even ones four for team 1, which leaves the
        // fifth place there to the player.
        for (int i = 1; i < 10; ++i)
            AddBot(1 + i % 2, Around(SpawnPoints(1 + i % 2).at(0)->Position(), 7));
        m_server.SendAliveCount(int(Living().size()));
    }

    void Update() override {
        m_server.SendTimer(int(std::ceil(m_length - m_elapsed)));
        if (m_elapsed >= m_length)
            Win(Leader());
    }

    // The team, 1 or 2, that wins if the match were decided now; it is also asked when the time
    // runs out.
    virtual int Leader() const = 0;

    void Win(int team) {
        m_server.EndMatch(team, 100, 50);
        Finish(team == TeamOf(kPlayer) ? 1 : 2);
    }

private:
    void PutAtSpawn(int id) {
        const auto points = SpawnPoints(TeamOf(id));
        const SceneObject& point = *points.at(m_random.Range(0, int(points.size())));
        // Also turns the avatar the way the spawn point faces.
        m_server.Teleport(id, point.Position(), point.Euler().y);
    }

    void OnKilled(int victim) override {
        m_server.SendAliveCount(int(Living().size()));
        // The victim is moved before it is spawned, so it comes back at its team's spawn point and
        // not where it fell. If the match ends during the delay, the respawn is dropped.
        After(InLevel<MMO::Client::World::Rules::SceneRules>().at(0)->GetSpawnDelay(), [this, victim] {
            PutAtSpawn(victim);
            m_server.Spawn(victim);
            m_server.SendAliveCount(int(Living().size()));
        });
    }
};

/// The bots march on the other base; whoever steps on a launch plate sends its rocket.
class BaseAssault final : public TeamMatch {
public:
    using TeamMatch::TeamMatch;

private:
    static constexpr float kSiegeRange = 24;
    static constexpr float kRocketFlight = 10;
    static constexpr float kRocketPause = 40;

    void Begin() override {
        // The avatars have to exist and be placed first; the health table must then be filled
        // before the first Update, as Leader and Damage look it up with at().
        TeamMatch::Begin();
        m_server.onImpact.Add(this, &BaseAssault::OnPlayersShot);
        for (const auto& target : m_targets)
            m_hp[target->Id()] = target->hpMax;
    }

    Destroyable& BaseOf(int team) const { return *(team == 1 ? m_rules->m_redFlag : m_rules->m_blueFlag); }
    // 3 - team swaps teams 1 and 2.
    Destroyable& TargetOf(int id) const { return BaseOf(3 - TeamOf(id)); }
    // Equal health goes to team 1.
    int Leader() const override { return m_hp.at(BaseOf(1).Id()) >= m_hp.at(BaseOf(2).Id()) ? 1 : 2; }

    vec3 GoalOf(const Bot& bot) override {
        const vec3 base = TargetOf(bot.id).Object().Position();
        const vec3 middle = (base + BaseOf(TeamOf(bot.id)).Object().Position()) / 2.0f;
        // With bases 200 apart the middle is 100 away, so a bot heads straight for the enemy base
        // once it is within 130. The extra 30 lets bots that reached a flank or the middle go on
        // instead of choosing another such point.
        if (GroundDistance(PositionOf(bot.id), base) < GroundDistance(middle, base) + 30)
            return Around(base, 15);
        // By way of a launch plate or a flank, so that the teams do not only meet head on.
        return m_random.Chance(0.25f) ? m_plates.at(TeamOf(bot.id) - 1)->Object().Position()
                                      : Around(middle + kRight * m_random.Range(-55.0f, 55.0f), 10);
    }

    std::optional<vec3> Besiege(const Bot& bot) override {
        Destroyable& base = TargetOf(bot.id);
        const vec3 at = base.Object().Position();
        // The sight ray stops 6 short of the base, so that the base's own colliders do not hide
        // it.
        if (GroundDistance(PositionOf(bot.id), at) > kSiegeRange || !Battlefield::Sees(PositionOf(bot.id), at, 6))
            return std::nullopt;
        // At five ticks a second this averages 120 points a second for each besieging bot. The bot
        // keeps aiming and firing on the ticks without a hit.
        if (m_random.Chance(0.3f))
            Damage(base, 80);
        return at + kUp * 3.0f;
    }

    void OnPlayersShot(vec3 point, int power) {
        for (const auto& target : m_targets) {
            const vec3 size = MMO::Client::ToVector(target->bound);
            // The box stands on the object's origin, centred sideways and reaching up from it, and
            // is compared in the object's own space so that rotation does not matter. It is grown
            // by 0.6 to accept impacts on or just outside the surface.
            const Bounds box{size * vec3(-0.5f, 0, -0.5f), size * vec3(0.5f, 1, 0.5f)};
            const bool isBase = target == &BaseOf(target->teamId);
            // Objects of the player's own team take no damage. An enemy base loses the full power
            // of the shot, any other target 1 point a hit.
            if (target->teamId != TeamOf(kPlayer) && box.Grown(0.6f).Contains(target->Object().ToLocal(point)))
                Damage(*target, isBase ? power : 1);
        }
    }

    void Damage(const Destroyable& target, int damage) {
        int& hp = m_hp.at(target.Id());
        // What is already destroyed is left alone, so its death is announced once and a fallen
        // base queues a single Win.
        if (hp == 0)
            return;
        hp = std::max(0, hp - damage);
        m_server.SetSceneProperties(target.Id(), {{"hp", hp}});
        if (hp > 0)
            return;
        m_server.SendSceneEvent(target.Id(), int(Types::Destroyable::Events::ON_DEATH));
        // After two seconds Leader finds the fallen base at 0 and names the other team.
        if (&target == &BaseOf(target.teamId))
            After(2, [this] { Win(Leader()); });
    }

    void Update() override {
        for (const int id : Living()) {
            const ActivationTrigger& plate = *m_plates.at(TeamOf(id) - 1);
            // Half the plate's width serves as a radius around its centre. A plate not used yet
            // has no entry, which reads as 0 and so as ready. Living includes the player, who can
            // launch in the same way.
            if (GroundDistance(PositionOf(id), plate.Object().Position()) < plate.bound.x / 2 &&
                m_elapsed >= m_plateReadyAt[plate.Id()])
                Launch(plate, TargetOf(id));
        }
        TeamMatch::Update();
    }

    void Launch(const ActivationTrigger& plate, Handle<Destroyable> target) {
        const int rocket = plate.objects.at(0);
        // Set at once, so that a second avatar on the plate in this tick does not launch again.
        // The pause counts from the launch, which leaves 30 seconds after the rocket lands.
        m_plateReadyAt[plate.Id()] = m_elapsed + kRocketPause;
        m_server.SetSceneProperties(rocket, {{SceneObjectWrapper::Prop_Enabled, true}});
        After(kRocketFlight, [this, rocket, target] {
            m_server.SetSceneProperties(rocket, {{SceneObjectWrapper::Prop_Enabled, false}});
            // A rocket takes a fifth of the full health, not of what is left.
            Damage(*target, target->hpMax / 5);
        });
    }

    Handle<Rules::DestroyBase> m_rules = InLevel<Rules::DestroyBase>().at(0);
    std::vector<Handle<Destroyable>> m_targets = InLevel<Destroyable>();
    /// Team 1's first.
    std::vector<Handle<ActivationTrigger>> m_plates = InLevel<ActivationTrigger>();
    /// By scene object id.
    std::map<int, int> m_hp;
    // The value of m_elapsed from which a plate, given by its scene object id, works again.
    std::map<int, float> m_plateReadyAt;
};

/// A team that stands alone on a point first wears down the other's hold on it, then takes it; held points score.
class PointCapture final : public TeamMatch {
public:
    using TeamMatch::TeamMatch;

private:
    // The progress, from 0 to 1, belongs to the taker. The owner is either 0 or the taker, and
    // keeps scoring while the other team wears the progress down, until it reaches 0.
    struct Hold {
        Handle<DominationPoint> point;
        int owner = 0;
        int taker = 0;
        float progress = 0;
    };

    void Begin() override {
        TeamMatch::Begin();
        for (const auto& point : InLevel<DominationPoint>())
            m_holds.push_back({point});
    }

    int Leader() const override { return m_scores[1] >= m_scores[2] ? 1 : 2; }

    vec3 GoalOf(const Bot& bot) override {
        const Hold hold = std::ranges::min(m_holds, {}, [&](const Hold& candidate) {
            const float distance = GroundDistance(PositionOf(bot.id), candidate.point->Object().Position());
            // Dividing the id by 2 sends neighbouring ids to the same favourite and spreads the
            // pairs over the points.
            const bool favourite = candidate.point == m_holds[bot.id / 2 % m_holds.size()].point;
            // The lowest cost wins. A point the team already owns costs 200 more and the favourite
            // 50 less, so an own point 30 away (230) loses to a foreign one 120 away (120).
            return distance + (candidate.owner == TeamOf(bot.id) ? 200 : 0) - (favourite ? 50 : 0);
        });
        // Stays well inside the radius, so that a bot on arrival counts as present in Contest.
        return Around(hold.point->Object().Position(), hold.point->radius * 0.7f);
    }

    void Update() override {
        // Two points held throughout reach the maximum just in time.
        const int maxScore = m_rules->maxScore;
        for (Hold& hold : m_holds) {
            Contest(hold);
            // One point yields 1 / 1.6 = 0.625 of the maximum over the whole length. Two yield
            // 1.25 of it and so get there after 80 percent of the time, 240 of 300 seconds.
            m_scores[hold.owner] += float(maxScore) * kTick / (1.6f * m_length);
        }
        m_server.SetSceneProperties(m_rules->Id(), {{"scoreTeam1", std::min(int(m_scores[1]), maxScore)},
                                                    {"scoreTeam2", std::min(int(m_scores[2]), maxScore)}});
        // Here the base Update is skipped, so that reaching the maximum on the last tick does not
        // call Win twice.
        if (m_scores[Leader()] >= float(maxScore))
            Win(Leader());
        else
            TeamMatch::Update();
    }

    void Contest(Hold& hold) {
        std::array<int, 3> present{};
        for (const int id : Living())
            present.at(TeamOf(id)) +=
                GroundDistance(PositionOf(id), hold.point->Object().Position()) < hold.point->radius + 2;
        // With both teams or neither on the point nothing moves: progress is frozen and does not
        // decay.
        if ((present[1] > 0) == (present[2] > 0))
            return;
        const int team = present[1] > 0 ? 1 : 2;
        // One avatar counts as 2 and three as 4, so three are twice as fast as one.
        const float step = hold.point->captureSpeed * kTick * float(1 + present[team]);
        hold.progress = Clamp01(hold.progress + (team == hold.taker ? step : -step));

        const int owner = hold.owner;
        // The hold is worn down to nothing: the point becomes neutral and the team present is the
        // new taker. A fresh point passes through here too, since its taker 0 matches no team, and
        // starts to fill on the next tick.
        if (hold.progress == 0)
            hold = {hold.point, 0, team};
        else if (hold.progress == 1)
            hold.owner = hold.taker;
        if (hold.owner != owner)
            m_server.SetSceneProperties(hold.point->Id(), {{"teamId", hold.owner}});
        // On its own, since the marker reads the capturing team when the progress changes.
        m_server.SetSceneProperties(hold.point->Id(), {{"captureTeam", hold.taker}});
        m_server.SetSceneProperties(hold.point->Id(), {{"captureProgress", hold.progress}});
    }

    Handle<MMO::Client::World::Rules::Domination> m_rules = InLevel<MMO::Client::World::Rules::Domination>().at(0);
    std::vector<Hold> m_holds;
    /// By team; nobody's points count for 0.
    std::array<float, 3> m_scores{};
};

// The last mode is the fallback for levels with neither of the two rules objects; it expects a
// GameZone in the level.
std::unique_ptr<Match> MatchOfLevel(ScriptedGameServer& server, float seconds) {
    if (!InLevel<Rules::DestroyBase>().empty())
        return std::make_unique<BaseAssault>(server, seconds);
    if (!InLevel<Rules::Domination>().empty())
        return std::make_unique<PointCapture>(server, seconds);
    return std::make_unique<LastStanding>(server, seconds);
}

} // namespace

void ScriptLevelMatch(ScriptedGameServer& server, float seconds) {
    // The shared pointer lets the handler be copied while its copies still refer to one match,
    // which lives on between entries.
    server.onEntered.Add([&server, seconds, match = std::make_shared<std::unique_ptr<Match>>()] {
        if (*match)
            (*match)->Clear();
        *match = MatchOfLevel(server, seconds);
        (*match)->Start();
    });
}

} // namespace qv::test
