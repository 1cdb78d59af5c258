/*
 * Plays by chance: each call of Act types, or draws one kind of input by weight and aims it, where
 * it needs an aim, at something on the screen that can receive it. Targets finds what is open to a
 * press at this moment, and Choose prefers what has been touched least and notes its choice.
 * Fingers and keys may stay down from one act to the next, until a later act lifts them or LetGo
 * releases everything. The trail keeps the latest actions for a report.
 */
#include "RandomPlayer.h"

#include "platform/core/Screen.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Pointers.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace qv::test {
namespace {

using Action = PointerInput::Action;

// HoldOrLift uses fingers 0 to 2. TapTwoAtOnce takes the next two numbers, 3 and 4, so it does not
// disturb a finger that is still held.
constexpr int kFingers = 3;
constexpr std::size_t kTrailLength = 30;

// The listener is null when neither the widget nor a parent listens. Such a widget still stops
// pointers meant for what lies behind it.
struct Catcher {
    const SceneObject* listener;
    Rect area;
};

bool Listens(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        return dynamic_cast<PointerListener*>(component.get()) || dynamic_cast<DragListener*>(component.get());
    });
}

/// What stops a pointer, from the back to the front.
std::vector<Catcher> Catchers() {
    std::vector<Catcher> catchers;
    Canvas::VisitAll([&](WidgetPart& part, const WidgetContext& context) {
        if (!context.takesPointers || !part.CatchesPointers())
            return;
        const Rect whole = part.Area().ScreenRect();
        // The part inside the clip. A widget scrolled out of view gets a size of zero or less:
        // from 0 to 100 under a clip from 120 gives 120 to 100, and is dropped below.
        const Rect shown{glm::max(whole.min, context.clip.min), glm::min(whole.max, context.clip.max)};
        const SceneObject* listener = &part.Object();
        // Climbs to the nearest object that listens, so a label inside a button counts as the
        // button.
        while (listener && !Listens(*listener))
            listener = listener->Parent();
        if (shown.Size().x > 0 && shown.Size().y > 0)
            catchers.push_back({listener, shown});
    });
    return catchers;
}

// Ends at the null parent of a root, which gives paths such as "/Root/Child".
std::string PathTo(const SceneObject* object) {
    return object ? PathTo(object->Parent()) + "/" + object->Name() : "";
}

} // namespace

// Texts that are hard on parsing, layout and storage: nothing at all, the smallest 32-bit integer,
// a number beyond 64 bits, several scripts, unbalanced markup, bytes that are not valid UTF-8 and
// a very long line.
std::string RandomText(Random& random) {
    static const std::string texts[] = {"",
                                        " ",
                                        "a",
                                        "Ember",
                                        "1234",
                                        "-2147483648",
                                        "99999999999999999999",
                                        "Żółć Привет 日本語 😀",
                                        "<color=#ff0000><b>{0}{} %s%n</size>",
                                        "tab\tand\nline",
                                        "\xff\xc3(\xf0\x9f",
                                        std::string(1200, 'W')};
    return Pick(random, texts);
}

std::vector<RandomPlayer::Target> RandomPlayer::Targets() {
    const std::vector<Catcher> catchers = Catchers();
    std::vector<Target> targets;
    for (auto catcher = catchers.begin(); catcher != catchers.end(); ++catcher) {
        const vec2 point = catcher->area.Center();
        // Parts of the same listener do not cover each other, as a caption lies over its own
        // button.
        const auto covers = [&](const Catcher& other) {
            return other.listener != catcher->listener && other.area.Contains(point);
        };
        // The list runs from back to front, so only later entries can lie on top. The centre alone
        // is tested: a widget covered there is no target, even if its edges show.
        if (catcher->listener && std::none_of(catcher + 1, catchers.end(), covers))
            targets.push_back({PathTo(catcher->listener), point});
    }
    return targets;
}

void RandomPlayer::Act() {
    // With a text field active, six acts in ten type; the others go on to the draw below.
    if (Input::IsTyping() && m_random.Chance(0.6f))
        return Type();
    static constexpr std::pair<int, void (RandomPlayer::*)()> kShares[] = {
        {56, &RandomPlayer::Tap},       {8, &RandomPlayer::TapTwoAtOnce}, {8, &RandomPlayer::Drag},
        {9, &RandomPlayer::HoldOrLift}, {15, &RandomPlayer::UseKey},      {3, &RandomPlayer::Wheel},
        {1, &RandomPlayer::Resize}};
    int drawn = m_random.Range(0, 100);
    // The shares add up to 100. A draw of 60 leaves 4 after Tap's 56 and falls below zero at the
    // next 8, so it taps with two fingers. Shares that add up to less would leave some draws
    // without an action.
    for (const auto& [share, action] : kShares)
        if ((drawn -= share) < 0)
            return (this->*action)();
}

void RandomPlayer::PressOneOf(const std::vector<Target>& targets) {
    // Takes the caller's targets as they are, without leaving out the shunned ones, and does
    // nothing if there are none.
    if (const auto point = Choose(targets, "press"))
        m_ui.PressAt(*point);
}

void RandomPlayer::LetGo() {
    Input::ReleaseAll();
}

std::string RandomPlayer::Trail() const {
    return fmt::format("{}", fmt::join(m_trail, "\n"));
}

std::optional<vec2> RandomPlayer::Choose(const std::vector<Target>& targets, std::string_view action) {
    const Target* chosen = nullptr;
    float lowest = 0;
    for (const Target& target : targets) {
        const auto touches = m_touches.find(target.path);
        // The lowest score wins. With a random value of 0.5, an untouched target scores 0.15 and
        // one touched four times scores 2, so new ones are likely but not certain to come first.
        // Counts are kept by path, so they outlive the objects.
        const float score = (touches == m_touches.end() ? 0.3f : float(touches->second)) * m_random.Value();
        if (!chosen || score < lowest) {
            chosen = &target;
            lowest = score;
        }
    }
    if (!chosen)
        return std::nullopt;
    ++m_touches[chosen->path];
    // Noted before the input is sent, so the log names the action even if the game does not
    // survive it.
    Note(fmt::format("{} {}", action, chosen->path));
    return chosen->point;
}

std::optional<vec2> RandomPlayer::ChooseAny(std::string_view action) {
    std::vector<Target> targets = Targets();
    std::erase_if(targets, [this](const Target& target) {
        // An entry is compared with the end of the path, so an empty one would shun every target.
        return std::ranges::any_of(shunned, [&](const std::string& end) { return target.path.ends_with(end); });
    });
    return Choose(targets, action);
}

void RandomPlayer::Note(std::string action) {
    Log::Info("Player: {}", action);
    m_trail.push_back(std::move(action));
    if (m_trail.size() > kTrailLength)
        m_trail.pop_front();
}

void RandomPlayer::Tap() {
    if (const auto point = ChooseAny("tap"))
        for (int taps = m_random.Chance(0.1f) ? 2 : 1; taps > 0; --taps)
            m_ui.PressAt(*point);
}

void RandomPlayer::TapTwoAtOnce() {
    const auto first = ChooseAny("tap with one finger");
    // Both points are chosen before either finger goes down, and they may be the same.
    const auto second = ChooseAny("and with another");
    if (!first || !second)
        return;
    Input::Post(PointerInput{Action::Down, kFingers, *first});
    m_ui.HoldAt(*second, kFingers + 1);
    // The first finger lifts while the second is still down, so the two presses overlap.
    Input::Post(PointerInput{Action::Up, kFingers, *first});
    m_ui.Release(kFingers + 1);
}

void RandomPlayer::Drag() {
    if (const auto point = ChooseAny("drag")) {
        m_ui.HoldAt(*point);
        // The press itself may have ended the hold, in which case there is nothing to move.
        if (Input::HeldPointer(kMousePointer))
            m_ui.Move(m_random.InCircle() * 900.0f, kMousePointer, 2);
        m_ui.Release();
    }
}

void RandomPlayer::Wheel() {
    if (const auto point = ChooseAny("turn the wheel over")) {
        // Brings the mouse over the target first, as the wheel input carries no position.
        Input::Post(PointerInput{Action::Move, kMousePointer, *point});
        Input::Post(WheelInput{m_random.InCircle() * 20.0f});
    }
}

// The finger stays down through whatever comes next, a change of scene included.
void RandomPlayer::HoldOrLift() {
    const int finger = m_random.Range(0, kFingers);
    // A finger that is already down is lifted, with a cancel instead of a release one time in
    // five.
    if (const auto held = Input::HeldPointer(finger)) {
        Note("lift a finger");
        Input::Post(PointerInput{m_random.Chance(0.2f) ? Action::Cancel : Action::Up, finger, *held});
    } else if (const auto point = ChooseAny("hold")) {
        m_ui.HoldAt(*point, finger);
        if (m_random.Chance(0.5f))
            Input::Post(PointerInput{Action::Move, finger, *point + m_random.InCircle() * 120.0f});
    }
}

void RandomPlayer::UseKey() {
    constexpr Key kCommon[] = {Key::W, Key::W, Key::A, Key::S, Key::D, Key::Space, Key::Shift, Key::Escape};
    // W stands twice in the list to be drawn twice as often. Three draws in ten take a key from
    // the whole range.
    const Key key = m_random.Chance(0.7f) ? Pick(m_random, kCommon) : Key(m_random.Range(0, int(Key::Count)));
    Note(fmt::format("key {}", int(key)));
    m_ui.SetKey(key, true);
    // Escape is let go at once. Half of the other keys stay down, so later acts happen with them
    // held.
    if (key == Key::Escape || m_random.Chance(0.5f))
        m_ui.SetKey(key, false);
}

void RandomPlayer::Type() {
    constexpr Key kEditing[] = {Key::Return, Key::Return, Key::Backspace, Key::Delete,
                                Key::Home,   Key::Left,   Key::Paste};
    const std::string text = RandomText(m_random);
    // The note keeps the first 20 bytes, so that the longest text does not fill the trail.
    Note(fmt::format("type {}", text.substr(0, 20)));
    Input::Post(TextInput{text});
    m_ui.PressKey(Pick(m_random, kEditing));
}

void RandomPlayer::Resize() {
    const ivec2 sizes[] = {{1280, 720}, {1024, 768}, {2340, 1080}, {480, 800}};
    Note("resize the window");
    // The new size, upright for 480 by 800, stays until another resize.
    Screen::SetSize(Pick(m_random, sizes));
}

} // namespace qv::test
