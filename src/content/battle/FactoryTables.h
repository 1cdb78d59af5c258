#pragma once

#include "platform/scene/Template.h"

// Each of these fills in its share of the factory asset.
namespace qv {
class Factory;
}

namespace qv::content {

/// The two avatar objects, the outfits, and what is worn: hats and parachutes.
void AddAvatarTables(Factory& factory);
/// The weapon controllers with their models, and the weapon lying in the level.
void AddWeaponTables(Factory& factory);
void AddBulletTable(Factory& factory);
/// The interactors and the respawn shield.
void AddInteractorTable(Factory& factory);

/// The entry for `id`, made room for.
template <class Entry>
Entry& EntryFor(std::vector<Entry>& table, int id) {
    table.resize(std::max(table.size(), std::size_t(id) + 1));
    return table[std::size_t(id)];
}

} // namespace qv::content
