#pragma once

#include "platform/scene/Template.h"

namespace qv::UI {

namespace Battle {
class BattleUi;
}

/// The menu over a battle. It pauses nothing.
class BattleMenuDlg : public Component {
public:
    /// The display that showed the menu.
    Battle::BattleUi* BattleUi() const { return m_battleUi.Get(); }
    void SetBattleUi(Battle::BattleUi& battleUi);

    void OnShowOptionsDlg();
    void OnPressOk() { Object().SetActive(false); }
    void OnPressExitGame();

    Template<> m_optionsDlgPref;
    /// The parent of the options dialog.
    Handle<SceneObject> m_owner;
    QV_REQUIRED(m_optionsDlgPref, m_owner)

private:
    Handle<Battle::BattleUi> m_battleUi;
};

} // namespace qv::UI
