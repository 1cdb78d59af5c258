/*
 * Runs the game frame by frame. Run paces the calls to Step, which interleaves the phase signals
 * with the World's callbacks, tasks and destruction, so their order is set in one place. The phase
 * signals, pause flag and frame rate sit in a RunLocal and the quit flag in an atomic; the
 * destructor resets both, so a later Engine starts afresh.
 */
#include "platform/scene/Engine.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/RunLocal.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"

#include <atomic>

namespace platform {

namespace {

constexpr double kPausedFrameTime = 0.05;

struct LoopState {
    std::array<Signal<>, std::size_t(Phase::Count)> phases;
    int targetFrameRate = 60;
    bool paused = false;
};

RunLocal<LoopState> s_loop;
std::atomic<bool> s_quitRequested = false;

void RunPhase(Phase phase) {
    Engine::On(phase).RaiseGuarded();
}

} // namespace

Engine::Engine(std::uint64_t randomSeed) {
    MainThread::Claim();
    Random::Shared() = Random(randomSeed);
    Time::SkipToPresent();
}

// The quit callbacks run while the scene still exists. The RunLocals go after both, since code
// that runs during the teardown may still use them, such as the signals behind On.
Engine::~Engine() {
    World::Instance().NotifyQuitting();
    World::Instance().DestroyEverything();
    Log::Flush();
    ResetRunLocals();
    s_quitRequested = false;
    MainThread::Release();
}

void Engine::Step() {
    Log::Flush();
    if (IsPaused()) {
        RunPhase(Phase::Input);
        Time::SkipToPresent();
        return;
    }

    World& world = World::Instance();
    Time::BeginFrame();
    RunPhase(Phase::Input);
    world.RunStarts();
    RunFixedSteps();
    world.RunUpdates();
    world.Tasks().Run(Scheduler::Turn::Frame);
    RunPhase(Phase::Animation);
    world.RunLateUpdates();
    for (const Phase phase : {Phase::Effects, Phase::Layout, Phase::Cameras, Phase::Widgets})
        RunPhase(phase);
    world.Tasks().Run(Scheduler::Turn::EndOfFrame);
    RunPhase(Phase::Present);
    world.DestroyDoomed();
    Scenes::RunPendingLoad();
}

// Time short of a whole step carries over to the next frame: if a step were 0.02 s and 0.05 s had
// built up, two steps would run and 0.01 s would remain.
void Engine::RunFixedSteps() {
    m_unsteppedTime += Time::Delta();
    Time::SetInFixedStep(true);
    for (; m_unsteppedTime >= Time::kFixedStep; m_unsteppedTime -= Time::kFixedStep) {
        World::Instance().RunFixedStep();
        RunPhase(Phase::Physics);
        World::Instance().Tasks().Run(Scheduler::Turn::FixedStep);
    }
    Time::SetInFixedStep(false);
}

void Engine::Run() {
    while (!IsQuitRequested()) {
        const double start = Time::Real();
        Step();
        // Paused, the loop turns about 20 times a second (1 / 0.05) whatever the target. A target
        // of 0 or less gives 0, which leaves nothing to sleep.
        const double frameTime = IsPaused() ? kPausedFrameTime : TargetFrameRate() > 0 ? 1.0 / TargetFrameRate() : 0;
        if (const double spare = start + frameTime - Time::Real(); spare > 0)
            Time::Source().Sleep(spare);
    }
}

Signal<>& Engine::On(Phase phase) {
    return s_loop->phases[std::size_t(phase)];
}

void Engine::RequestQuit() {
    s_quitRequested = true;
}

bool Engine::IsQuitRequested() {
    return s_quitRequested;
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(s_loop->paused, paused) == paused)
        return;
    Time::SkipToPresent();
    World::Instance().NotifyPaused(paused);
}

bool Engine::IsPaused() {
    return s_loop->paused;
}

void Engine::SetTargetFrameRate(int framesPerSecond) {
    s_loop->targetFrameRate = framesPerSecond;
}

int Engine::TargetFrameRate() {
    return s_loop->targetFrameRate;
}

} // namespace platform
