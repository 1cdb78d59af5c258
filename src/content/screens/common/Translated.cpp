#include "content/screens/common/Translated.h"

namespace qv::content {

void Translate(const UiNode& widget, std::string_view key) {
    Label& label = widget.Find<Label>();
    // The key may be the label's own text, so it is looked up before the text changes.
    const StaticData::Caption& caption = label.Object().Add<TranslatedText>(key).Caption();
    label.SetText(caption.en);
}

} // namespace qv::content
