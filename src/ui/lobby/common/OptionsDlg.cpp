/*
 * The dialog fills its controls from stored values when it starts, and OnPressApply writes them
 * all back, puts them into effect and destroys the dialog. Sound, auto attack, distance and
 * sensitivity are kept under two keys, the game's and a prefixed copy, and the dialog reads the
 * copy. Render quality has one key and is read through GameSettings.
 */
#include "ui/lobby/common/OptionsDlg.h"

#include "gameplay/app/GameSettings.h"
#include "platform/services/Preferences.h"
#include "platform/services/RemoteSettings.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/Label.h"

namespace qv {
namespace {

std::string MirrorKey(std::string_view key) {
    // "abc" becomes "OptionsDlgabc".
    return "OptionsDlg" + std::string(key);
}

int MirroredOption(std::string_view key, int fallback = 0) {
    return Preferences::Instance().GetInt(MirrorKey(key), fallback);
}

/// The nudge keeps 0.53, which a float holds as 0.52999997, from becoming 52.
int WholePercent(float share) {
    // The cast cuts off the fraction: 0.539 gives 53, not 54.
    return int(share * 100 + 0.001f);
}

} // namespace

void OptionsDlg::StoreOption(std::string_view key, int value) {
    Preferences& preferences = Preferences::Instance();
    preferences.SetInt(key, value);
    preferences.SetInt(MirrorKey(key), value);
    preferences.Save();
}

void OptionsDlg::OnSelectRenderQuality(int value) {
    Preferences::Instance().SetInt(GameSettings::PlayerPrefs_RenderQuality, value);
    Preferences::Instance().Save();
    GameSettings::ApplyRenderQuality();
}

void OptionsDlg::OnSelectSound(int value) {
    StoreOption(GameSettings::PlayerPrefs_Sound, value);
    GameSettings::ApplySound();
}

void OptionsDlg::OnSelectAutoAttack(int value) {
    StoreOption(GameSettings::PlayerPrefs_AutoAttack, value);
}

void OptionsDlg::OnSelectMaxList(int value) {
    StoreOption(GameSettings::PlayerPrefs_MaxDist, value);
}

void OptionsDlg::OnSelectSens(int value) {
    StoreOption(GameSettings::PlayerPrefs_Sens, value);
}

void OptionsDlg::OnSensChanged(float v) {
    m_sensText->SetText(std::to_string(WholePercent(v)));
}

// Every value is stored before the last three Apply calls, which take no arguments. Render quality
// and sound are applied by their own handlers.
void OptionsDlg::OnPressApply() {
    OnSelectRenderQuality(m_renderQualityList->Value());
    OnSelectSound(m_soundList->Value());
    OnSelectAutoAttack(m_autoAttackList->Value());
    OnSelectMaxList(m_maxDistList->Value());
    OnSelectSens(WholePercent(m_sens->Value()));
    GameSettings::ApplyMaxDist();
    GameSettings::ApplyAutoAttack();
    GameSettings::ApplyCameraSens();
    Object().Destroy();
}

void OptionsDlg::OnPressCancel() {
    Object().Destroy();
}

void OptionsDlg::OnOpenControlsDlg() {
    m_optionsDlg->SetActive(false);
}

void OptionsDlg::OnCloseControlsDlg() {
    m_optionsDlg->SetActive(true);
}

void OptionsDlg::WhenStarted() {
    m_optionsDlg->SetActive(true);
    // Shows a value and stores it at once, so after opening the game's key agrees with the
    // dialog's copy.
    const auto restore = [this](Dropdown& list, int value, void (OptionsDlg::*store)(int)) {
        list.SetValue(value);
        (this->*store)(value);
    };
    restore(*m_renderQualityList, GameSettings::StoredRenderQuality(), &OptionsDlg::OnSelectRenderQuality);
    restore(*m_soundList, MirroredOption(GameSettings::PlayerPrefs_Sound), &OptionsDlg::OnSelectSound);
    restore(*m_autoAttackList, MirroredOption(GameSettings::PlayerPrefs_AutoAttack), &OptionsDlg::OnSelectAutoAttack);
    restore(*m_maxDistList, MirroredOption(GameSettings::PlayerPrefs_MaxDist), &OptionsDlg::OnSelectMaxList);

    // Counts only until a sensitivity has been stored. OnSelectSens below stores one at the first
    // opening, so a later change of the remote default no longer shows here.
    const int usualSens = int(RemoteSettings::Instance().GetFloat("DefaultCameraSens", 30));
    const int sens = MirroredOption(GameSettings::PlayerPrefs_Sens, usualSens);
    // The slider works in shares and the storage in whole percent: 30 is shown as 0.3, and
    // WholePercent turns it back into 30.
    m_sens->SetValue(float(sens) / 100);
    m_sensText->SetText(std::to_string(sens));
    OnSelectSens(sens);
    // Connected last, so setting the slider above does not call the handler; the text is set
    // directly instead.
    m_sens->onChanged.Add(this, &OptionsDlg::OnSensChanged);
}

void OptionsBtn::OnPress() {
    m_options.Instantiate();
}

void OptionsBtn::WhenStarted() {
    Handle(Object().Get<Button>())->onClick.Add(this, &OptionsBtn::OnPress);
}

} // namespace qv
