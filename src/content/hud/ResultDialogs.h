#pragma once

#include "content/ui/Ui.h"
#include "ui/battle/result/GameFinalDlg.h"

namespace qv::content {

/// Covers its parent.
Template<UI::Battle::GameFinalDlg> ResultDialogTemplate();

/// For the main screen. It shows itself when the lobby announces a battle's reward.
void AddRewardPanel(const UiNode& parent);

} // namespace qv::content
