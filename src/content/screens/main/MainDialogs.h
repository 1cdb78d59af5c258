#pragma once

#include "content/ui/Ui.h"
#include "ui/lobby/main/BuyCoinsDlg.h"
#include "ui/lobby/main/ServerQuestionMessage.h"

namespace qv::content {

/// The exchange of money for golds; it covers its parent.
Template<BuyCoinsDlg> ExchangeTemplate();

ServerQuestionMessage& AddServerQuestionDialog(const UiNode& parent);

} // namespace qv::content
