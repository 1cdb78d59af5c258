#pragma once

#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace qv {

/// Whether two rectangles share some area; touching edges do not count.
bool Overlap(const Rect& a, const Rect& b);

/// Operates the interface as a player does, through injected pointers and keys, and steps the engine as it goes.
///
/// A query is the name of a visible widget or the whole text of a visible label. "Shop/Buy" is the "Buy" somewhere
/// inside a "Shop". Of several matches the first that is not covered is taken. An action adds a test failure when its
/// target is missing or covered (what lies under an opaque page is missing); a target that is scrolled out of view is
/// scrolled in first.
class UiDriver {
public:
    explicit UiDriver(EngineTest& test) : m_step([&test] { test.Step(); }) {}
    /// For tests that have more to do in a frame, such as serving a peer.
    explicit UiDriver(std::function<void()> step) : m_step(std::move(step)) {}

    /// Null when nothing visible matches.
    SceneObject* Find(std::string_view query) const;
    bool Shows(std::string_view query) const { return Find(query) != nullptr; }
    /// What the labels in view say, without tags, in drawing order: all of them, or those inside a widget.
    std::vector<std::string> Texts(std::string_view query = {}) const;
    /// The same, joined by blanks.
    std::string TextOf(std::string_view query) const;
    /// Whether a label in view contains `part`.
    bool Says(std::string_view part) const;
    /// The visible labels whose text is cut off, spills over or leaves the screen, one to a line, so that
    /// EXPECT_EQ(ui.Overflows(), "") shows them.
    std::string Overflows() const;

    void Press(std::string_view query, int pointer = kMousePointer);
    void PressAt(vec2 screenPoint, int pointer = kMousePointer);
    /// Goes down on the widget's middle and stays there.
    void Hold(std::string_view query, int pointer = kMousePointer);
    void HoldAt(vec2 screenPoint, int pointer = kMousePointer);
    /// Moves a held pointer by that many pixels, spread over some frames.
    void Move(vec2 pixels, int pointer = kMousePointer, int frames = 4);
    void Release(int pointer = kMousePointer);
    void Drag(std::string_view query, vec2 pixels, int pointer = kMousePointer);
    void Wheel(std::string_view query, float notchesUp);

    /// Presses a field and types over all that it holds.
    void Type(std::string_view query, std::string text);
    /// Opens a drop-down and presses an option.
    void Choose(std::string_view query, std::string_view option);
    void PressKey(Key key);
    void SetKey(Key key, bool down);

private:
    std::optional<vec2> Aim(std::string_view query);
    void Send(InputEvent event);

    std::function<void()> m_step;
};

} // namespace qv
