#pragma once

#include "netclient/items/Item.h"
#include "platform/scene/Component.h"

namespace qv::MMO::Client::Items {

/// Base of every component that shows a replicated item.
class ItemView : public Component {
public:
    /// Null while it shows none.
    const ItemPtr& Item() const { return m_item; }
    void SetItem(ItemPtr item) { m_item = std::move(item); }

private:
    ItemPtr m_item;
};

} // namespace qv::MMO::Client::Items
