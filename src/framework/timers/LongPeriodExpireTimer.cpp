/*
 * Stores an expiry moment and runs a coroutine that raises the event after a wait. SetExpireTime
 * turns the moment into an interval for RestartTimer, which replaces the running coroutine. The
 * stored moment and the interval are separate: expired() looks only at the moment, the coroutine
 * only at the interval.
 */
#include "framework/timers/LongPeriodExpireTimer.h"

#include "framework/timers/TimerUtils.h"

namespace qv::Fenwix {

void LongPeriodExpireTimer::SetExpireTime(double seconds) {
    m_expireTime = seconds;
    // expired() tests the moment just stored, so the assignment has to come first.
    if (!expired())
        RestartTimer(seconds - TimerUtils::CurrentTime());
}

void LongPeriodExpireTimer::SetExpireTimeByInterval(TimeSpan interval) {
    SetExpireTime(TimerUtils::CurrentTime() + interval.TotalSeconds());
}

bool LongPeriodExpireTimer::expired() const {
    return m_expireTime <= TimerUtils::CurrentTime();
}

void LongPeriodExpireTimer::RestartTimer(double interval) {
    m_timerInterval = interval;
    // Start overwrites the handle, so the old routine must be removed while it is still known.
    Stop();
    Start();
}

void LongPeriodExpireTimer::Start() {
    m_coroutineToRestart = TimeController::RunCoroutine(Timer(this));
}

void LongPeriodExpireTimer::Stop() {
    TimeController::RemoveCoroutine(std::exchange(m_coroutineToRestart, nullptr));
}

std::string LongPeriodExpireTimer::ToString() const {
    return TimerUtils::SecondsToDateTime(m_expireTime).Format("MM/dd/yyyy HH:mm:ss");
}

Routine LongPeriodExpireTimer::Timer(Handle<LongPeriodExpireTimer> timer) {
    if (!timer)
        co_return;
    co_await Wait::Seconds(timer->m_timerInterval);
    // The timer may have been destroyed during the wait, so the handle is tested again.
    if (timer)
        GeneralExtensions::SafeCall(timer->timerIntervalExpireEvent);
}

} // namespace qv::Fenwix
