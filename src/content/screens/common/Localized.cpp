/*
 * Ties widgets to the text table; a drop-down returns early, so no single label of it becomes a
 * key.
 */
#include "content/screens/common/Localized.h"

#include "ui/lobby/common/LocalizedText.h"

namespace qv::content {

void Localize(const UiNode& widget) {
    if (widget.Object().Get<Dropdown>()) {
        widget.Add<LocalizedText>();
        return;
    }
    Label& label = widget.Find<Label>();
    label.Object().Add<LocalizedText>(label.Text());
}

} // namespace qv::content
