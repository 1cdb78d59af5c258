#pragma once

#include "netclient/items/Item.h"
#include "platform/core/BlockPool.h"

#include <array>
#include <span>
#include <unordered_map>

namespace qv::MMO::Client {

/// The replicated items by type and id. A type from the network may be any byte.
class ItemCache {
public:
    /// In the order they were added; good until the cache next changes.
    std::span<const ItemPtr> OfType(EItemType type) const;
    /// Null when there is none.
    ItemPtr Find(EItemType type, int id) const;
    /// Throws when the id is taken.
    void Add(ItemPtr item);
    bool Remove(EItemType type, int id);

private:
    struct Table {
        std::vector<ItemPtr> inOrder;
        // Pooled nodes: a projectile enters and leaves the cache every few frames.
        std::unordered_map<int, ItemPtr, std::hash<int>, std::equal_to<int>,
                           PoolAllocator<std::pair<const int, ItemPtr>>>
            byId;
    };

    std::array<Table, std::size_t(EItemType::Weapon) + 1> m_tables;
};

} // namespace qv::MMO::Client
