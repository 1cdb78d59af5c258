#include "framework/core/ActionHolder.h"

#include "platform/core/Time.h"

namespace qv::Fenwix {

bool ActionHolder::IsReady() const {
    return timeToExecute <= static_cast<float>(Time::Real());
}

void ActionHolder::Call() {
    try {
        Raise();
    } catch (...) {
        LogCaught("Exception in delayed callback: ");
    }
}

} // namespace qv::Fenwix
