/*
 * Runs the part of a match that does not depend on the mode, as a loop of ticks on the scripted
 * server's timer. Start prepares the player and the pick-ups, lets the mode set itself up in
 * Begin, and makes the first Tick, which then queues its successor. In a tick the bots act first,
 * then pick-ups are handed out, then the mode's Update runs. Finish sets the flag that After
 * checks, which ends the loop and drops the steps still waiting.
 */
#include "support/matches/Match.h"

#include "content/levels/LevelPicture.h"
#include "content/models/Emoji.h"
#include "content/models/character/Outfits.h"
#include "netclient/world/Markers.h"
#include "staticdb/BonusDb.h"

namespace qv::test {
namespace {

using MMO::Client::World::Objects::PlayerSpawnPoint;
using StaticData::Bonuses::BonusDb;

constexpr int kRifle = 14;
constexpr float kRunSpeed = 10;
constexpr float kSightRange = 34;
// Rolled once a tick, so five times a second: a bot with an enemy in sight lands two hits a second
// on average, which costs the player 16 points.
constexpr float kHitChance = 0.4f;
constexpr int kDamageToPlayer = 8;
constexpr const char* kBotNames[] = {"Ember", "Kestrel", "Moss",   "Tundra",  "Juniper", "Rook",   "Basalt",  "Wren",
                                     "Flint", "Sable",   "Nimbus", "Otter",   "Quill",   "Marlin", "Heather", "Cobalt",
                                     "Pike",  "Saffron", "Lynx",   "Thistle", "Brook",   "Garnet", "Finch"};

} // namespace

// The first spawn point serves as the origin of the walkable ground, so a level without one throws
// here.
Match::Match(ScriptedGameServer& server, float seconds)
    : m_server(server),
      m_length(seconds),
      m_field(Handle(SceneObject::FindComponent<content::LevelPicture>())->area, SpawnPoints(0).at(0)->Position()) {}

std::vector<const SceneObject*> Match::SpawnPoints(int team) {
    std::vector<const SceneObject*> points;
    for (const PlayerSpawnPoint* point : SceneObject::FindComponents<PlayerSpawnPoint>())
        if (team == 0 || point->teamId == team)
            points.push_back(&point->Object());
    return points;
}

void Match::Start() {
    m_server.onKilled.Add(this, [this](int victim, int) {
        if (!m_finished)
            OnKilled(victim);
    });
    m_server.SetProperties(kPlayer, {{"kills", 0}, {"deads", 0}});
    m_server.Spawn(kPlayer);
    // A negative id marks an empty slot; a weapon the player already carries there is kept.
    if (m_server.AvatarOf(kPlayer).slots[0].weaponId < 0)
        m_server.GiveWeapon(kPlayer, 0, kRifle, 900);
    for (auto* generator : SceneObject::FindComponents<MMO::Server::World::Objects::BonusGenerator>())
        m_pickUps.push_back({generator});
    for (PickUp& pickUp : m_pickUps)
        Stock(pickUp);
    // Begin has to come before the first Tick, which already calls the mode's GoalOf and Update.
    Begin();
    Tick();
}

void Match::Clear() {
    for (const Bot& bot : m_bots)
        m_server.Remove(bot.id);
    for (const int id : m_droppedWeapons)
        m_server.Remove(id);
}

void Match::After(float seconds, std::function<void()> step) {
    m_server.After(seconds, Callback<>(this, [this, step] {
                       // Tested when the timer fires and not when it is set, so steps queued
                       // before the end are dropped too.
                       if (!m_finished)
                           step();
                   }));
}

void Match::Finish(int place) {
    // A second call changes nothing, so the first place reported stands.
    if (std::exchange(m_finished, true))
        return;
    for (Bot& bot : m_bots) {
        SetFiring(bot, false);
        // With no pace the bot keeps its position and is reported as standing still.
        Walk(bot, 0);
    }
    const int kills = m_server.AvatarOf(kPlayer).Int("kills");
    // First place counts as three extra kills, any other as one: a winner with 4 kills is sent 40
    // * 7 = 280 and 25 * 7 = 175.
    const int bonus = place == 1 ? 3 : 1;
    m_server.SendResult({kills, 40 * (kills + bonus), bonus, 25 * (kills + bonus), place});
    m_server.SendRuleEvent(int(MMO::Common::World::Rules::CTF::EEvents::ON_FINISH_GAME));
}

int Match::AddBot(int team, vec3 position) {
    const int id = m_server.AddAvatar(kBotNames[m_bots.size() % std::size(kBotNames)], m_field.GroundNear(position),
                                      {{"team", team}, {"vehicleId", m_random.Range(0, content::kOutfitCount)}});
    m_server.GiveWeapon(id, 0, kRifle);
    m_server.SetActiveWeapon(id, kRifle);
    m_bots.push_back({id});
    return id;
}

std::vector<int> Match::Living() const {
    std::vector<int> ids{kPlayer};
    for (const Bot& bot : m_bots)
        if (!bot.airborne)
            ids.push_back(bot.id);
    std::erase_if(ids, [this](int id) { return m_server.AvatarOf(id).state != State::Idle; });
    return ids;
}

vec3 Match::Around(vec3 centre, float radius) {
    const vec2 offset = m_random.InCircle() * radius;
    // Keeps the height of the centre and ignores walls; callers that need ground to stand on pass
    // the result through the field.
    return centre + vec3(offset.x, 0, offset.y);
}

void Match::Tick() {
    m_elapsed += kTick;
    for (Bot& bot : m_bots) {
        if (m_server.AvatarOf(bot.id).state != State::Idle) {
            // A route planned before death starts from the wrong place after a respawn, so a new
            // one is made then.
            bot.route.clear();
            SetFiring(bot, false);
        } else if (!bot.airborne && !m_finished) {
            Act(bot);
        }
    }
    HandOutPickUps();
    if (!m_finished)
        Update();
    After(kTick, [this] { Tick(); });
}

void Match::Act(Bot& bot) {
    const std::optional<int> enemy = EnemyInSight(bot);
    const std::optional<vec3> aim = enemy ? PositionOf(*enemy) : Besiege(bot);
    // GoalOf is asked only when the last route is used up. A mode that wants its bots to turn
    // around earlier has to clear their routes.
    if (bot.route.empty())
        bot.route = m_field.RouteBack(PositionOf(bot.id), GoalOf(bot));
    Walk(bot, aim ? 0.25f : 0.75f);
    SetFiring(bot, aim.has_value());

    // Without a target the bot faces its next waypoint; if Walk has just used up the route, it
    // keeps its heading.
    if (const auto look = aim ? aim : bot.route.empty() ? std::nullopt : std::optional(bot.route.back()))
        m_server.LookAt(bot.id, Normalized(*look - PositionOf(bot.id)));
    // Only a living enemy is hurt here. Damage to what Besiege returns is up to the mode.
    if (enemy && m_random.Chance(kHitChance))
        m_server.Hurt(*enemy, *enemy == kPlayer ? kDamageToPlayer : m_damageToBots, bot.id);
    // At five ticks a second this comes to one emoji in 40 seconds for each team mate.
    if (TeamOf(bot.id) == TeamOf(kPlayer) && m_random.Chance(0.005f)) {
        const auto tags = content::EmojiTags();
        m_server.ShowEmoji(bot.id, std::string(tags[m_random.Range(0, int(tags.size()))]));
    }
}

std::optional<int> Match::EnemyInSight(const Bot& bot) const {
    std::optional<int> nearest;
    float range = kSightRange;
    for (const int id : Living()) {
        const float distance = glm::distance(PositionOf(id), PositionOf(bot.id));
        // The range shrinks with each find, and the ray comes last so that it is cast only for
        // candidates nearer than the best so far. The team test also rules out the bot itself.
        if (TeamOf(id) != TeamOf(bot.id) && distance < range && Battlefield::Sees(PositionOf(bot.id), PositionOf(id))) {
            nearest = id;
            range = distance;
        }
    }
    return nearest;
}

void Match::Walk(Bot& bot, float pace) {
    vec3 position = PositionOf(bot.id);
    // What is left of the step after one waypoint goes towards the next, so close waypoints do not
    // slow the bot. At a pace of 0.75 a tick covers 0.75 * 10 * 0.2 = 1.5.
    for (float left = pace * kRunSpeed * kTick; left > 0.01f && !bot.route.empty();) {
        const vec3 next = Approach(position, bot.route.back(), left);
        left -= glm::distance(std::exchange(position, next), next);
        if (glm::distance(position, bot.route.back()) < 0.02f)
            bot.route.pop_back();
    }
    m_server.MoveAvatar(bot.id, position, bot.route.empty() ? 0 : pace);
}

void Match::SetFiring(Bot& bot, bool firing) {
    using enum ScriptedGameServer::EWeaponState;
    // Sends a state only when it changes, though it is called every tick.
    if (std::exchange(bot.firing, firing) != firing)
        m_server.SetWeaponState(bot.id, 0, firing ? FIRE : IDLE);
}

int Match::DrawBonus(int bonusType) {
    const std::vector<int>& tier = BonusDb::Instance().m_type2bouse.at(StaticData::Bonuses::EBonusType(bonusType));
    return tier.at(m_random.Range(0, int(tier.size())));
}

void Match::LayBonus(int bonusId, vec3 position) {
    const int weaponId = BonusDb::Instance().Find(bonusId)->m_recordWeapon->id->Value();
    m_droppedWeapons.push_back(m_server.AddWeapon(weaponId, position));
}

void Match::DropWeapon(int bonusType, vec3 position) {
    LayBonus(DrawBonus(bonusType), position);
}

void Match::Stock(PickUp& pickUp) {
    pickUp.bonusId = DrawBonus(pickUp.generator->bonusType);
    m_server.SetSceneProperties(pickUp.generator->Id(), {{"bonusId", pickUp.bonusId}, {"haveBonus", true}});
}

/// What a spot shows becomes a weapon to pick up as the player comes near. Moves are reported only once a second,
/// hence the wide reach.
void Match::HandOutPickUps() {
    constexpr float kReach = 10;
    for (PickUp& pickUp : m_pickUps) {
        const vec3 position = pickUp.generator->Object().Position();
        if (pickUp.bonusId < 0 || glm::distance(position, PositionOf(kPlayer)) > kReach)
            continue;
        // The spot is marked empty as its weapon is laid, so the next tick does not lay another.
        // Nothing restocks it during the match.
        LayBonus(std::exchange(pickUp.bonusId, -1), position);
        m_server.SetSceneProperties(pickUp.generator->Id(), {{"haveBonus", false}});
    }
}

} // namespace qv::test
