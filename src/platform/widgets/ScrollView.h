#pragma once

#include "platform/widgets/Controls.h"

namespace platform {

/// Moves `content`, its direct child, along one axis by drags, with inertia, and by the wheel. Add a Mask to clip it.
/// Content that is shorter than the view rests at the top or the left.
class ScrollView : public WidgetPart, public DragListener, public WheelListener {
public:
    /// 0 shows the content's left or bottom end, 1 its right or top end.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    /// Scrolls as little as is needed to show a widget of the content.
    void Reveal(const Widget& widget);
    /// For a vertical view. Setting the bar's value scrolls the view.
    void SetScrollbar(Scrollbar& scrollbar);

    bool WantsDrag(vec2 direction) const override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(vec2 notches) override;
    void Arrange() override;
    bool CatchesPointers() const override { return true; }

    Handle<Widget> content;
    QV_REQUIRED_WITH_BASE(WidgetPart, content)
    bool horizontal = false;
    bool hasInertia = true;

protected:
    void WhenDisabled() override;

private:
    void LateFrame() override;

    int AxisIndex() const { return horizontal ? 0 : 1; }
    /// How much longer the content is than the view.
    float Range() const;
    /// How far the content's low end lies beyond the view's.
    float Scrolled() const;
    void ScrollTo(float scrolled);

    Handle<Scrollbar> m_scrollbar;
    std::optional<int> m_dragPointer;
    float m_draggedThisFrame = 0;
    float m_velocity = 0;
};

} // namespace platform
