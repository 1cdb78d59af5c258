#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

#include <optional>

namespace platform {

class WidgetBatch;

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
class Widget : public Component {
public:
    /// The object's widget, added if it has none.
    static Widget& Of(SceneObject& object);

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
    static void LayOut(SceneObject& object);

    /// In a row or column, its share of the room that the others leave; 0 keeps its own length.
    float flex = 0;
    /// Keeps its own place among siblings that a layout arranges.
    bool ignoresLayout = false;

protected:
    void WhenEnabled() override { FollowAnchors(); }

private:
    Rect ParentRect() const;
    vec2 AnchorPoint() const;

    vec2 m_anchorMin{0.5f};
    vec2 m_anchorMax{0.5f};
    vec2 m_pivot{0.5f};
    vec2 m_offset{0};
    vec2 m_beyondAnchors{100};
    /// The local position last written; any other means that someone has moved the object.
    vec2 m_placedAt{0};
    vec2 m_laidOutSize{0};
    mutable Handle<Widget> m_parent;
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
        // By index: a part may add the object's widget.
        for (size_t i = 0; i < object.Components().size(); ++i)
            if (auto* part = dynamic_cast<WidgetPart*>(object.Components()[i].get()); part && part->IsEnabled())
                visit(*part);
    }

private:
    mutable Handle<Widget> m_area;
};

} // namespace platform
