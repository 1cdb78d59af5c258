#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace qv {

/// A caption in each of the interface's languages.
struct Translations {
    std::string en;
    std::string ru;
    std::string pl;
};

/// On a label whose caption is not in the text table: keeps it in the selected language.
class TranslatedText final : public Component {
public:
    explicit TranslatedText(Translations texts) : m_texts(std::move(texts)) {}

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Show();

    Translations m_texts;
};

} // namespace qv
