/*
 * Advances a coroutine one wait at a time, going first into the routine it awaits, so resuming the
 * outermost one drives the whole chain.
 */
#include "platform/scene/Routine.h"

namespace platform {

Routine::~Routine() {
    if (m_coroutine)
        m_coroutine.destroy();
}

void Routine::Resume() {
    if (IsDone())
        return;
    promise_type& promise = m_coroutine.promise();
    if (promise.inner) {
        promise.inner->Resume();
        if (!promise.inner->IsDone())
            return;
        promise.inner = nullptr;
    }
    m_coroutine.resume();
    if (promise.error)
        std::rethrow_exception(std::exchange(promise.error, nullptr));
}

Wait Routine::Awaited() const {
    const promise_type& promise = m_coroutine.promise();
    return promise.inner ? promise.inner->Awaited() : promise.wait;
}

// Starts the inner routine at once; if that already ends it, the outer one goes on without
// suspending.
Routine::promise_type::Suspension Routine::promise_type::await_transform(Routine& routine) {
    routine.Resume();
    inner = routine.IsDone() ? nullptr : &routine;
    return {!inner};
}

} // namespace platform
