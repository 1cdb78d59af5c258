/*
 * Turns queries into widgets and player actions into injected input. Searches walk the drawn parts
 * through Canvas::VisitAll and compare names, label texts and ancestors. Actions on a query pass
 * through Aim, which steps a frame, finds the target, scrolls it in if need be and yields its
 * middle, or adds a test failure and yields nothing. Send then posts the event and steps once
 * more, so the interface has reacted by the time an action returns.
 */
#include "support/UiDriver.h"

#include "platform/core/Screen.h"
#include "platform/core/Text.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/TextField.h"

#include <fmt/format.h>

#include <algorithm>

namespace qv {
namespace {

using Action = PointerInput::Action;

// Compared with an opacity from 0 to 1: what is at or below this counts as not shown.
constexpr float kFaintestVisible = 0.01f;

// Builds the path from the root down, for failure messages. Null is allowed, since a hit test may
// find no widget.
std::string PathOf(const SceneObject* object) {
    if (!object)
        return "nothing";
    return object->Parent() ? PathOf(object->Parent()) + "/" + object->Name() : object->Name();
}

std::vector<Label*> LabelsInView() {
    std::vector<Label*> labels;
    Canvas::VisitAll([&](WidgetPart& part, const WidgetContext& context) {
        // Parts come in drawing order, so a part that hides the screen covers all that was
        // gathered before it. It is itself still examined below.
        if (part.HidesScreen(context))
            labels.clear();
        auto* label = dynamic_cast<Label*>(&part);
        if (label && !label->Text().empty() && context.tint.a * label->GetColor().a > kFaintestVisible &&
            Overlap(label->Area().ScreenRect(), context.clip))
            labels.push_back(label);
    });
    return labels;
}

/// Whether `query` is `last`, after the names of some of `object`'s ancestors in their order.
bool Matches(std::string_view query, const SceneObject& object, std::string_view last) {
    // Any query ends with an empty text, so an empty label or name has to be turned away first.
    if (last.empty() || !query.ends_with(last))
        return false;
    query.remove_suffix(last.size());
    // For "Shop/Buy" on a "Buy" in Shop/Row, "Shop/" is left after the suffix is cut. "Row/" does
    // not fit and is skipped, "Shop/" fits and is cut, and the empty rest means a match. The slash
    // in each step makes names match whole: a parent "op" does not fit "Shop/".
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        const std::string step = above->Name() + "/";
        if (query == step || query.ends_with("/" + step))
            query.remove_suffix(step.size());
    }
    return query.empty();
}

std::vector<SceneObject*> VisibleMatches(std::string_view query) {
    std::vector<SceneObject*> matches;
    Canvas::VisitAll([&](WidgetPart& part, const WidgetContext& context) {
        // Only opacity is tested here, not the clip rectangle as in LabelsInView, so that a widget
        // scrolled out of view is still found and Aim can reveal it.
        if (context.tint.a <= kFaintestVisible)
            return;
        if (part.HidesScreen(context))
            matches.clear();
        if (auto* label = dynamic_cast<Label*>(&part); label && Matches(query, part.Object(), label->PlainText()))
            matches.push_back(&part.Object());
        // Containers are found through the parts drawn inside them. Several parts lead to the same
        // container, hence the check for one already listed.
        for (SceneObject* object = &part.Object(); object; object = object->Parent())
            if (Matches(query, *object, object->Name()) && std::ranges::find(matches, object) == matches.end())
                matches.push_back(object);
    });
    return matches;
}

vec2 MiddleOf(SceneObject& object) {
    return Widget::Of(object).ScreenRect().Center();
}

/// Whether what catches a pointer over `target` is a part of it, or the control it is a part of.
bool IsReachable(SceneObject& target) {
    const SceneObject* hit = Pointers::WidgetAt(MiddleOf(target));
    if (!hit)
        return false;
    const auto* control = target.GetInParents<Control>();
    // A press on a button's caption may land on its background, so sharing the control is enough.
    // Without a control, one of the two objects must lie inside the other.
    return control ? hit->GetInParents<Control>() == control : hit->IsInside(target) || target.IsInside(*hit);
}

} // namespace

bool Overlap(const Rect& a, const Rect& b) {
    // Spans 0 to 10 and 10 to 20 share 10 - 10 = 0, and 0 to 10 and 15 to 20 give -5; neither
    // counts. Both axes must be positive, since rectangles apart on one axis may still share the
    // other.
    const vec2 shared = glm::min(a.max, b.max) - glm::max(a.min, b.min);
    return shared.x > 0 && shared.y > 0;
}

SceneObject* UiDriver::Find(std::string_view query) const {
    // The first pass takes reachable matches that belong to a control, the second any reachable
    // one. If all are out of reach the first match is returned anyway, so Aim can scroll to it or
    // report what covers it.
    const std::vector<SceneObject*> matches = VisibleMatches(query);
    // A heading often repeats the text of the button below it.
    for (const bool controlsOnly : {true, false})
        for (SceneObject* match : matches)
            if ((!controlsOnly || match->GetInParents<Control>()) && IsReachable(*match))
                return match;
    return matches.empty() ? nullptr : matches.front();
}

std::vector<std::string> UiDriver::Texts(std::string_view query) const {
    // A query that finds nothing gives an empty list, unlike an empty query, which gives every
    // label in view.
    const SceneObject* within = query.empty() ? nullptr : Find(query);
    std::vector<std::string> texts;
    for (const Label* label : LabelsInView())
        if (query.empty() || (within && label->Object().IsInside(*within)))
            texts.push_back(label->PlainText());
    return texts;
}

std::string UiDriver::TextOf(std::string_view query) const {
    return fmt::format("{}", fmt::join(Texts(query), " "));
}

bool UiDriver::Says(std::string_view part) const {
    return std::ranges::any_of(Texts(), [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

std::string UiDriver::Overflows() const {
    // One pixel of slack on each side, so that rounding at the edge is not reported.
    const Rect screen{vec2(-1), vec2(Screen::Size() + 1)};
    std::string report;
    for (const Label* label : LabelsInView()) {
        const SceneObject& object = label->Object();
        const Rect area = label->Area().ScreenRect();
        // Labels under a mask may reach past the screen, as scrolled content does; their own text
        // overflow is still reported. Text fields are exempt from both checks.
        const bool offScreen =
            !object.GetInParents<Mask>() && !(screen.Contains(area.min) && screen.Contains(area.max));
        if (!object.GetInParents<TextField>() && (label->Overflows() || offScreen))
            report += fmt::format("{}: \"{}\"\n", PathOf(&object), label->PlainText());
    }
    return report;
}

std::optional<vec2> UiDriver::Aim(std::string_view query) {
    // Lets changes made since the last frame show before the search.
    m_step();
    SceneObject* target = Find(query);
    if (!target) {
        ADD_FAILURE() << "No visible widget matches \"" << query << "\". The screen says: " << TextOf({});
        return std::nullopt;
    }
    if (auto* view = target->GetInParents<ScrollView>(); view && !IsReachable(*target))
        view->Reveal(Widget::Of(*target));
    // Asked again after Reveal without a step between, so the point returned is where the target
    // lies now.
    if (!IsReachable(*target)) {
        ADD_FAILURE() << PathOf(target) << " is out of reach: a press there lands on "
                      << PathOf(Pointers::WidgetAt(MiddleOf(*target)));
        return std::nullopt;
    }
    return MiddleOf(*target);
}

void UiDriver::Send(InputEvent event) {
    Input::Post(std::move(event));
    m_step();
}

void UiDriver::Press(std::string_view query, int pointer) {
    if (const auto point = Aim(query))
        PressAt(*point, pointer);
}

void UiDriver::PressAt(vec2 screenPoint, int pointer) {
    HoldAt(screenPoint, pointer);
    Release(pointer);
}

void UiDriver::Hold(std::string_view query, int pointer) {
    if (const auto point = Aim(query))
        HoldAt(*point, pointer);
}

void UiDriver::HoldAt(vec2 screenPoint, int pointer) {
    Send(PointerInput{Action::Down, pointer, screenPoint});
}

// Each step is reckoned from the start, so rounding does not add up: 100 pixels in 4 frames give
// offsets of 25, 50, 75 and 100.
void UiDriver::Move(vec2 pixels, int pointer, int frames) {
    const auto start = Input::HeldPointer(pointer);
    ASSERT_TRUE(start) << "Pointer " << pointer << " is not held";
    for (int frame = 1; frame <= frames; ++frame)
        Send(PointerInput{Action::Move, pointer, *start + pixels * float(frame) / float(frames)});
}

void UiDriver::Release(int pointer) {
    // Does nothing for a pointer that is not held, so Drag can call it even after Hold has failed.
    if (const auto point = Input::HeldPointer(pointer))
        Send(PointerInput{Action::Up, pointer, *point});
}

void UiDriver::Drag(std::string_view query, vec2 pixels, int pointer) {
    Hold(query, pointer);
    Move(pixels, pointer);
    Release(pointer);
}

void UiDriver::Wheel(std::string_view query, float notchesUp) {
    if (const auto point = Aim(query)) {
        // Posted without a step of its own, so the pointer is over the widget in the frame that
        // handles the wheel.
        Input::Post(PointerInput{Action::Move, kMousePointer, *point});
        Send(WheelInput{{0, notchesUp}});
    }
}

void UiDriver::Type(std::string_view query, std::string text) {
    Press(query);
    const auto fields = SceneObject::FindComponents<TextField>();
    const auto focused = std::ranges::find_if(fields, &TextField::HasFocus);
    ASSERT_NE(focused, fields.end()) << "Pressing \"" << query << "\" gave no field the keyboard";
    const auto tap = [](Key key) {
        Input::Post(KeyInput{key, true});
        Input::Post(KeyInput{key, false});
    };
    tap(Key::End);
    // One Backspace for each decoded character, not each byte. These taps are only posted; the
    // Send below steps the frame that handles them all, followed by the new text.
    for (size_t i = text::Decode((*focused)->Text()).size(); i > 0; --i)
        tap(Key::Backspace);
    Send(TextInput{std::move(text)});
}

void UiDriver::Choose(std::string_view query, std::string_view option) {
    Press(query);
    // The prefix keeps the press off a text outside the list that reads the same, such as the
    // current choice.
    Press(fmt::format("OptionList/{}", option));
}

void UiDriver::PressKey(Key key) {
    // Down and up each get a frame, unlike the taps in Type.
    SetKey(key, true);
    SetKey(key, false);
}

void UiDriver::SetKey(Key key, bool down) {
    Send(KeyInput{key, down});
}

} // namespace qv
