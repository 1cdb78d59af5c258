#pragma once

#include "platform/core/Math.h"

#include <string>
#include <variant>

namespace platform {

/// Keys by their place on the keyboard, whatever its layout. `Escape` is also a device's back button.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space, Shift, Return, Escape, Left, Right, Up, Down, Backspace, Delete, Home, End,
    /// Whichever keys paste on this system.
    Paste,
    Count
};
// clang-format on

/// The pointer id of the mouse; fingers count from 0.
inline constexpr int kMousePointer = -1;

/// A key that goes down again without having come up is repeating.
struct KeyInput {
    Key key;
    bool down;
};

struct PointerInput {
    /// `Cancel` ends a press without a click.
    enum class Action { Down, Move, Up, Cancel };

    Action action;
    int id;
    /// Pixels from the bottom left corner.
    vec2 position;
};

/// Notches of the mouse wheel; up and right are positive.
struct WheelInput {
    vec2 notches;
};

struct TextInput {
    std::string text;
};

using InputEvent = std::variant<KeyInput, PointerInput, WheelInput, TextInput>;

} // namespace platform
