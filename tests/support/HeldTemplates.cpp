/*
 * Builds held templates pass by pass and remembers each one, until a pass finds nothing new.
 */
#include "support/HeldTemplates.h"

#include <algorithm>

namespace qv::test {

void HeldTemplates::BuildNew() {
    for (bool more = true; more;) {
        more = false;
        for (const AnyTemplate& held : AnyTemplate::Held()) {
            if (std::ranges::find(m_built, held) != m_built.end())
                continue;
            // Noted before it is built, so a later pass skips it.
            m_built.push_back(held);
            more = true;
            held.PrototypeObject();
        }
    }
}

std::vector<std::string> HeldTemplates::Names() const {
    std::vector<std::string> names;
    for (const AnyTemplate& each : m_built)
        names.push_back(each.Name());
    return names;
}

} // namespace qv::test
