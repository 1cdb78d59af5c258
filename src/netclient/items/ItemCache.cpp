/*
 * Keeps each item in two containers, a map for lookup by id and a vector for ordered walks, which
 * Add and Remove change together.
 */
#include "netclient/items/ItemCache.h"

#include <fmt/core.h>

namespace qv::MMO::Client {

std::span<const ItemPtr> ItemCache::OfType(EItemType type) const {
    const Table* table = ElementAt(m_tables, int(type));
    return table ? table->inOrder : std::span<const ItemPtr>();
}

ItemPtr ItemCache::Find(EItemType type, int id) const {
    const Table* table = ElementAt(m_tables, int(type));
    const ItemPtr* item = table ? ValueAt(table->byId, id) : nullptr;
    return item ? *item : nullptr;
}

void ItemCache::Add(ItemPtr item) {
    // Throws for a type outside the tables, where the lookups just find nothing.
    Table& table = m_tables.at(std::size_t(item->Type()));
    if (!table.byId.emplace(item->Id(), item).second)
        throw Failure(fmt::format("Item {} is in the cache already", item->Id()));
    table.inOrder.push_back(std::move(item));
}

bool ItemCache::Remove(EItemType type, int id) {
    const ItemPtr item = Find(type, id);
    if (!item)
        return false;
    // Unchecked indexing is enough here, since Find has already succeeded for this type.
    Table& table = m_tables[std::size_t(type)];
    table.byId.erase(id);
    std::erase(table.inOrder, item);
    return true;
}

} // namespace qv::MMO::Client
