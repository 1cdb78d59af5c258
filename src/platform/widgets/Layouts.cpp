#include "platform/widgets/Layouts.h"

#include <algorithm>

namespace platform {

const std::vector<Widget*>& Layout::Items() const {
    m_items.clear();
    for (const SceneObject* child : Object().Children())
        if (auto* widget = child->IsActive() ? Widget::On(*child) : nullptr;
            widget && !child->IsDoomed() && !widget->ignoresLayout)
            m_items.push_back(widget);
    return m_items;
}

vec2 Layout::CornerFor(vec2 blockSize) const {
    const vec2 spare = Area().Size() - padding.Total() - blockSize;
    return vec2(padding.left, padding.top) + spare * vec2(alignment.x, 1 - alignment.y);
}

void StackLayout::Arrange() {
    const int along = horizontal ? 0 : 1;
    const int across = 1 - along;
    const std::vector<Widget*>& items = Items();
    float length = spacing * float(std::max(std::ssize(items) - 1, std::ptrdiff_t(0)));
    float shares = 0;
    for (const Widget* item : items) {
        shares += item->flex;
        length += item->flex > 0 ? 0 : item->Size()[along];
    }
    if (fitsContent && horizontal)
        Area().SetWidth(length + padding.Total().x);
    else if (fitsContent)
        Area().SetHeight(length + padding.Total().y);

    const vec2 room = Area().Size() - padding.Total();
    const float flexible = shares > 0 ? std::max(room[along] - length, 0.0f) : 0;
    float pen = CornerFor(vec2(length + flexible))[along];
    for (Widget* item : items) {
        vec2 size = item->Size();
        if (item->flex > 0)
            size[along] = flexible * item->flex / shares;
        if (stretchesAcross)
            size[across] = room[across];
        vec2 corner = CornerFor(size);
        corner[along] = pen;
        item->PlaceFromTopLeft(corner, size);
        pen += size[along] + spacing;
    }
}

void GridLayout::Arrange() {
    const std::vector<Widget*>& items = Items();
    const float width = Area().Width() - padding.Total().x + spacing.x;
    vec2 pitch = cellSize + spacing;
    if (columns > 0)
        pitch.x = width / float(columns);
    const int perRow = columns > 0 ? columns : std::max(int(width / std::max(pitch.x, 1.0f)), 1);
    const int count = int(items.size());
    const vec2 block = glm::max(pitch * vec2(perRow, (count + perRow - 1) / perRow) - spacing, 0.0f);
    if (fitsContent)
        Area().SetHeight(block.y + padding.Total().y);

    const vec2 corner = CornerFor(block);
    for (int i = 0; i < count; ++i)
        items[size_t(i)]->PlaceFromTopLeft(corner + pitch * vec2(i % perRow, i / perRow), pitch - spacing);
}

} // namespace platform
