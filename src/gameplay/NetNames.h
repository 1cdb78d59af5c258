#pragma once

#include "netclient/items/ForeignItem.h"

// Short names for what the battle uses most of the layers below.
namespace qv {

namespace Net = MMO::Client;
namespace Events = MMO::Common::Events;
using MMO::Common::EItemStates;
using MMO::Common::EItemType;
using MMO::Common::EWeaponState;
using MMO::Common::Hashtable;
using MMO::Common::PropertyValue;
using Net::Weapon::BaseWeapon;

} // namespace qv
