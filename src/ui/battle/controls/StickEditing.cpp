#include "ui/battle/controls/StickEditing.h"

namespace qv::UI {

void StickEditing::SetEditing(bool editing) {
    // Each panel only toggles, so a second press must not turn them back.
    if (m_bar->IsActive() == editing)
        return;
    m_bar->SetActive(editing);
    for (const auto& panel : m_panels)
        panel->SwitchEditMode();
}

} // namespace qv::UI
