#pragma once

#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace qv {

/// The values are stored in the preferences.
enum class ELanguage { NOT_INITED, RU, EN, PL };

/// The interface's text table and, as a component, the keeper of one label or drop-down in the selected language.
/// Main thread only.
class LocalizedText final : public Component {
public:
    static constexpr std::string_view kPreference = "language";

    explicit LocalizedText(std::string key = {}) : m_strKey(std::move(key)) {}

    /// English until another is selected.
    static ELanguage Language();
    /// Stores the choice and relabels every enabled widget.
    static void SelectLanguage(ELanguage lang);
    static Signal<>& onLanguageChanged();
    /// Throws for a key that the table lacks.
    static std::string GetText(std::string_view key);
    /// Builds the table unless it already holds the selected language.
    static void Init();

    void OnChangeLanguage();

    /// The key of the label on this object. A drop-down's keys are the options that it starts with.
    std::string m_strKey;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    std::optional<std::vector<std::string>> m_arDDOptions;
};

struct LanguageContentView {
    ELanguage m_eName = ELanguage::NOT_INITED;
    Handle<SceneObject> m_view;
};

/// On a button: applies the stored or the system's language whenever it is enabled, and opens the choice of languages.
class ButtonSelectLanguage final : public Component {
public:
    void OnShowDlg();
    /// Takes an ELanguage value.
    void OnSelectLanguage(int lang);
    void OnChangeLanguage();

    /// What the button shows for each language.
    std::vector<LanguageContentView> m_arLanguages;
    Handle<SceneObject> m_selectDlg;
    QV_REQUIRED(m_selectDlg)

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

} // namespace qv
