#pragma once

#include "content/models/weapons/WeaponModels.h"

namespace qv::content {

/// The guns that are put together from receivers, stocks, magazines, barrels and sights.
std::vector<WeaponDesign> FirearmDesigns();

} // namespace qv::content
