#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

#include <optional>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace platform {

class WidgetBatch;
class WidgetPart;

/// Distances inward from the four sides: one for all, two for sideways and upright, or one each.
struct Insets {
    Insets(float all = 0) : Insets(all, all) {}
    Insets(float x, float y) : Insets(x, y, x, y) {}
    Insets(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}

    vec2 Total() const { return {left + right, top + bottom}; }

    float left, top, right, bottom;
};

/// The rectangle of an interface object, in canvas units with y up. Its anchors are shares of the parent's rectangle;
/// where they differ it stretches with the parent. Its pivot is the object's position, so moving, turning and scaling
/// the scene object work too, and under a canvas its world position is in screen pixels.
class Widget final : public Component {
public:
    /// The object's widget, added if it has none.
    static Widget& Of(SceneObject& object);
    /// The object's widget, or null. Cheaper than a search by type where the widget is the first component.
    static Widget* On(const SceneObject& object) {
        const auto& components = object.Components();
        if (components.empty())
            return nullptr;
        if (Component& first = *components.front(); typeid(first) == typeid(Widget))
            return static_cast<Widget*>(&first);
        return object.Get<Widget>();
    }

    vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(vec2 size);
    void SetWidth(float width) { SetSize({width, Height()}); }
    void SetHeight(float height) { SetSize({Width(), height}); }
    /// Sets the width (axis 0) or height (1), which then no longer follows the parent's.
    void FixLength(int axis, float length);

    /// From the anchors to the pivot.
    vec2 Offset() const;
    void SetOffset(vec2 offset);
    vec2 Pivot() const { return m_pivot; }
    void SetPivot(vec2 pivot);
    void SetAnchors(vec2 min, vec2 max);

    /// A fixed size, with the same point of both rectangles (0, 0 is bottom left) `offset` apart.
    void Place(vec2 anchor, vec2 offset, vec2 size);
    /// Covers the parent between two anchors, less the insets, which may be negative.
    void Stretch(Insets insets = {}, vec2 min = vec2(0), vec2 max = vec2(1));
    /// A fixed size, with its top left corner that far right of and below the parent's. Keeps the pivot.
    void PlaceFromTopLeft(vec2 corner, vec2 size);

    /// Around the pivot.
    Rect LocalRect() const;
    /// The upright box around it, in pixels.
    Rect ScreenRect() const;
    vec2 ToLocal(vec2 screenPoint) const;
    bool Contains(vec2 screenPoint) const { return LocalRect().Contains(ToLocal(screenPoint)); }

    /// Moves the object to where the anchors put it in the parent as it is now.
    void FollowAnchors() { SetOffset(Offset()); }
    /// Brings `object` and all that is active below it into place now, rather than in this frame's layout phase.
    /// What has not changed since it was last laid out is left as it is.
    static void LayOut(SceneObject& object);
    /// The same, but only if something that it depends on has changed since it was last laid out.
    static void LayOutIfChanged(SceneObject& object) {
        if (IsUnsettled(object))
            LayOutTree(object);
    }
    /// Has the layout phase look at this widget, its parent and their ancestors again. The setters here and those of
    /// the parts call it; a part whose Measure or Arrange reads anything else calls it when that changes.
    void Relayout();

    /// In a row or column, its share of the room that the others leave; 0 keeps its own length.
    float flex = 0;
    /// Keeps its own place among siblings that a layout arranges.
    bool ignoresLayout = false;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override { Relayout(); }

private:
    friend class WidgetPart;
    friend class WidgetArrangement;

    /// The parts among the object's components, in their order, found again only when the components change.
    struct PartSlot {
        WidgetPart* part;
        std::size_t index;
    };
    const std::vector<PartSlot>& Parts() const;

    Rect ParentRect() const;
    vec2 AnchorPoint() const;
    /// Whether laying out the object could change anything.
    static bool IsUnsettled(const SceneObject& object);
    static void LayOutTree(SceneObject& object);
    /// Assigns `value` to `field`, and has the layout look again if that changes it.
    template <class T>
    void Change(T& field, const T& value) {
        if (field != value) {
            field = value;
            Relayout();
        }
    }

    vec2 m_anchorMin{0.5f};
    vec2 m_anchorMax{0.5f};
    vec2 m_pivot{0.5f};
    vec2 m_offset{0};
    vec2 m_beyondAnchors{100};
    /// The local position last written; any other means that someone has moved the object.
    vec2 m_placedAt{0};
    vec2 m_laidOutSize{0};
    /// The parent's rectangle when this was last laid out.
    Rect m_laidOutIn;
    /// Set by every change that the layout reads, and cleared as the layout starts on it, so that what the layout
    /// itself changes is looked at once more in the next frame.
    bool m_unsettled = true;
    mutable Handle<Widget> m_parent;
    /// The components as they were when the parts were last looked for.
    mutable std::vector<Lifetime> m_componentLives;
    mutable std::vector<PartSlot> m_parts;
};

/// What a widget's ancestors, and its own parts, decide about it.
struct WidgetContext {
    struct Circle {
        vec2 centre;
        float radius;
    };

    bool Shows(vec2 screenPoint) const {
        return clip.Contains(screenPoint) && (!round || glm::distance(screenPoint, round->centre) <= round->radius);
    }

    Color tint;
    /// 0 is grey.
    float saturation = 1;
    Rect clip;
    std::optional<Circle> round;
    bool takesPointers = true;
};

/// Base of the components that give a widget its looks and behaviour. The canvas calls the hooks of enabled parts.
class WidgetPart : public Component {
public:
    /// The rectangle of this object.
    Widget& Area() const;

    /// Layout, before and after the children's.
    virtual void Measure() {}
    virtual void Arrange() {}
    /// Changes the context of this widget and all below it.
    virtual void Affect(WidgetContext&) const {}
    virtual void Draw(WidgetBatch&) {}
    /// Whether a pointer over the rectangle stops here.
    virtual bool CatchesPointers() const { return false; }
    /// Whether it paints over the whole screen, so that the widgets drawn before it cannot be seen.
    virtual bool HidesScreen(const WidgetContext&) const { return false; }

    template <class Visit>
    static void ForEachOn(const SceneObject& object, Visit visit) {
        const auto& components = object.Components();
        std::size_t next = 0;
        if (const Widget* widget = Widget::On(object)) {
            const std::size_t count = components.size();
            const auto& parts = widget->Parts();
            for (std::size_t k = 0; k < parts.size() && components.size() == count; ++k) {
                const PartSlot slot = parts[k];
                next = slot.index + 1;
                if (slot.part->IsEnabled())
                    visit(*slot.part);
            }
            if (components.size() == count)
                return;
        }
        // By index: a part may add components, the object's widget among them.
        for (std::size_t i = next; i < components.size(); ++i)
            if (auto* part = dynamic_cast<WidgetPart*>(components[i].get()); part && part->IsEnabled())
                visit(*part);
    }

    /// The object's first part of type T, enabled or not.
    template <class T>
        requires std::is_final_v<T>
    static T* FirstOn(const SceneObject& object) {
        const Widget* widget = Widget::On(object);
        if (!widget)
            return object.Get<T>();
        for (const PartSlot& slot : widget->Parts())
            if (WidgetPart& part = *slot.part; typeid(part) == typeid(T))
                return static_cast<T*>(&part);
        return nullptr;
    }

protected:
    /// Have the layout look at this widget again. A subclass that overrides them calls the base's too.
    void WhenEnabled() override;
    void WhenDisabled() override;
    /// Has the layout look at this widget again: for a change of what Measure or Arrange reads.
    void Relayout() const;

private:
    using PartSlot = Widget::PartSlot;

    mutable Handle<Widget> m_area;
};

} // namespace platform
