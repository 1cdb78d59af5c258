#pragma once

#include "platform/scene/Template.h"
#include "platform/widgets/Label.h"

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

/// Keeps a background as wide as the messages that are shown on it, and hides it when there are none.
class MessageBox : public Component {
public:
    static constexpr float kMessageWidth = 164;

    Handle<Widget> m_bg;
    Handle<SceneObject> m_messages;
    QV_REQUIRED(m_bg, m_messages)

private:
    void EachFrame() override;
};

} // namespace qv::UI
