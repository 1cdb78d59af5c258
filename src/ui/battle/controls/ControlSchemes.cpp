/*
 * Stores the chosen control scheme and announces it through OnChangeControlsMode. Panels listen
 * for that and also read the stored id as they start, so they need no announcement to begin with.
 */
#include "ui/battle/controls/ControlSchemes.h"

#include "gameplay/battle/Game.h"
#include "platform/services/Preferences.h"

namespace qv::UI {

namespace {

int StoredScheme(int schemeCount) {
    const int id = Preferences::Instance().GetInt(GameSettings::PlayerPrefs_ControlId);
    // With three schemes, a stored 3 or -1 gives 0.
    return id >= 0 && id < schemeCount ? id : 0;
}

} // namespace

void ControlSelector::OnSelect(int id) {
    Preferences::Instance().SetInt(GameSettings::PlayerPrefs_ControlId, id);
    Preferences::Instance().Save();
    UpdateControls();
}

void ControlSelector::UpdateControls() {
    const int id = StoredScheme(int(m_arButtons.size()));
    m_selector->SetPosition(m_arButtons.at(std::size_t(id))->Object().Position());
    Game::Instance().OnChangeControlsMode.Raise(id);
}

void ControlsPanel::WhenStarted() {
    Game::Instance().OnChangeControlsMode.Add(this, &ControlsPanel::OnChangeControlsMode);
    OnChangeControlsMode(StoredScheme(m_schemeCount));
}

} // namespace qv::UI
