#pragma once

#include "platform/scene/Template.h"

#include <string>
#include <vector>

namespace qv::test {

/// The templates that the scene and the game's assets hold, built once each.
class HeldTemplates {
public:
    /// Builds the prototype of every held template not built yet, and of those that these hold in turn.
    void BuildNew();
    std::vector<std::string> Names() const;

private:
    std::vector<AnyTemplate> m_built;
};

} // namespace qv::test
