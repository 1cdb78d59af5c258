#pragma once

#include "content/ui/Ui.h"

namespace qv::content {

/// The main screen's dialog of custom games, hidden.
SceneObject& AddCustomGameDialog(const UiNode& parent);

} // namespace qv::content
