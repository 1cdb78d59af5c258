#pragma once

#include "content/ui/Ui.h"

// Pieces that several screens have.
namespace qv::content {

/// Makes a group, such as a dialog's root, fade in whenever it is shown.
Ui<CanvasGroup> FadingIn(Ui<CanvasGroup> group);

/// Adds to a row a plate that follows the account's golds or money.
Ui<Image> AddBalance(const UiNode& row, Currency currency);

/// Adds the flag button to `parent`, and the choice of languages that it opens to `dialogs`.
Ui<Button> AddLanguageButton(const UiNode& parent, const UiNode& dialogs);

/// A hidden cover with a spinner, which keeps the player off its parent while an answer is awaited.
Ui<Image> AddWaitCover(const UiNode& parent, std::string name);

} // namespace qv::content
