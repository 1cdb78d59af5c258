/*
 * Advances the game's time once a frame and keeps it in state that lasts for one run. BeginFrame
 * reads the current Clock and adds the capped step to `now`, which Precise returns; Real, UtcNow
 * and LocalNow ask the clock directly. SetSource swaps the clock while the game time reached so
 * far stays as it is.
 */
#include "platform/core/Time.h"

#include "platform/core/RunLocal.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

namespace platform {

namespace {

class SystemClock final : public Clock {
public:
    double Seconds() const override { return SinceBoot() - m_start; }

    DateTime UtcNow() const override {
        using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return {DateTime::kUnixEpochTicks + std::chrono::duration_cast<Ticks>(sinceEpoch).count()};
    }

    TimeSpan LocalOffset() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // tm_gmtoff is in seconds east of UTC and includes daylight saving time.
        return {local.tm_gmtoff * kTicksPerSecond};
    }

    void Sleep(double seconds) override { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

private:
    static double SinceBoot() {
        timespec now{};
        // CLOCK_BOOTTIME goes on counting while the machine is suspended, unlike CLOCK_MONOTONIC.
        clock_gettime(CLOCK_BOOTTIME, &now);
        return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
    }

    double m_start = SinceBoot();
};

struct GameTime {
    std::unique_ptr<Clock> clock = std::make_unique<SystemClock>();
    double lastReal = 0;
    double now = 0;
    float delta = 0;
    float smoothDelta = Time::kFixedStep;
    int frame = 0;
    bool inFixedStep = false;
};

RunLocal<GameTime> s_time;

} // namespace

DateTime ManualClock::UtcNow() const {
    return *DateTime::From({2024, 1, 1, 12}) + TimeSpan::FromSeconds(m_seconds);
}

double Time::Precise() {
    return s_time->now;
}

float Time::Delta() {
    return s_time->inFixedStep ? kFixedStep : s_time->delta;
}

float Time::SmoothDelta() {
    return s_time->smoothDelta;
}

int Time::Frame() {
    return s_time->frame;
}

double Time::Real() {
    return Source().Seconds();
}

DateTime Time::UtcNow() {
    return Source().UtcNow();
}

DateTime Time::LocalNow() {
    return UtcNow() + Source().LocalOffset();
}

Clock& Time::Source() {
    return *s_time->clock;
}

void Time::SetSource(std::unique_ptr<Clock> clock) {
    s_time->clock = std::move(clock);
    // The new clock may count from another start; without this the next frame would measure the
    // gap between the two clocks.
    SkipToPresent();
}

void Time::BeginFrame() {
    GameTime& time = *s_time;
    const double real = Real();
    // lastReal moves on to `real` even when the step is capped, so the time cut off is dropped and
    // not made up later.
    const double delta = std::min(real - std::exchange(time.lastReal, real), double(kLongestFrame));
    time.now += delta;
    time.delta = float(delta);
    // Moves a fifth of the way to the new step: from 0.020, a step of 0.030 gives 0.022.
    time.smoothDelta += (time.delta - time.smoothDelta) * 0.2f;
    ++time.frame;
}

void Time::SkipToPresent() {
    s_time->lastReal = Real();
}

void Time::SetInFixedStep(bool inside) {
    s_time->inFixedStep = inside;
}

} // namespace platform
