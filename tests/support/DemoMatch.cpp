/*
 * Scripts a small match on the test server: four bots circle their homes, facing the player, until
 * time runs out or the last of them dies. ScriptDemoMatch hooks the match to the server's events,
 * so entering starts or restarts it and each kill recounts the survivors. Walk is the recurring
 * tick that moves the bots and watches the clock. Both ways to end lead to Finish, which sends one
 * result per start.
 */
#include "platform/core/Time.h"
#include "support/ScriptedGameServer.h"

namespace qv::test {

namespace {

constexpr int kRifle = 14;
constexpr float kWalkPeriod = 0.25f;
constexpr float kWalkRadius = 6;
constexpr float kMatchTime = 300;

class DemoMatch : public std::enable_shared_from_this<DemoMatch> {
public:
    explicit DemoMatch(ScriptedGameServer& server) : m_server(server) {
        for (const char* name : {"Ember", "Kestrel", "Moss", "Tundra"}) {
            // The number of homes so far serves as the bot's index: x becomes -21, -7, 7 and 21,
            // and vehicleId 0 to 3. The bot must therefore join m_homes only after both have been
            // read.
            const vec3 home(float(m_homes.size()) * 14 - 21, 0, 28);
            const int id = server.AddAvatar(name, home, {{"vehicleId", int(m_homes.size())}});
            server.GiveWeapon(id, 0, kRifle);
            server.SetActiveWeapon(id, kRifle);
            m_homes[id] = home;
        }
        server.GiveWeapon(server.kPlayer, 0, kRifle, 900);
    }

    void Start() {
        m_endTime = Time::Now() + kMatchTime;
        if (m_server.AvatarOf(m_server.kPlayer).slots[0].weaponId < 0)
            m_server.GiveWeapon(m_server.kPlayer, 0, kRifle, 900);
        m_server.SetProperties(m_server.kPlayer, {{"kills", 0}});
        for (const auto& [id, home] : m_homes)
            m_server.Spawn(id);
        m_server.SendAliveCount(BotsAlive() + 1);
        // Walk schedules itself again without end, so a second Start must not launch another
        // chain, or the bots would be updated twice per period.
        if (!std::exchange(m_running, true))
            Walk();
    }

    void CountSurvivors() {
        m_server.SendAliveCount(BotsAlive() + 1);
        // Relies on the server having changed the victim's state before it reports the kill.
        if (BotsAlive() == 0)
            Finish();
    }

private:
    bool IsAlive(int id) const { return m_server.AvatarOf(id).state == ScriptedGameServer::EItemStates::Idle; }

    int BotsAlive() const {
        return int(std::ranges::count_if(m_homes, [this](const auto& bot) { return IsAlive(bot.first); }));
    }

    void Walk() {
        for (const auto& [id, home] : m_homes) {
            // The position follows from the time rather than from the last step, so errors do not
            // add up. A round takes 2π / 0.6, about 10.5 seconds, and the id shifts each bot along
            // its circle.
            const float angle = Time::Now() * 0.6f + float(id);
            if (IsAlive(id)) {
                m_server.MoveAvatar(id, home + vec3(std::sin(angle), 0, std::cos(angle)) * kWalkRadius, 0.5f);
                m_server.LookAt(
                    id, Normalized(m_server.AvatarOf(m_server.kPlayer).position - m_server.AvatarOf(id).position));
            }
        }
        // Once the result is out neither branch applies: the timer falls silent while the living
        // bots walk on.
        if (m_endTime && Time::Now() >= *m_endTime)
            Finish();
        else if (m_endTime)
            m_server.SendTimer(int(*m_endTime - Time::Now()));
        // The pending call owns the match, so it needs an object held by a shared_ptr.
        m_server.After(kWalkPeriod, [self = shared_from_this()] { self->Walk(); });
    }

    void Finish() {
        // Clearing the end time lets just the first caller through, be it the clock or the last
        // kill.
        if (!std::exchange(m_endTime, std::nullopt))
            return;
        const int kills = m_server.AvatarOf(m_server.kPlayer).Int("kills");
        // The place is one behind the bots still alive: none left gives 1, two left give 3. Four
        // kills earn 200 golds and 120 xp.
        m_server.SendResult(
            {.kills = kills, .golds = 50 * kills, .money = 1, .xp = 30 * kills, .place = BotsAlive() + 1});
    }

    ScriptedGameServer& m_server;
    std::map<int, vec3> m_homes;
    /// Absent once the result has been sent.
    std::optional<float> m_endTime;
    bool m_running = false;
};

} // namespace

void ScriptDemoMatch(ScriptedGameServer& server) {
    float x = -6;
    // x grows before it is used, so the weapons lie at -3, 0, 3 and 6.
    for (const int weaponId : {35, 45, 52, 60})
        server.AddWeapon(weaponId, {x += 3, 0, 8});

    const auto match = std::make_shared<DemoMatch>(server);
    // These captured copies keep the match alive after this function returns.
    server.onEntered.Add([match] { match->Start(); });
    server.onKilled.Add([match](int, int) { match->CountSurvivors(); });
}

} // namespace qv::test
