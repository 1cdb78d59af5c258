#pragma once

#include "platform/scene/Routine.h"

namespace qv {

/// Offers a start ad ten times a second until the ad manager takes one.
platform::Routine OfferStartAd();

} // namespace qv
