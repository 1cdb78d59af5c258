#pragma once

#include "framework/core/Invokers.h"

namespace qv::Fenwix {

/// A callback that the `TimeController` has scheduled.
class ActionHolder {
public:
    ActionHolder() = default;
    ActionHolder(float dueTime, Callback<> callback) : timeToExecute(dueTime), action(std::move(callback)) {}
    virtual ~ActionHolder() = default;

    bool IsReady() const;
    /// What the callback throws is logged.
    void Call();

    /// Real time since start-up.
    float timeToExecute = 0;
    Callback<> action;

private:
    virtual void Raise() { action(); }
};

template <class T>
class ActionHolderWParam final : public ActionHolder {
public:
    ActionHolderWParam(Callback<T> callback, T value) : actionWParam(std::move(callback)), param(std::move(value)) {}

    Callback<T> actionWParam;
    T param;

private:
    void Raise() override { actionWParam(std::move(param)); }
};

} // namespace qv::Fenwix
