/*
 * Turns SDL's events into the engine's own input. Poll empties SDL's queue, and Translate sends
 * each event it knows to a handler that posts it to Input or tells the Engine to quit or pause.
 * Mouse and finger positions both become shares of the window and then pixels through ToScreen.
 * The map of fingers is the only state kept between polls; it gives each touch a small id from its
 * press to its release.
 */
#include "platform/input/WindowInput.h"

#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <map>

namespace platform {
namespace {

using Action = PointerInput::Action;

constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_SPACE, Key::Space},    {SDL_SCANCODE_LSHIFT, Key::Shift},    {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_RETURN, Key::Return},  {SDL_SCANCODE_KP_ENTER, Key::Return}, {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape}, {SDL_SCANCODE_LEFT, Key::Left},       {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},          {SDL_SCANCODE_DOWN, Key::Down},       {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},  {SDL_SCANCODE_HOME, Key::Home},       {SDL_SCANCODE_END, Key::End}};

// Letters are worked out by offset, which needs A to Z to be consecutive in both enums: SDL's C
// lies two after its A, so it gives Key::C. The others come from the table, and a key in neither
// gives nothing.
std::optional<Key> KeyAt(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return Key(int(Key::A) + code - SDL_SCANCODE_A);
    for (const auto& [scancode, key] : kKeys)
        if (scancode == code)
            return key;
    return std::nullopt;
}

bool IsPaste(const SDL_Keysym& key) {
    return key.scancode == SDL_SCANCODE_PASTE || (key.scancode == SDL_SCANCODE_V && (key.mod & KMOD_CTRL)) ||
           (key.scancode == SDL_SCANCODE_INSERT && (key.mod & KMOD_SHIFT));
}

void PostKey(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    // Both halves go out at the press, because Ctrl or Shift may be up before the other key is.
    // That key's own release is still posted as an ordinary one.
    if (down && IsPaste(event.keysym)) {
        Input::Post(KeyInput{Key::Paste, true});
        Input::Post(KeyInput{Key::Paste, false});
    } else if (const auto key = KeyAt(event.keysym.scancode)) {
        Input::Post(KeyInput{*key, down});
    }
}

/// From shares of the window, measured from its top left corner.
vec2 ToScreen(vec2 share) {
    // Flips y: in a window of 800 by 600 pixels, the share (0.25, 0.25) becomes (200, 450).
    return vec2(share.x, 1 - share.y) * vec2(Screen::Size());
}

/// The mouse moves in window units, which are larger than pixels on a dense display.
void PostMouse(Action action, Uint32 windowId, int x, int y) {
    ivec2 size = Screen::Size();
    if (SDL_Window* window = SDL_GetWindowFromID(windowId))
        SDL_GetWindowSize(window, &size.x, &size.y);
    // Half a unit is added to aim at the unit's middle, and the size is at least 1 so that an
    // empty window divides by no zero. In a window 400 units and 800 pixels wide, x = 0 lands on
    // pixel 1.
    Input::Post(PointerInput{action, kMousePointer, ToScreen((vec2(x, y) + 0.5f) / vec2(glm::max(size, 1)))});
}

class WindowInput final : public InputDevice {
public:
    WindowInput() {
        // Without these two hints SDL may report a touch as a mouse event too, or the reverse, and
        // one press would arrive twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // The click that brings the window to the front also counts as a click in it.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_StopTextInput();
    }

    void Poll() override {
        for (SDL_Event event; SDL_PollEvent(&event);)
            Translate(event);
    }

    void SetTyping(bool typing) override { typing ? SDL_StartTextInput() : SDL_StopTextInput(); }

    std::string Clipboard() const override {
        // SDL hands over a copy that must be freed with SDL_free; the returned string is made
        // before that happens.
        const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }

private:
    void Translate(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: return Engine::RequestQuit();
        case SDL_APP_DIDENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND: return SetInBackground(event.type == SDL_APP_DIDENTERBACKGROUND);
        case SDL_WINDOWEVENT: return OnWindow(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return PostKey(event.key);
        case SDL_TEXTINPUT: return Input::Post(TextInput{event.text.text});
        case SDL_MOUSEMOTION: return PostMouse(Action::Move, event.motion.windowID, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return OnButton(event.button);
        case SDL_MOUSEWHEEL: return Input::Post(WheelInput{{event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN: return OnFinger(Action::Down, event.tfinger);
        case SDL_FINGERMOTION: return OnFinger(Action::Move, event.tfinger);
        case SDL_FINGERUP: return OnFinger(Action::Up, event.tfinger);
        default: return;
        }
    }

    static void OnButton(const SDL_MouseButtonEvent& event) {
        if (event.button == SDL_BUTTON_LEFT)
            PostMouse(event.state == SDL_PRESSED ? Action::Down : Action::Up, event.windowID, event.x, event.y);
    }

    void OnWindow(const SDL_WindowEvent& event) {
        // A minimised window can come back either restored or maximised, so both end the pause.
        if (event.event == SDL_WINDOWEVENT_MINIMIZED)
            SetInBackground(true);
        else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED)
            SetInBackground(false);
    }

    void SetInBackground(bool background) {
        if (background) {
            // Releases may not arrive while in the background, so nothing may stay held. Once the
            // map is cleared, a late move or release of an old finger finds no id and is dropped.
            Input::ReleaseAll();
            m_fingers.clear();
        }
        Engine::SetPaused(background);
    }

    /// The system's finger ids are arbitrary; ours are the smallest that are free.
    void OnFinger(Action action, const SDL_TouchFingerEvent& event) {
        const Finger finger{event.touchId, event.fingerId};
        if (action == Action::Down) {
            int id = 0;
            // With fingers 0, 1 and 2 down, lifting 1 frees that id for the next finger.
            while (std::ranges::any_of(m_fingers, [id](const auto& known) { return known.second == id; }))
                ++id;
            m_fingers.emplace(finger, id);
        }
        if (const int* id = ValueAt(m_fingers, finger))
            Input::Post(PointerInput{action, *id, ToScreen({event.x, event.y})});
        // Erased only after the release is posted, since that still needs the id.
        if (action == Action::Up)
            m_fingers.erase(finger);
    }

    using Finger = std::pair<SDL_TouchID, SDL_FingerID>;
    std::map<Finger, int> m_fingers;
};

} // namespace

void UseWindowInput() {
    Input::SetDevice(std::make_unique<WindowInput>());
}

} // namespace platform
