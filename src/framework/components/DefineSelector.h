#pragma once

#include "platform/scene/Component.h"

namespace qv::Utils {

/// Keeps its object switched off unless it is flagged for this client's platform.
class DefineSelector final : public Component {
public:
    bool m_activeInAndroid = false;
    bool m_activeInIOS = false;

private:
    void WhenEnabled() override {
        if (!m_activeInAndroid)
            Object().SetActive(false);
    }
};

} // namespace qv::Utils
