#pragma once

#include "platform/widgets/Controls.h"

namespace qv::UI {

/// Lets the player choose a control scheme, and stores the choice.
class ControlSelector : public Component {
public:
    void OnSelect(int id);
    /// Applies the stored scheme; one that names no button counts as 0.
    void UpdateControls();

    /// A scheme's id is its button's index.
    std::vector<Handle<Button>> m_arButtons;
    /// Moved onto the chosen button.
    Handle<SceneObject> m_selector;
    QV_REQUIRED(m_arButtons, m_selector)

private:
    void WhenStarted() override { UpdateControls(); }
};

/// Shows its object under one control scheme only. Build it active, or it never hears of a change.
class ControlsPanel : public Component {
public:
    void OnChangeControlsMode(int id) const { Object().SetActive(id == m_iId); }

    int m_iId = 0;
    /// How many schemes the selector offers; a stored id outside them counts as 0.
    int m_schemeCount = 1;

private:
    void WhenStarted() override;
};

} // namespace qv::UI
