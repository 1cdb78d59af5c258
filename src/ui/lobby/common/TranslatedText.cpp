/*
 * Writes the caption in the current language, falling back to English for those without a case of
 * their own.
 */
#include "ui/lobby/common/TranslatedText.h"

#include "platform/widgets/Label.h"
#include "ui/lobby/common/LocalizedText.h"

namespace qv {

void TranslatedText::WhenEnabled() {
    // The signal is heard only while enabled, so a language change made before now is caught up
    // here.
    Show();
    LocalizedText::onLanguageChanged().Add(this, &TranslatedText::Show);
}

void TranslatedText::WhenDisabled() {
    LocalizedText::onLanguageChanged().Remove(this);
}

void TranslatedText::Show() {
    Label& label = *Handle(Object().Get<Label>());
    switch (LocalizedText::Language()) {
    case ELanguage::RU: return label.SetText(m_caption->ru);
    case ELanguage::PL: return label.SetText(m_caption->pl);
    default: return label.SetText(m_caption->en);
    }
}

} // namespace qv
