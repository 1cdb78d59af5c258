#pragma once

#include "platform/scene/Routine.h"
#include "platform/widgets/Label.h"

namespace qv::UI {

/// Counts down once a second, and hides its object at zero.
class RespTimeDlg : public Component {
public:
    /// Shows the object, and replaces a countdown that is running.
    void ShowTimer(int count);

    Handle<Label> m_text;
    QV_REQUIRED(m_text)

private:
    Routine CountDown(int count);
};

} // namespace qv::UI
