#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace platform {
class Dropdown;
class Label;
class Slider;
} // namespace platform

namespace qv {

/// On the root of the options dialog, which lives until it is applied or cancelled. Each list's index is the stored
/// value; GameSettings says what the values mean.
class OptionsDlg final : public Component {
public:
    /// Writes an option under the key that the battle reads and under the dialog's own copy of it, and saves.
    static void StoreOption(std::string_view key, int value);

    void OnSelectRenderQuality(int value);
    void OnSelectSound(int value);
    void OnSelectAutoAttack(int value);
    void OnSelectMaxList(int value);
    void OnSelectSens(int value);
    /// The lobby picks the region by the pings; there is nothing to store.
    void OnSelectRegion(int /*value*/) {}
    void OnSensChanged(float v);
    void OnPressApply();
    void OnPressCancel();
    void OnOpenControlsDlg();
    void OnCloseControlsDlg();

    Handle<Dropdown> m_renderQualityList;
    Handle<Dropdown> m_soundList;
    Handle<Dropdown> m_autoAttackList;
    Handle<Dropdown> m_maxDistList;
    Handle<Slider> m_sens;
    Handle<Label> m_sensText;
    /// The options page, hidden while the controls page is open.
    Handle<SceneObject> m_optionsDlg;
    QV_REQUIRED(m_renderQualityList, m_soundList, m_autoAttackList, m_maxDistList, m_sens, m_sensText, m_optionsDlg)

private:
    void WhenStarted() override;
};

/// On a button: opens the options on top of the scene.
class OptionsBtn final : public Component {
public:
    void OnPress();

    Template<OptionsDlg> m_options;
    QV_REQUIRED(m_options)

private:
    void WhenStarted() override;
};

} // namespace qv
