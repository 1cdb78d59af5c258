#pragma once

#include "content/screens/main/MainScreen.h"

namespace qv::content {

/// The camp beside the airstrip, with its light, its camera and an empty pedestal.
MainStage BuildMainStage();

} // namespace qv::content
