#pragma once

#include "framework/core/TimeController.h"
#include "platform/core/DateTime.h"

namespace qv::Fenwix {

/// A moment on the framework clock that raises an event once when it is reached. A new timer is expired.
/// It waits in game time, as a routine of the `TimeController`. Main thread only.
class LongPeriodExpireTimer : public Tracked {
public:
    ~LongPeriodExpireTimer() { Dispose(); }

    double expireTime() const { return m_expireTime; }
    /// A moment in the future restarts the wait; one in the past raises nothing and leaves a running wait alone.
    void SetExpireTime(double seconds);
    void SetExpireTimeByInterval(TimeSpan interval);
    bool expired() const;

    /// Waits `interval` seconds, whatever the expiry time says.
    void RestartTimer(double interval);
    void Start();
    void Stop();
    void Dispose() { Stop(); }

    std::string ToString() const;

    Signal<> timerIntervalExpireEvent;

private:
    static Routine Timer(Handle<LongPeriodExpireTimer> timer);

    double m_expireTime = 0;
    double m_timerInterval = 0;
    RoutineHandle m_coroutineToRestart;
};

} // namespace qv::Fenwix
