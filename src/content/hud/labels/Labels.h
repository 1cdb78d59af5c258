#pragma once

#include "platform/scene/Template.h"

namespace qv {

class AvatarLabel;
class CapturePointMarker;

namespace content {

/// The name, health and emoji cloud over a team mate.
Template<AvatarLabel> AvatarLabelTemplate();
/// A capture point's marker, for the world and for the list alike.
Template<CapturePointMarker> CapturePointTemplate();

} // namespace content
} // namespace qv
