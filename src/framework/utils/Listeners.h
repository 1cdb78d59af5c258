#pragma once

#include "platform/core/Signal.h"
#include "protocol/world/Property.h"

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
class PropValue : public MMO::Common::Utils::PropValue<T> {};

} // namespace qv::Utils
