/*
 * Decides when a scheduled callback is due and runs it so that its exceptions end in the log.
 */
#include "framework/core/ActionHolder.h"

#include "platform/core/Time.h"

namespace qv::Fenwix {

bool ActionHolder::IsReady() const {
    // A callback is due at exactly its time too.
    return timeToExecute <= static_cast<float>(Time::Real());
}

void ActionHolder::Call() {
    Swallow([this] { Raise(); },
            [](const std::exception* error) { LogCaught("Exception in delayed callback: ", error); });
}

} // namespace qv::Fenwix
