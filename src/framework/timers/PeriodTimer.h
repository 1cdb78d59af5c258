#pragma once

#include "platform/core/Signal.h"
#include "platform/core/Time.h"

namespace qv::Fenwix {

/// A count-down that its owner updates. It calls back once its period has been exceeded and starts a whole period anew.
class PeriodTimer {
public:
    PeriodTimer(float period, Callback<> callBack)
        : m_period(period), m_currentTime(period), m_callBack(std::move(callBack)) {}

    void Reset() { m_currentTime = m_period; }
    /// Changes the length of the current cycle only.
    void Reset(float newPeriod) { m_currentTime = newPeriod; }

    void Update(float delta = Time::Delta()) {
        m_currentTime -= delta;
        if (m_currentTime < 0) {
            m_callBack();
            Reset();
        }
    }

private:
    float m_period;
    float m_currentTime;
    Callback<> m_callBack;
};

} // namespace qv::Fenwix
