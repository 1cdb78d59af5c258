#include "AllocationCount.h"
#include "content/levels/Levels.h"
#include "gameplay/battle/Game.h"
#include "platform/core/EnumName.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "support/BattleTest.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <thread>

namespace qv {
namespace {

using RealClock = std::chrono::steady_clock;

/// Fifty avatars that circle and fire around the crossroads of "Island", with the player looking on from its edge.
class Skirmish : public BattleTest {
public:
    static constexpr std::size_t kProjectiles = 100;

    explicit Skirmish(int avatars = 50) : m_avatars(avatars) {}

    void Start() {
        Random random(3);
        for (int i = 0; i < m_avatars; ++i) {
            const vec3 along = i % 2 ? kRight : kForward;
            const vec3 home = kCentre + along * random.Range(-14.0f, 60.0f);
            const int id =
                server.AddAvatar(fmt::format("Player {}", i), home, {{"vehicleId", i % 45}, {"hatId", i % 50}});
            server.GiveWeapon(id, 0, kRifle, 100'000);
            server.SetActiveWeapon(id, kRifle);
            m_fighters.emplace_back(id, home);
        }
        server.Teleport(kPlayer, kCentre - kForward * 20.0f);
        Enter("Island");
        for (const auto& [id, home] : m_fighters)
            server.SetWeaponState(id, 0, test::ScriptedGameServer::EWeaponState::FIRE);
        AimAt(kCentre + vec3(8, 2, 0));
    }

    /// What the server says during one frame. Each avatar reports five times a second.
    void Script() {
        for (std::size_t i = std::size_t(Time::Frame() % 10); i < m_fighters.size(); i += 10) {
            const auto& [id, home] = m_fighters[i];
            const vec3 out = FromEuler(0, Time::Now() * 90 + float(id) * 37, 0) * kForward;
            server.MoveAvatar(id, home + out * 2.5f, 0.5f);
            server.LookAt(id, home + out * 30.0f + kUp);
        }
        for (int shots = 0; shots < 3 && Projectiles() < kProjectiles; ++shots) {
            const auto& [id, home] = m_fighters[m_shots++ % m_fighters.size()];
            server.AddBullet(id, kLauncher, home + kUp * 3.0f, FromEuler(-20, float(m_shots * 47), 0) * kForward);
        }
        server.Pump();
    }

    static std::size_t Projectiles() { return Game::Instance().NetGame()->Items().OfType(EItemType::Bullet).size(); }

private:
    static constexpr int kRifle = 14;
    static constexpr int kLauncher = 64;
    const vec3 kCentre = content::levels::island::kCentre;

    void TestBody() override {}

    int m_avatars;
    std::vector<std::pair<int, vec3>> m_fighters;
    std::size_t m_shots = 0;
};

double CpuMilliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

/// Only the client's frame is timed. Frames keep to the real clock, so that events arrive as evenly as in play.
void Measure(benchmark::State& state, Skirmish& battle) {
    const std::chrono::duration<double> frameTime(Skirmish::kFrameTime);
    battle.Start();
    // 12 s of play, so that the effect pools are full: an explosion goes back to its pool only 7 s after it starts,
    // and until the first ones come back every new explosion is created.
    for (int warmUp = 0; warmUp < 600; ++warmUp) {
        battle.Script();
        battle.Play(Skirmish::kFrameTime);
    }
    std::map<std::string, double> sums;
    double longest = 0;
    for (auto _ : state) {
        battle.Script();
        const auto start = RealClock::now();
        const double mainStart = CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
        const double allStart = CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
        const std::size_t allocations = AllocationCount();
        const std::size_t allThreads = AllocationCountAllThreads();
        battle.Step();
        sums["allocations"] += double(AllocationCount() - allocations); // the game's frame, on the main thread
        // And what other threads took meanwhile: the network threads of the game and of the test server.
        sums["allocations_all_threads"] += double(AllocationCountAllThreads() - allThreads);
        const double seconds = std::chrono::duration<double>(RealClock::now() - start).count();
        state.SetIterationTime(seconds);
        longest = std::max(longest, seconds * 1e3);
        sums["main_cpu_ms"] += CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID) - mainStart;
        sums["all_cpu_ms"] += CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - allStart;
        sums["projectiles"] += double(Skirmish::Projectiles());
        if (battle.window) {
            sums["triangles"] += Graphics::LastFrameStats().triangles;
            sums["draws"] += Graphics::LastFrameStats().draws;
        }
        std::this_thread::sleep_until(start + frameTime);
    }
    for (const auto& [name, sum] : sums)
        state.counters[name] = {sum, benchmark::Counter::kAvgIterations};
    state.counters["longest_ms"] = longest;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_resident_mb"] = double(usage.ru_maxrss) / 1024.0; // of the whole run so far
    if (const std::string errors = battle.log.Errors(); !errors.empty())
        state.SkipWithError(errors.c_str());
}

void BattleFrameLogic(benchmark::State& state) {
    Skirmish battle;
    Graphics::SetQualityLevel(int(QualityLevel::Fastest));
    Measure(state, battle);
}

/// The same fight with 10 to 200 avatars, to see that the logic grows no faster than their number.
void BattleLogicByAvatars(benchmark::State& state) {
    Skirmish battle(int(state.range(0)));
    Graphics::SetQualityLevel(int(QualityLevel::Fastest));
    Measure(state, battle);
}

void BattleFrameDrawn(benchmark::State& state, QualityLevel quality) {
    Skirmish battle;
    battle.OpenWindow();
    Graphics::SetQualityLevel(int(quality));
    Measure(state, battle);
    battle.Shot(fmt::format("battle-frame-{}", EnumName(quality)));
}

void LevelLoad(benchmark::State& state, const char* level) {
    Skirmish game;
    for (auto _ : state) {
        Scenes::Load(level);
        game.Step(2);
    }
}

void ByFrames(benchmark::internal::Benchmark* run) {
    run->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200);
}
BENCHMARK(BattleFrameLogic)->Apply(ByFrames);
BENCHMARK(BattleLogicByAvatars)->Arg(10)->Arg(50)->Arg(100)->Arg(200)->Apply(ByFrames);
BENCHMARK_CAPTURE(BattleFrameDrawn, Fastest, QualityLevel::Fastest)->Apply(ByFrames);
BENCHMARK_CAPTURE(BattleFrameDrawn, Good, QualityLevel::Good)->Apply(ByFrames);
BENCHMARK_CAPTURE(BattleFrameDrawn, Best, QualityLevel::Best)->Apply(ByFrames);
BENCHMARK_CAPTURE(LevelLoad, Map, "Map")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LevelLoad, Island, "Island")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qv
