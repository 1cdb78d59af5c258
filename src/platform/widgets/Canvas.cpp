/*
 * Keeps the list of enabled canvases and takes them through two engine phases per frame. The
 * Layout phase sizes and places what has changed; the Widgets phase gathers the parts into one
 * batch and submits it. Both start from the outermost canvases, sorted by `order`; a nested canvas
 * is reached through its parent's tree. VisitTree carries a WidgetContext downwards, and parts
 * such as CanvasGroup and Mask narrow it for their own object and all below.
 */
#include "platform/widgets/Canvas.h"

#include "platform/core/Reusable.h"
#include "platform/core/RunLocal.h"
#include "platform/core/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/widgets/Layouts.h"
#include "platform/widgets/Pointers.h"
#include "platform/widgets/WidgetBatch.h"

#include <algorithm>

namespace platform {
namespace {

/// The running canvases, laid out and drawn in every frame.
class Canvases : public Tracked {
public:
    Canvases() {
        Engine::On(Phase::Layout).Add(this, &Canvases::LayOut);
        Engine::On(Phase::Widgets).Add(this, &Canvases::Draw);
    }

    /// Fills `found`, whose storage is kept from call to call.
    void Outermost(std::vector<Canvas*>& found) const {
        found.clear();
        // The upper bound puts a canvas behind those of equal order, so ties keep the order of
        // enabling: A, B, C with orders 0, 1, 0 come out as A, C, B.
        for (const Handle<Canvas>& canvas : running)
            if (canvas && Canvas::Around(canvas->Object()) == canvas.Get())
                found.insert(std::ranges::upper_bound(found, canvas->order, {}, &Canvas::order), canvas.Get());
    }

    /// Runs `visit` on each outermost canvas in drawing order. A visit may start another walk, which then borrows
    /// storage of its own.
    template <class Visit>
    void ForEachOutermost(Visit visit) {
        Reusable<std::vector<Canvas*>>::Loan order = m_orders.Borrow();
        Outermost(*order);
        // The walk goes over a copy, so a canvas enabled during a visit can extend `running`
        // without upsetting this loop.
        for (Canvas* canvas : *order)
            visit(*canvas);
    }

    std::vector<Handle<Canvas>> running;

private:
    // Changes are marked before the walk, so they are laid out in the same frame. `m_screen`
    // starts at zero, which makes the first real size count as a change.
    void LayOut() {
        // Another size of the screen changes every outermost canvas.
        if (const ivec2 screen = Screen::Size(); screen != m_screen) {
            m_screen = screen;
            for (const Handle<Canvas>& canvas : running)
                if (canvas)
                    canvas->Area().Relayout();
        }
        Layout::NoticeChangedSettings();
        ForEachOutermost([](const Canvas& canvas) { Widget::LayOutIfChanged(canvas.Object()); });
    }

    void Draw() {
        if (!Graphics::IsAvailable())
            return;
        // The atlas keeps its pixels on the GPU only: a new context starts it afresh.
        if (!m_batch || m_batch->Atlas().GetTexture()->HasLostPixels())
            m_batch.emplace();
        Gather();
        // Clearing the atlas makes the areas already handed out meaningless, so the quads are
        // gathered anew, now with just this frame's sprites in it. There is one retry, not a loop,
        // as a frame can need more than the atlas holds.
        if (m_batch->Atlas().IsFull()) {
            m_batch->Atlas().Clear();
            Gather();
        }
        m_batch->Submit();
    }

    void Gather() {
        m_batch->Clear();
        Canvas::VisitAll([this](WidgetPart& part, const WidgetContext& context) {
            if (context.tint.a <= 0)
                return;
            // Whatever was gathered so far lies behind this part and would be painted over.
            if (part.HidesScreen(context))
                m_batch->Clear();
            m_batch->Begin(part.Object(), context);
            Guarded([&] { part.Draw(*m_batch); });
        });
    }

    std::optional<WidgetBatch> m_batch;
    ivec2 m_screen{0};
    Reusable<std::vector<Canvas*>> m_orders;
};

RunLocal<Canvases> s_canvases;

// The context is a copy, so changes reach the children but not the siblings. All parts of the
// object affect it before the first is visited; a Mask added after an Image therefore still clips
// that image.
void VisitTree(const SceneObject& object, WidgetContext context, const Canvas::Visitor& visit) {
    WidgetPart::ForEachOn(object, [&](const WidgetPart& part) { part.Affect(context); });
    WidgetPart::ForEachOn(object, [&](WidgetPart& part) { visit(part, context); });
    for (const SceneObject* child : object.Children())
        if (child->IsActive())
            VisitTree(*child, context, visit);
}

} // namespace

Canvas& Canvas::AddTo(SceneObject& object, int order) {
    Widget::Of(object);
    Canvas& canvas = object.Add<Canvas>();
    canvas.order = order;
    canvas.Measure();
    return canvas;
}

float Canvas::Scale() {
    // The lower bound of 1 keeps the scale above zero for a window without area, since Measure
    // divides by it. 2560x1080 gives ratios 2 and 1.5, hence scale 1.5 and a canvas about 1707x720
    // units large.
    const vec2 ratio = vec2(glm::max(Screen::Size(), 1)) / kReferenceSize;
    return std::min(ratio.x, ratio.y);
}

void Canvas::VisitAll(const Visitor& visit) {
    WidgetContext context;
    context.clip = {vec2(0), vec2(Screen::Size())};
    s_canvases->ForEachOutermost([&](const Canvas& canvas) { VisitTree(canvas.Object(), context, visit); });
}

Canvas* Canvas::Around(const SceneObject& object) {
    // Asks the ancestors first, so a canvas on `object` itself counts only when there is none
    // above it.
    Canvas* outer = object.Parent() ? Around(*object.Parent()) : nullptr;
    return outer ? outer : FirstOn<Canvas>(object);
}

void Canvas::Measure() {
    // A nested canvas gets scale 1, because the outermost one's scale already applies to it.
    if (Around(Object()) != this) {
        Object().SetLocalScale(vec3(1));
        Area().Stretch();
        return;
    }
    const vec2 screen(Screen::Size());
    if (Object().LocalScale() != vec3(Scale()))
        Object().SetLocalScale(vec3(Scale()));
    Area().Place(vec2(0.5f), screen * 0.5f, screen / Scale());
}

void Canvas::WhenEnabled() {
    WidgetPart::WhenEnabled();
    s_canvases->running.emplace_back(this);
    Pointers::Start();
    Widget::LayOut(Object());
}

void Canvas::WhenDisabled() {
    WidgetPart::WhenDisabled();
    std::erase(s_canvases->running, this);
}

// Nested groups multiply: 0.5 inside 0.5 shows at 0.25. `m_interactable` is not passed on here;
// Control::AcceptsInput looks it up.
void CanvasGroup::Affect(WidgetContext& context) const {
    context.tint.a *= m_alpha;
    context.takesPointers &= m_blocksPointers;
}

void Mask::Affect(WidgetContext& context) const {
    const Rect area = Area().ScreenRect();
    context.clip.min = glm::max(context.clip.min, area.min);
    // Never below the minimum, so a mask outside the current clip leaves an empty rectangle, not
    // an inverted one: clip 0..100 with mask 150..200 becomes 150..150.
    context.clip.max = glm::max(context.clip.min, glm::min(context.clip.max, area.max));
    if (round)
        context.round = {area.Center(), std::min(area.Size().x, area.Size().y) / 2};
}

} // namespace platform
