/*
 * All widgets share one text table, which holds a single language at a time. SelectLanguage
 * changes the selection, stores it and raises the signal; enabled LocalizedText components answer
 * by calling GetText, and the first such call rebuilds the table. ButtonSelectLanguage picks the
 * language when it is enabled and updates its own views directly, without listening to the signal.
 */
#include "ui/lobby/common/LocalizedText.h"

#include "platform/core/RunLocal.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Device.h"
#include "platform/services/Preferences.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/Label.h"
#include "staticdb/StaticDb.h"

namespace qv {
namespace {

struct TextTable {
    std::map<std::string, std::string, std::less<>> texts;
    // Differs from `selected` while the table is out of date. It starts as NOT_INITED so that the
    // first lookup builds the table even for the default English.
    ELanguage built = ELanguage::NOT_INITED;
    ELanguage selected = ELanguage::EN;
    Signal<> onLanguageChanged;
};

RunLocal<TextTable> s_textTable;

const StaticData::TextCell* CellIn(const StaticData::text& row, ELanguage language) {
    switch (language) {
    case ELanguage::RU: return &row.ru;
    case ELanguage::EN: return &row.en;
    case ELanguage::PL: return &row.pl;
    default: return nullptr;
    }
}

ELanguage LanguageOfSystem() {
    switch (Device::Instance().Language()) {
    case SystemLanguage::Belarusian:
    case SystemLanguage::Russian:
    case SystemLanguage::Slovenian:
    case SystemLanguage::Ukrainian: return ELanguage::RU;
    case SystemLanguage::Polish: return ELanguage::PL;
    default: return ELanguage::EN;
    }
}

} // namespace

ELanguage LocalizedText::Language() {
    return s_textTable->selected;
}

void LocalizedText::SelectLanguage(ELanguage lang) {
    // Set before the signal is raised, because the listeners look their texts up by it.
    s_textTable->selected = lang;
    Preferences::Instance().SetInt(kPreference, int(lang));
    Preferences::Instance().Save();
    onLanguageChanged().RaiseGuarded();
}

Signal<>& LocalizedText::onLanguageChanged() {
    return s_textTable->onLanguageChanged;
}

std::string LocalizedText::GetText(std::string_view key) {
    Init();
    const std::string* found = ValueAt(s_textTable->texts, key);
    if (!found)
        throw Failure(fmt::format("The text key \"{}\" was not found.", key));
    // Returned as a copy, since the next change of language clears the table.
    return *found;
}

void LocalizedText::Init() {
    TextTable& table = *s_textTable;
    if (table.built == table.selected)
        return;
    table.built = table.selected;
    table.texts.clear();
    // If two rows share a key, the first one met stays, as emplace does not overwrite.
    for (const auto& [id, row] : StaticDb::Instance().text)
        if (const StaticData::TextCell* cell = CellIn(*row, table.built))
            table.texts.emplace(row->key->Value(), (*cell)->Value());
}

void LocalizedText::OnChangeLanguage() {
    if (auto* label = Object().Get<Label>())
        label->SetText(GetText(m_strKey));
    if (auto* dropdown = Object().Get<Dropdown>()) {
        // The starting options are the keys, so they must be saved before the translations replace
        // them. Otherwise the second change of language would look up translated words, and
        // GetText throws for an unknown key.
        if (!m_arDDOptions)
            m_arDDOptions = dropdown->Options();
        std::vector<std::string> options = dropdown->Options();
        // Options beyond the saved keys keep their text.
        for (std::size_t i = 0; i < std::min(options.size(), m_arDDOptions->size()); ++i)
            options[i] = GetText((*m_arDDOptions)[i]);
        dropdown->SetOptions(std::move(options));
    }
}

void LocalizedText::WhenEnabled() {
    // Changes made while this was disabled were missed, so the text is refreshed before listening
    // again.
    OnChangeLanguage();
    onLanguageChanged().Add(this, &LocalizedText::OnChangeLanguage);
}

void LocalizedText::WhenDisabled() {
    onLanguageChanged().Remove(this);
}

void ButtonSelectLanguage::OnShowDlg() {
    m_selectDlg->SetActive(true);
}

void ButtonSelectLanguage::OnSelectLanguage(int lang) {
    LocalizedText::SelectLanguage(ELanguage(lang));
    m_selectDlg->SetActive(false);
    OnChangeLanguage();
}

void ButtonSelectLanguage::OnChangeLanguage() {
    for (const LanguageContentView& language : m_arLanguages)
        language.m_view->SetActive(language.m_eName == LocalizedText::Language());
}

void ButtonSelectLanguage::WhenEnabled() {
    const int stored = Preferences::Instance().GetInt(LocalizedText::kPreference);
    // The stored values run from RU = 1 to PL = 3; 0 or 7, for example, falls back to the system's
    // language.
    const bool known = stored >= int(ELanguage::RU) && stored <= int(ELanguage::PL);
    // This also stores the result, so a language taken from the system counts as the stored choice
    // from then on.
    OnSelectLanguage(known ? stored : int(LanguageOfSystem()));
    Handle(Object().Get<Button>())->onClick.Add(this, &ButtonSelectLanguage::OnShowDlg);
}

void ButtonSelectLanguage::WhenDisabled() {
    if (auto* button = Object().Get<Button>())
        button->onClick.Remove(this);
}

} // namespace qv
