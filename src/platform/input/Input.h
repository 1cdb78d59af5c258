#pragma once

#include "platform/core/Signal.h"
#include "platform/input/InputEvent.h"

#include <optional>
#include <span>

namespace platform {

struct Touch {
    int fingerId = 0;
    vec2 position;
};

/// Where events come from, and the system services that typing needs.
class InputDevice {
public:
    virtual ~InputDevice() = default;

    /// Posts what has happened since the last call.
    virtual void Poll() = 0;
    /// Shows or hides the system's text input, such as an on-screen keyboard.
    virtual void SetTyping(bool typing) = 0;
    virtual std::string Clipboard() const = 0;
};

/// Keys and pointers as they stand in this frame. Events, from the device or from a test, take effect in the next
/// frame's input phase. Main thread only.
namespace Input {

void SetDevice(std::unique_ptr<InputDevice> device);
void Post(InputEvent event);
/// Lets go of every key and cancels every press, as when the window goes away.
void ReleaseAll();

bool IsHeld(Key key);
/// Whether it went down in this frame.
bool WasPressed(Key key);
/// "Horizontal" and "Vertical" (WASD and arrows) are -1, 0 or 1; "Sprint" (Shift) is 0 or 1. Another name throws.
float Axis(std::string_view name);
/// Whether the button "Jump" (Space) went down in this frame.
bool WasButtonPressed(std::string_view name);

/// The fingers on the screen, oldest first.
std::span<const Touch> Touches();
/// Where a finger or the mouse is while it is held; nothing once it has been released.
std::optional<vec2> HeldPointer(int id);

// The primary pointer is the mouse with its first button, or the oldest finger.
vec2 PointerPosition();
bool IsPointerHeld();
bool WasPointerPressed();

/// Raised in the input phase for each pointer and wheel event.
Signal<const PointerInput&>& PointerChanged();
Signal<vec2>& WheelTurned();

/// Sends text and key presses to `typist`, and hides all keys but Return and Escape from everyone else, until it is
/// replaced by an empty one or its owner goes.
void SetTypist(Callback<const InputEvent&> typist);
bool IsTyping();
/// Empty without a device.
std::string Clipboard();

} // namespace Input
} // namespace platform
