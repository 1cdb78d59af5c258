#pragma once

#include "content/ui/Ui.h"
#include "ui/lobby/common/TranslatedText.h"

namespace qv::content {

/// For a caption that the text table lacks: the widget's first label holds the English text, and these are the others.
///
///     Translated(row.Button("Buy", "Buy"), "Купить", "Kup").OnClick(...);
template <class T>
Ui<T> Translated(Ui<T> widget, std::string ru, std::string pl) {
    Label& label = widget.template Find<Label>();
    label.Object().Add<TranslatedText>(Translations{label.Text(), std::move(ru), std::move(pl)});
    return widget;
}

} // namespace qv::content
