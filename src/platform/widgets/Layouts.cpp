/*
 * Places child widgets in stacks and grids and notices when an arrangement is out of date. Arrange
 * starts with Items, which collects the children and records the settings and child fields in use.
 * NoticeChangedSettings compares that record with the present state of the enabled layouts and
 * asks for a new layout where they differ. A setting is noticed only if Describe writes it.
 */
#include "platform/widgets/Layouts.h"

#include "platform/core/RunLocal.h"

#include <algorithm>

namespace platform {
namespace {

RunLocal<std::vector<Handle<Layout>>> s_running;

} // namespace

void Layout::NoticeChangedSettings() {
    for (const Handle<Layout>& layout : *s_running)
        if (layout && layout->HasChanged())
            layout->Relayout();
}

void Layout::WhenEnabled() {
    WidgetPart::WhenEnabled();
    s_running->emplace_back(this);
}

void Layout::WhenDisabled() {
    WidgetPart::WhenDisabled();
    std::erase(*s_running, this);
}

// Assigning the list fills slots 0 to 6 and zeroes the rest, so an override must call this before
// writing its own from slot 7 on. The grid uses the array up to its last slot, 11.
void Layout::Describe(Settings& settings) const {
    settings = {padding.left, padding.top, padding.right, padding.bottom, alignment.x, alignment.y, float(fitsContent)};
}

void StackLayout::Describe(Settings& settings) const {
    Layout::Describe(settings);
    settings[7] = float(horizontal);
    settings[8] = spacing;
    settings[9] = float(stretchesAcross);
}

void GridLayout::Describe(Settings& settings) const {
    Layout::Describe(settings);
    settings[7] = cellSize.x;
    settings[8] = cellSize.y;
    settings[9] = spacing.x;
    settings[10] = spacing.y;
    settings[11] = float(columns);
}

bool Layout::HasChanged() const {
    Settings settings;
    Describe(settings);
    if (settings != m_arrangedWith)
        return true;
    // Children that come, go or switch are noticed without this, but not a change to their fields.
    std::size_t seen = 0;
    for (const SceneObject* child : Object().Children())
        if (const Widget* widget = child->IsActive() ? Widget::On(*child) : nullptr) {
            if (seen == m_childrenSeen.size() ||
                m_childrenSeen[seen] != ChildSeen{widget->Life(), widget->flex, widget->ignoresLayout})
                return true;
            ++seen;
        }
    return seen != m_childrenSeen.size();
}

const std::vector<Widget*>& Layout::Items() const {
    Describe(m_arrangedWith);
    m_items.clear();
    m_childrenSeen.clear();
    for (const SceneObject* child : Object().Children())
        if (auto* widget = child->IsActive() ? Widget::On(*child) : nullptr) {
            // Recorded before the filter below, because HasChanged also counts ignored and doomed
            // children; both loops must pick the same ones.
            m_childrenSeen.push_back({widget->Life(), widget->flex, widget->ignoresLayout});
            if (!child->IsDoomed() && !widget->ignoresLayout)
                m_items.push_back(widget);
        }
    return m_items;
}

// Measured downwards from the top, hence 1 - alignment.y. With a width of 300, padding of 10 on
// both sides, a block of 100 and alignment.x 0.5, 180 are spare and x is 100.
vec2 Layout::CornerFor(vec2 blockSize) const {
    const vec2 spare = Area().Size() - padding.Total() - blockSize;
    return vec2(padding.left, padding.top) + spare * vec2(alignment.x, 1 - alignment.y);
}

// A row 400 wide without padding, with spacing 10 and three children, one 100 long and two with
// flex 1 and 3, has a length of 120. The other 280 are shared out as 70 and 210.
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

    // Read after the resize above, which leaves children with flex no length to share.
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
    // One spacing is added so that each column counts as a cell plus a gap. A width of 320 with
    // spacing 10 becomes 330: cells of 100 fit three times, while four fixed columns get cells of
    // 72.5.
    const float width = Area().Width() - padding.Total().x + spacing.x;
    vec2 pitch = cellSize + spacing;
    if (columns > 0)
        pitch.x = width / float(columns);
    const int perRow = columns > 0 ? columns : std::max(int(width / std::max(pitch.x, 1.0f)), 1);
    const int count = int(items.size());
    // Rows round up: 7 items at 3 per row make 3 rows. The gap after the last one is taken off,
    // and the limit at 0 keeps an empty grid from a negative height.
    const vec2 block = glm::max(pitch * vec2(perRow, (count + perRow - 1) / perRow) - spacing, 0.0f);
    if (fitsContent)
        Area().SetHeight(block.y + padding.Total().y);

    const vec2 corner = CornerFor(block);
    for (int i = 0; i < count; ++i)
        items[size_t(i)]->PlaceFromTopLeft(corner + pitch * vec2(i % perRow, i / perRow), pitch - spacing);
}

} // namespace platform
