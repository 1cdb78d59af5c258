/*
 * Works out each widget's rectangle from its anchors, pivot and parent, and lays out again just
 * what may have changed. Setters mark the widget and its ancestors as unsettled; a layout pass
 * walks down through the marked ones, with Measure before the children and Arrange after them. The
 * object's local position is shared with code that moves objects directly, so the last position
 * written is remembered, and a different one is read back as a new offset.
 */
#include "platform/widgets/Widget.h"

#include "platform/widgets/Layouts.h"

#include <algorithm>

namespace platform {

/// Keeps the layout's marks in step with changes to the widgets' objects.
class WidgetArrangement {
public:
    static void Rearranged(SceneObject& object) {
        Widget* widget = Widget::On(object);
        if (!widget)
            return;
        widget->Relayout();
        // Below a doomed object the layouts pass over their children at once.
        if (object.IsDoomed())
            Unsettle(object);
    }

private:
    static void Unsettle(const SceneObject& object) {
        if (Widget* widget = Widget::On(object))
            widget->m_unsettled = true;
        for (const SceneObject* child : object.Children())
            Unsettle(*child);
    }
};

Widget& Widget::Of(SceneObject& object) {
    Widget* widget = On(object);
    return widget ? *widget : object.Add<Widget>();
}

Rect Widget::ParentRect() const {
    const SceneObject* parent = Object().Parent();
    // The remembered parent is looked up again once the object hangs under another one. Under a
    // parent without a widget the anchors work on a default rectangle.
    if (!m_parent || &m_parent->Object() != parent)
        m_parent = parent ? On(*parent) : nullptr;
    return m_parent ? m_parent->LocalRect() : Rect{};
}

vec2 Widget::AnchorPoint() const {
    const Rect parent = ParentRect();
    // Between differing anchors the pivot picks the point. In a parent from -100 to 100 with
    // anchors 0 and 1, a pivot of 0.5 gives 0 and a pivot of 1 gives 100.
    return parent.min + parent.Size() * glm::mix(m_anchorMin, m_anchorMax, m_pivot);
}

vec2 Widget::Size() const {
    if (m_anchorMin == m_anchorMax)
        return m_beyondAnchors;
    // In a parent 400 wide, anchors at 0.25 and 0.75 span 200, and -20 beyond them makes 180.
    return ParentRect().Size() * (m_anchorMax - m_anchorMin) + m_beyondAnchors;
}

void Widget::SetSize(vec2 size) {
    // The inverse of Size: only the part beyond the anchors is stored, so a stretched widget takes
    // this size now and still follows later changes of its parent.
    Change(m_beyondAnchors, size - ParentRect().Size() * (m_anchorMax - m_anchorMin));
}

void Widget::FixLength(int axis, float length) {
    vec2 min = m_anchorMin;
    vec2 max = m_anchorMax;
    vec2 beyond = m_beyondAnchors;
    // Both anchors meet at the point that AnchorPoint already gave on this axis, so the offset
    // stays valid and the pivot does not move.
    min[axis] = max[axis] = glm::mix(m_anchorMin, m_anchorMax, m_pivot)[axis];
    beyond[axis] = length;
    Change(m_anchorMin, min);
    Change(m_anchorMax, max);
    Change(m_beyondAnchors, beyond);
}

vec2 Widget::Offset() const {
    const vec2 position(Object().LocalPosition());
    // While nobody has moved the object, the stored offset holds even if the parent has changed
    // since, and this is how FollowAnchors carries the widget along. After a move from outside,
    // the offset is measured from the present anchor point.
    return position == m_placedAt ? m_offset : position - AnchorPoint();
}

void Widget::SetOffset(vec2 offset) {
    const vec2 placedAt = AnchorPoint() + offset;
    if (offset != m_offset || placedAt != m_placedAt) {
        m_offset = offset;
        m_placedAt = placedAt;
        Relayout();
    }
    const vec3 position = Object().LocalPosition();
    // Checked apart from the stored values: an object moved from outside is put back even when the
    // offset asked for is the old one. Its depth is kept.
    if (vec2(position) != m_placedAt)
        Object().SetLocalPosition({m_placedAt, position.z});
}

void Widget::SetPivot(vec2 pivot) {
    // Keeps the rectangle where it is while the pivot moves within it. A widget with a fixed width
    // of 100 whose pivot goes from 0.5 to 0 gets an offset 50 less. The share that comes from
    // stretching needs no correction, since the anchor point shifts with the pivot by itself.
    const vec2 offset = Offset() + (pivot - m_pivot) * m_beyondAnchors;
    Change(m_pivot, pivot);
    SetOffset(offset);
}

void Widget::SetAnchors(vec2 min, vec2 max) {
    // Read before the anchors change, because the offset of an object moved from outside is
    // measured from the old anchor point.
    const vec2 offset = Offset();
    Change(m_anchorMin, min);
    Change(m_anchorMax, max);
    SetOffset(offset);
}

void Widget::Place(vec2 anchor, vec2 offset, vec2 size) {
    Change(m_anchorMin, anchor);
    Change(m_anchorMax, anchor);
    Change(m_pivot, anchor);
    Change(m_beyondAnchors, size);
    SetOffset(offset);
}

void Widget::Stretch(Insets insets, vec2 min, vec2 max) {
    Change(m_anchorMin, min);
    Change(m_anchorMax, max);
    Change(m_beyondAnchors, -insets.Total());
    // With 10 on the left, 30 on the right and a pivot of 0.5, the width beyond the anchors is -40
    // and the offset 10 - 20 = -10. In a parent from 0 to 200 that covers 10 to 170.
    SetOffset(vec2(insets.left, insets.bottom) + m_beyondAnchors * m_pivot);
}

void Widget::PlaceFromTopLeft(vec2 corner, vec2 size) {
    Change(m_anchorMin, vec2(0, 1));
    Change(m_anchorMax, vec2(0, 1));
    Change(m_beyondAnchors, size);
    // With y up, a corner 20 down and a height of 30 put the bottom edge at -50; the pivot's share
    // of the size is added to that.
    SetOffset(vec2(corner.x, -corner.y - size.y) + size * m_pivot);
}

Rect Widget::LocalRect() const {
    const vec2 size = Size();
    return {-size * m_pivot, size * (1.0f - m_pivot)};
}

Rect Widget::ScreenRect() const {
    const Rect local = LocalRect();
    const Bounds box = Bounds{{local.min, 0}, {local.max, 0}}.Transformed(Object().WorldMatrix());
    return {vec2(box.min), vec2(box.max)};
}

vec2 Widget::ToLocal(vec2 screenPoint) const {
    return vec2(Object().ToLocal({screenPoint, Object().Position().z}));
}

void Widget::Relayout() {
    // Goes all the way up even past widgets already marked: an inactive child keeps its mark while
    // a pass clears those of its ancestors, so a marked widget does not prove that the ones above
    // it are marked.
    for (SceneObject* object = &Object(); object; object = object->Parent())
        if (Widget* widget = On(*object))
            widget->m_unsettled = true;
}

void Widget::WhenEnabled() {
    SceneObject::SetRearrangementListener(&WidgetArrangement::Rearranged);
    Object().ReportRearrangement();
    FollowAnchors();
    Relayout();
}

// Laying out an object whose own state, whose parts' and whose descendants' have not changed since, in the same
// rectangle of its parent, would change nothing: the last pass over it changed nothing either, or it would have
// been marked again.
bool Widget::IsUnsettled(const SceneObject& object) {
    const Widget* widget = On(object);
    // An object without a widget has nowhere to keep a mark, so it is visited in each pass that
    // reaches it.
    return !widget || widget->m_unsettled || widget->ParentRect() != widget->m_laidOutIn;
}

void Widget::LayOut(SceneObject& object) {
    Layout::NoticeChangedSettings();
    LayOutTree(object);
}

void Widget::LayOutTree(SceneObject& object) {
    Widget* own = On(object);
    if (own)
        own->m_unsettled = false;
    WidgetPart::ForEachOn(object, [](WidgetPart& part) { part.Measure(); });
    if (own) {
        // After Measure, which may have resized this widget, and before the children, which are
        // placed in the rectangle recorded here.
        own->FollowAnchors();
        own->m_laidOutSize = own->Size();
        own->m_laidOutIn = own->ParentRect();
    }
    for (SceneObject* child : object.Children())
        if (child->IsActive() && IsUnsettled(*child))
            LayOutTree(*child);
    WidgetPart::ForEachOn(object, [](WidgetPart& part) { part.Arrange(); });

    // Arranging may have resized the children, or this widget and with it their anchors.
    for (SceneObject* child : object.Children()) {
        Widget* widget = child->IsActive() ? On(*child) : nullptr;
        if (widget && widget->Size() != widget->m_laidOutSize)
            LayOutTree(*child);
        else if (widget)
            widget->FollowAnchors();
    }
    // Looked up again, since a part may have added the widget during the pass. Recording the size
    // after Arrange keeps the parent from laying this out a second time for a change that Arrange
    // itself made.
    if (Widget* widget = On(object))
        widget->m_laidOutSize = widget->Size();
}

const std::vector<Widget::PartSlot>& Widget::Parts() const {
    const auto& components = Object().Components();
    // Covers all components, not just the parts, because each slot stores its index in the full
    // list, from which ForEachOn carries on when components are added during a visit.
    const bool same = std::ranges::equal(components, m_componentLives, {}, [](const auto& c) { return c->Life(); });
    if (!same) {
        m_componentLives.clear();
        m_parts.clear();
        for (std::size_t i = 0; i < components.size(); ++i) {
            m_componentLives.push_back(components[i]->Life());
            if (auto* part = dynamic_cast<WidgetPart*>(components[i].get()))
                m_parts.push_back({part, i});
        }
    }
    return m_parts;
}

Widget& WidgetPart::Area() const {
    // Asking for the area can add a widget to the object, even in the middle of a visit to its
    // parts.
    if (!m_area)
        m_area = Widget::Of(Object());
    return *m_area;
}

void WidgetPart::WhenEnabled() {
    Relayout();
}

void WidgetPart::WhenDisabled() {
    Relayout();
}

// Without a widget of its own yet, the nearest one above stands in: laying that out reaches this part too.
void WidgetPart::Relayout() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent())
        if (Widget* widget = Widget::On(*object)) {
            widget->Relayout();
            return;
        }
}

} // namespace platform
