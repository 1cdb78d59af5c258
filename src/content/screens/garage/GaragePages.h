#pragma once

#include "content/screens/main/MainScreen.h"

namespace qv::content {

/// Adds to the main screen everything that equips the player or sells something, with the controls that lead there.
void AddGaragePages(const MainScreen& main);

} // namespace qv::content
