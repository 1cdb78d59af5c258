#pragma once

#include "content/ui/Ui.h"

// The signs that all the maps share.
namespace qv::content {

/// Another player.
Ui<Image> AddDot(const UiNode& parent, Color color, float size);
/// The local player; it points upwards until it is turned by `degrees`.
void AddPlayerArrow(const UiNode& parent, float size, float degrees);
/// A white plate with a flag, to be tinted.
Ui<Image> AddBaseMark(const UiNode& parent, float size);

/// Shows `object` only while the local player is (`own`) or is not in `team`.
void ShowToOneSide(SceneObject& object, int team, bool own);

} // namespace qv::content
