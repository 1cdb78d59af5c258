#pragma once

#include "content/ui/Ui.h"
#include "ui/lobby/common/TranslatedText.h"

namespace qv::content {

/// Gives the widget's first label the caption `key` of our own caption table, and keeps it in the selected language.
void Translate(const UiNode& widget, std::string_view key);

/// The same within a declaration, with the key as the label's text (as the text table's keys are given) or beside it:
///
///     Translated(row.Button("Buy", "COMMON.BUY")).OnClick(...);
///     Translated(dialog.title);
///     Translated(heading.map, "CUSTOM_GAMES.MAP");
template <class T>
Ui<T> Translated(Ui<T> widget) {
    Translate(widget, widget.template Find<Label>().Text());
    return widget;
}
template <class T>
Ui<T> Translated(Ui<T> widget, std::string_view key) {
    Translate(widget, key);
    return widget;
}

} // namespace qv::content
