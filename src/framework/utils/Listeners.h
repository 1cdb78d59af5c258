#pragma once

#include "platform/core/Signal.h"

namespace qv::Utils {

/// Listeners that are called in the order they were added. What one throws reaches the caller of `Invoke`.
template <class T>
class Event {
public:
    void Invoke(const T& value) const { m_action.Raise(value); }

    ListenerId AddListener(Callback<const T&> proc) { return m_action.Add(std::move(proc)); }
    void RemoveListener(ListenerId proc) { m_action.Remove(proc); }

private:
    Signal<const T&> m_action;
};

/// A value whose listeners hear every write, also of the value that it already has.
template <class T>
class PropValue {
public:
    const T& Value() const { return m_value; }
    void SetValue(const T& value) {
        m_value = value;
        m_listeners.Invoke(value);
    }

    /// With `bInitCall`, the new listener hears the current value at once.
    ListenerId AddListener(const Callback<const T&>& action, bool bInitCall = false) {
        const ListenerId id = m_listeners.AddListener(action);
        if (bInitCall)
            action(m_value);
        return id;
    }
    void RemoveListener(ListenerId action) { m_listeners.RemoveListener(action); }

private:
    T m_value{};
    Event<T> m_listeners;
};

} // namespace qv::Utils
