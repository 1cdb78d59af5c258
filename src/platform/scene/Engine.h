#pragma once

#include "platform/core/Signal.h"

#include <cstdint>

namespace platform {

/// The points of a frame at which the engine's subsystems run, in order.
enum class Phase {
    Input,
    // The components' starts, then for each fixed step their EachStep and:
    Physics,
    // Their EachFrame, the routines and the delayed calls.
    Animation,
    // Their LateFrame.
    Effects,
    Layout,
    Cameras,
    Widgets,
    // The routines that wait for the end of the frame.
    Present,
    // Destruction, then a pending scene load.
    Count
};

/// One run of the game: the frame loop around the scene. There is one at a time, owned by `main` or by a test. When it
/// goes it runs the quit callbacks, destroys the scene and resets every RunLocal. Main thread only.
class Engine {
public:
    explicit Engine(std::uint64_t randomSeed = 0);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame; while paused, only its input phase.
    void Step();
    /// Steps at the target frame rate until a quit is requested.
    void Run();

    /// A subsystem adds itself here when it is first used.
    static Signal<>& On(Phase phase);

    /// Safe in a signal handler.
    static void RequestQuit();
    static bool IsQuitRequested();
    /// The application went to the background or came back. Losing focus is not a pause.
    static void SetPaused(bool paused);
    static bool IsPaused();
    /// 60 at first; 0 or less runs as fast as it can.
    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();

private:
    void RunFixedSteps();

    double m_unsteppedTime = 0;
};

} // namespace platform
