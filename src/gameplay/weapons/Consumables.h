#pragma once

/// Weapons that the account buys by the piece, and that the lobby counts down as the battle uses them up.
namespace qv::Consumables {

/// One of each that is owned, whether or not it was carried: the price of a death.
void SpendAll();
/// One of this weapon, unless the battle holds more of it than the account does: those were found in the level.
void SpendOne(int weaponId, int carried);

} // namespace qv::Consumables
