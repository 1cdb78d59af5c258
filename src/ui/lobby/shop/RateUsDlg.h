#pragma once

#include "platform/scene/Component.h"

namespace qv {

/// The prompt for a store rating. An answer winds back the main screen's count of its starts, which brings it up.
class RateUsDlg final : public Component {
public:
    static constexpr std::string_view kStartsKey = "rateus2";

    /// One to four stars.
    void OnPressRate14();
    void OnPressRate5();

private:
    void PutOff(int starts);
};

} // namespace qv
