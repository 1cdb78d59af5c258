#pragma once

#include "platform/core/DateTime.h"

#include <memory>

namespace platform {

/// Where time comes from: the machine, or a test.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the clock was made; never goes back, and goes on while the device sleeps.
    virtual double Seconds() const = 0;
    virtual DateTime UtcNow() const = 0;
    virtual TimeSpan LocalOffset() const = 0;
    virtual void Sleep(double seconds) = 0;
};

/// A clock that moves only when it is slept on. It starts at noon on 1 January 2024, in UTC.
class ManualClock final : public Clock {
public:
    double Seconds() const override { return m_seconds; }
    DateTime UtcNow() const override;
    TimeSpan LocalOffset() const override { return {}; }
    void Sleep(double seconds) override { m_seconds += seconds; }

private:
    double m_seconds = 0;
};

/// The engine's clocks, in seconds. Game time stands still within a frame and while paused. Main thread only.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    /// A frame that took longer moves game time by this much only.
    static constexpr float kLongestFrame = 1.0f / 3;

    /// Game time at the start of this frame.
    static float Now() { return float(Precise()); }
    static double Precise();
    /// Game time since the last frame; kFixedStep during a fixed step.
    static float Delta();
    static float SmoothDelta();
    static int Frame();

    /// Real time since start-up, read afresh on every call.
    static double Real();
    static DateTime UtcNow();
    static DateTime LocalNow();

    /// The machine's clock unless another was set.
    static Clock& Source();
    static void SetSource(std::unique_ptr<Clock> clock);

private:
    friend class Engine;
    static void BeginFrame();
    static void SkipToPresent();
    static void SetInFixedStep(bool inside);
};

} // namespace platform
