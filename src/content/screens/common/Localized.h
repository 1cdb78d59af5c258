#pragma once

#include "content/ui/Ui.h"

namespace qv::content {

/// Takes the text of the widget's first label, or a drop-down's options, as keys of the text table, and keeps them in
/// the selected language from now on.
void Localize(const UiNode& widget);

/// The same within a declaration:
///
///     Localized(row.Button("Apply", "BUTTON.APPLY")).OnClick(...);
///     Localized(form.Dropdown("Sound", {"ENABLE", "DISABLE"}));
///     Localized(form.Field("Name", "CHANGE_NAME.PLACEHOLDER"));
///     Localized(dialog.title);
template <class T>
Ui<T> Localized(Ui<T> widget) {
    Localize(widget);
    return widget;
}

} // namespace qv::content
