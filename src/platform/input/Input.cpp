/*
 * Collects input events in a queue and applies them together in the engine's input phase, so that
 * the answers to queries hold steady for most of a frame. Post adds to the queue; BeginFrame
 * clears the marks of the last frame, lets the device post its news, and hands each event to the
 * matching Apply. These update the shared State, which the free functions read. ReleaseAll and
 * SetTypist are the exceptions that change held keys at once.
 */
#include "platform/input/Input.h"

#include "platform/core/RunLocal.h"
#include "platform/scene/Engine.h"

#include <algorithm>
#include <bitset>

namespace platform::Input {
namespace {

using Keys = std::bitset<size_t(Key::Count)>;
using Action = PointerInput::Action;

struct State : Tracked {
    State() { Engine::On(Phase::Input).Add(this, &State::BeginFrame); }

    void BeginFrame() {
        // Must come before the events are applied, or this frame's presses would be lost.
        pressed.reset();
        pointerPressed = false;
        if (device)
            device->Poll();
        // The queue is emptied before the loop, so an event posted by a listener waits for the
        // next frame instead of disturbing the iteration.
        for (const InputEvent& event : std::exchange(queue, {}))
            std::visit([this](const auto& input) { Apply(input); }, event);
        // Done after the events and only on a difference, so a typist that was replaced by another
        // within the frame does not make the device's text input flicker.
        if (device && deviceTyping != bool(typist))
            device->SetTyping(deviceTyping = bool(typist));
    }

    void Apply(const KeyInput& input) {
        const auto index = size_t(input.key);
        // While someone types, other keys reach the typist alone. Pressing D then leaves both
        // `held` and `pressed` unset for it.
        const bool shared = !typist || input.key == Key::Return || input.key == Key::Escape;
        // A repeated down event for a key that is already held is not a new press, though the
        // typist still gets it below.
        if (input.down && shared && !held[index])
            pressed.set(index);
        held[index] = input.down && shared;
        if (input.down)
            Type(input);
    }

    void Apply(const TextInput& input) { Type(input); }
    void Apply(const WheelInput& input) { wheelTurned.RaiseGuarded(input.notches); }

    void Apply(const PointerInput& input) {
        if (input.id == kMousePointer)
            MoveMouse(input);
        else
            MoveFinger(input);
        // Raised after the state has changed: when a finger goes up, listeners no longer find it
        // in Touches().
        pointerChanged.RaiseGuarded(input);
    }

    void MoveMouse(const PointerInput& input) {
        mouse = primary = input.position;
        // A move leaves the button as it is; Up and Cancel both release it.
        if (input.action != Action::Move)
            mouseHeld = input.action == Action::Down;
        // Accumulates, so a press and release within one frame still counts as a press.
        pointerPressed |= input.action == Action::Down;
    }

    void MoveFinger(const PointerInput& input) {
        auto touch = std::ranges::find(touches, input.id, &Touch::fingerId);
        if (touch == touches.end()) {
            // A finger must start with Down; late moves or releases of one that is already gone
            // change nothing here.
            if (input.action != Action::Down)
                return;
            // Counts as a primary press only if no other finger is down. New fingers are added at
            // the end, which keeps the oldest in front.
            pointerPressed |= touches.empty();
            touch = touches.insert(touch, {input.id, input.position});
        }
        touch->position = input.position;
        // Read before the erase, while there surely is a front element. The position thus survives
        // the last finger.
        primary = touches.front().position;
        if (input.action == Action::Up || input.action == Action::Cancel)
            touches.erase(touch);
    }

    void Type(const InputEvent& event) {
        // A copy, as the typist may resign while it runs.
        Guarded([&, current = typist] { current(event); });
    }

    std::unique_ptr<InputDevice> device;
    std::vector<InputEvent> queue;
    Keys held;
    Keys pressed;
    std::vector<Touch> touches;
    vec2 mouse{0};
    vec2 primary{0};
    bool mouseHeld = false;
    bool pointerPressed = false;
    bool deviceTyping = false;
    Callback<const InputEvent&> typist;
    Signal<const PointerInput&> pointerChanged;
    Signal<vec2> wheelTurned;
};

RunLocal<State> s_state;

// Two keys for one direction count once, and opposite ones cancel: D with Right gives 1, D with
// Left gives 1 - 1 = 0.
float Either(Key first, Key second) {
    return IsHeld(first) || IsHeld(second) ? 1.0f : 0.0f;
}

} // namespace

void SetDevice(std::unique_ptr<InputDevice> device) {
    s_state->device = std::move(device);
}

void Post(InputEvent event) {
    s_state->queue.push_back(std::move(event));
}

// Keys are released at once, but the pointers by queued events, so they stay held until the next
// input phase and listeners hear of the cancel. The mouse gets one even if it was not held.
void ReleaseAll() {
    s_state->held.reset();
    for (const Touch& touch : Touches())
        Post(PointerInput{Action::Cancel, touch.fingerId, touch.position});
    Post(PointerInput{Action::Cancel, kMousePointer, s_state->mouse});
}

bool IsHeld(Key key) {
    return s_state->held[size_t(key)];
}

bool WasPressed(Key key) {
    return s_state->pressed[size_t(key)];
}

float Axis(std::string_view name) {
    if (name == "Horizontal")
        return Either(Key::D, Key::Right) - Either(Key::A, Key::Left);
    if (name == "Vertical")
        return Either(Key::W, Key::Up) - Either(Key::S, Key::Down);
    if (name == "Sprint")
        return IsHeld(Key::Shift) ? 1.0f : 0.0f;
    throw Failure("Unknown input axis: " + std::string(name));
}

bool WasButtonPressed(std::string_view name) {
    if (name == "Jump")
        return WasPressed(Key::Space);
    throw Failure("Unknown input button: " + std::string(name));
}

std::span<const Touch> Touches() {
    return s_state->touches;
}

std::optional<vec2> HeldPointer(int id) {
    if (id == kMousePointer && s_state->mouseHeld)
        return s_state->mouse;
    for (const Touch& touch : Touches())
        if (touch.fingerId == id)
            return touch.position;
    return std::nullopt;
}

vec2 PointerPosition() {
    return s_state->primary;
}

bool IsPointerHeld() {
    return s_state->mouseHeld || !s_state->touches.empty();
}

bool WasPointerPressed() {
    return s_state->pointerPressed;
}

Signal<const PointerInput&>& PointerChanged() {
    return s_state->pointerChanged;
}

Signal<vec2>& WheelTurned() {
    return s_state->wheelTurned;
}

void SetTypist(Callback<const InputEvent&> typist) {
    s_state->typist = std::move(typist);
    // Keys held from before, such as Shift for sprinting, are let go at once except for these two.
    // `pressed` is untouched, so presses from this frame remain visible.
    if (IsTyping())
        s_state->held &= Keys().set(size_t(Key::Return)).set(size_t(Key::Escape));
}

bool IsTyping() {
    return bool(s_state->typist);
}

std::string Clipboard() {
    return s_state->device ? s_state->device->Clipboard() : std::string();
}

} // namespace platform::Input
