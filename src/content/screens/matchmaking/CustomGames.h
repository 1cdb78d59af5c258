#pragma once

#include "content/ui/Ui.h"

namespace qv::content {

/// The main screen's dialog of custom games, hidden. `onLeft` runs when the player closes its list.
SceneObject& AddCustomGameDialog(const UiNode& parent, Callback<> onLeft);

} // namespace qv::content
