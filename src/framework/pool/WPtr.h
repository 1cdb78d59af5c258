#pragma once

#include "platform/core/Handle.h"

#include <typeinfo>

namespace qv {

/// A reference that does not keep its target alive.
template <class T>
class WPtr {
public:
    WPtr() = default;
    explicit WPtr(T* target) : m_target(target) {}

    /// Null once the target is gone.
    T* Obj() const { return m_target.Get(); }

    /// Throws std::bad_cast for a target that is not a U.
    template <class U>
    WPtr<U> Cast() const {
        return WPtr<U>(m_target ? &dynamic_cast<U&>(*m_target) : nullptr);
    }

private:
    Handle<T> m_target;
};

} // namespace qv
