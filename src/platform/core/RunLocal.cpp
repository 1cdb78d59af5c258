#include "platform/core/RunLocal.h"

#include <vector>

namespace platform {

namespace {

struct Registration {
    void* variable;
    void (*reset)(void*);
};

std::vector<Registration>& Registrations() {
    static std::vector<Registration> s_registrations;
    return s_registrations;
}

} // namespace

void detail::RegisterRunLocal(void* variable, void (*reset)(void*)) {
    std::erase_if(Registrations(), [variable](const Registration& entry) { return entry.variable == variable; });
    Registrations().push_back({variable, reset});
}

void ResetRunLocals() {
    // A destructor may bring another value back; that one is then the latest and goes next.
    while (!Registrations().empty()) {
        const Registration latest = Registrations().back();
        Registrations().pop_back();
        latest.reset(latest.variable);
    }
}

} // namespace platform
