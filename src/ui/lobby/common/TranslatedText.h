#pragma once

#include "platform/scene/Component.h"
#include "staticdb/Captions.h"

#include <string_view>

namespace qv {

/// On a label whose caption is one of our own: keeps it in the selected language.
class TranslatedText final : public Component {
public:
    /// Throws for a key that the caption table lacks.
    explicit TranslatedText(std::string_view key) : m_caption(&StaticData::CaptionOf(key)) {}

    const StaticData::Caption& Caption() const { return *m_caption; }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Show();

    const StaticData::Caption* m_caption;
};

} // namespace qv
