/*
 * Scrolls a child widget along one axis. Drags, the wheel, the scrollbar, Reveal and inertia all
 * end in ScrollTo, which limits the position, moves the content and updates the bar. Positions are
 * canvas units from the content's low end, so pointer deltas and screen rectangles are divided by
 * the canvas scale first.
 */
#include "platform/widgets/ScrollView.h"

#include "platform/core/Time.h"
#include "platform/widgets/Canvas.h"

#include <algorithm>

namespace platform {
namespace {

constexpr float kUnitsPerNotch = 80;
constexpr float kSpeedKeptAfterOneSecond = 0.1f;
constexpr float kRestingSpeed = 10;
/// How fast the fling speed follows the finger's, per second.
constexpr float kSpeedResponse = 15;

} // namespace

float ScrollView::Range() const {
    return std::max(content->Size()[AxisIndex()] - Area().Size()[AxisIndex()], 0.0f);
}

float ScrollView::Scrolled() const {
    const vec2 lowEnd = vec2(content->Object().LocalPosition()) + content->LocalRect().min;
    return (Area().LocalRect().min - lowEnd)[AxisIndex()];
}

void ScrollView::ScrollTo(float scrolled) {
    const int axis = AxisIndex();
    // Shorter vertical content needs a negative position to rest at the top: 200 in a view of 300
    // gives -100, which lifts its low end by 100.
    const bool restsAtTop = !horizontal && Range() == 0;
    const float target = restsAtTop ? content->Height() - Area().Height() : std::clamp(scrolled, 0.0f, Range());
    // Running into an end stops the fling.
    if (target != scrolled)
        m_velocity = 0;
    vec2 offset = content->Offset();
    offset[axis] += Scrolled() - target;
    content->SetOffset(offset);

    if (m_scrollbar) {
        m_scrollbar->SetShownShare(Area().Size()[axis] / std::max(content->Size()[axis], 1.0f));
        // Set silently, as onChanged leads back to SetNormalizedPosition, which would stop a
        // fling.
        m_scrollbar->SetValueSilently(NormalizedPosition());
    }
}

float ScrollView::NormalizedPosition() const {
    if (Range() == 0)
        return horizontal ? 0 : 1;
    return Clamp01(Scrolled() / Range());
}

void ScrollView::SetNormalizedPosition(float position) {
    Widget::LayOut(Object());
    m_velocity = 0;
    // A value that is not finite only stops the fling; NaN would pass through the clamp into the
    // offset.
    if (std::isfinite(position))
        ScrollTo(position * Range());
}

void ScrollView::Reveal(const Widget& widget) {
    Widget::LayOut(Object());
    const Rect view = Area().ScreenRect();
    const Rect wanted = widget.ScreenRect();
    // At most one term counts unless the widget sticks out at both ends. A view of 0..300 and a
    // widget at 280..340 give 40 pixels, or 20 units at scale 2.
    const vec2 shift = glm::min(wanted.min - view.min, 0.0f) + glm::max(wanted.max - view.max, 0.0f);
    ScrollTo(Scrolled() + shift[AxisIndex()] / Canvas::Scale());
}

void ScrollView::SetScrollbar(Scrollbar& scrollbar) {
    m_scrollbar = scrollbar;
    scrollbar.onChanged.Add(this, &ScrollView::SetNormalizedPosition);
}

// Refuses a second finger, content that fits and drags mainly along the other axis, so that a
// parent can take them. An exact diagonal counts as vertical.
bool ScrollView::WantsDrag(vec2 direction) const {
    return !m_dragPointer && Range() > 0 && (std::abs(direction.x) > std::abs(direction.y)) == horizontal;
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    m_dragPointer = event.pointerId;
    m_velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float moved = -event.delta[AxisIndex()] / Canvas::Scale();
    m_draggedThisFrame += moved;
    ScrollTo(Scrolled() + moved);
}

void ScrollView::OnDragEnd(const PointerEvent&) {
    m_dragPointer.reset();
}

void ScrollView::OnWheel(vec2 notches) {
    m_velocity = 0;
    ScrollTo(Scrolled() + (horizontal ? notches.x - notches.y : notches.y) * kUnitsPerNotch);
}

void ScrollView::LateFrame() {
    const float dragged = std::exchange(m_draggedThisFrame, 0);
    const float delta = Time::Delta();
    if (m_dragPointer && delta > 0) {
        // Blends over several frames, so a finger that rests before lifting lets the speed die
        // down. At 60 frames a second each frame closes a quarter of the gap.
        m_velocity = Lerp(m_velocity, dragged / delta, kSpeedResponse * delta);
    } else if (hasInertia && std::abs(m_velocity) > kRestingSpeed) {
        // The power makes the slowdown independent of the frame rate: 1000 units per second become
        // 100 after one second.
        m_velocity *= std::pow(kSpeedKeptAfterOneSecond, delta);
        ScrollTo(Scrolled() + m_velocity * delta);
    }
}

void ScrollView::Arrange() {
    if (!content)
        return;
    content->FollowAnchors();
    // Applies the limits again, as the content or the view may have changed size.
    ScrollTo(Scrolled());
    if (m_scrollbar)
        Widget::LayOut(m_scrollbar->Object());
}

void ScrollView::WhenDisabled() {
    WidgetPart::WhenDisabled();
    // A component that is not running gets no OnDragEnd, and a pointer left here would make
    // WantsDrag refuse later drags.
    m_dragPointer.reset();
    m_velocity = 0;
}

} // namespace platform
