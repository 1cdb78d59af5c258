#pragma once

#include "platform/core/RunLocal.h"

#include <memory>
#include <utility>

namespace platform {

/// Base of the device's services. `T::Instance()` is the one service of this run, made on first use by
/// `T::CreateDefault()`; a test calls `T::Replace<Fake>(...)` to put its own in place. Main thread only.
template <class T>
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    static T& Instance() { return s_current.GetOr(&T::CreateDefault); }

    /// The replacement lives until the end of the run or the next `Replace`.
    template <class Replacement = T, class... Args>
    static Replacement& Replace(Args&&... args) {
        return static_cast<Replacement&>(s_current.Set(std::make_unique<Replacement>(std::forward<Args>(args)...)));
    }

private:
    static inline RunLocal<T> s_current;
};

} // namespace platform
