/*
 * Checks how keys, fingers and window events become the state that Input answers from. InputTest
 * feeds input through UiDriver or Input::Post, while WindowInputTest pushes real SDL events and
 * steps the engine to have them handled. Several tests depend on which events fall into the same
 * frame, since a press counts for one frame only.
 */
#include "platform/input/Input.h"

#include "platform/input/NamedInputs.h"
#include "platform/input/WindowInput.h"
#include "support/GraphicsTest.h"
#include "support/UiDriver.h"

#include <SDL2/SDL.h>

namespace qv {
namespace {

struct InputTest : EngineTest {
    UiDriver ui{*this};
};

TEST_F(InputTest, AxesFollowTheKeys) {
    // Opposite keys cancel out, so A with Right gives 0, and two keys for the same direction still
    // give 1, not 2.
    const struct {
        std::vector<Key> keys;
        vec3 horizontalVerticalSprint;
    } cases[] = {{{}, {0, 0, 0}},
                 {{Key::W, Key::D}, {1, 1, 0}},
                 {{Key::Down, Key::Left, Key::Shift}, {-1, -1, 1}},
                 {{Key::A, Key::Right, Key::W, Key::Up}, {0, 1, 0}}};
    for (const auto& [keys, expected] : cases) {
        for (const Key key : keys)
            ui.SetKey(key, true);
        EXPECT_EQ(vec3(Input::Axis("Horizontal"), Input::Axis("Vertical"), Input::Axis("Sprint")), expected);
        // Without this the keys of one case would still be held in the next.
        Input::ReleaseAll();
    }
    EXPECT_THROW(Input::Axis("Sideways"), Failure);
}

TEST_F(InputTest, APressCountsForOneFrameEvenWhenItRepeatsOrIsOverAtOnce) {
    ui.SetKey(Key::Space, true);
    EXPECT_TRUE(Input::WasButtonPressed("Jump"));
    // The key was never let go, so a second "down" is a repeat and not a new press.
    ui.SetKey(Key::Space, true);
    EXPECT_FALSE(Input::WasButtonPressed("Jump"));

    // Post does not step the engine, so this press shares a frame with the release below. The
    // press is still reported although the key is no longer held.
    Input::Post(KeyInput{Key::U, true});
    ui.SetKey(Key::U, false);
    EXPECT_TRUE(Input::WasPressed(Key::U));
    EXPECT_FALSE(Input::IsHeld(Key::U));
}

TEST_F(InputTest, FingersAreTrackedApartAndTheOldestIsThePrimaryPointer) {
    ui.HoldAt({10, 10}, 0);
    EXPECT_TRUE(Input::WasPointerPressed());
    ui.HoldAt({500, 20}, 1);
    // A second finger does not count as a press of the primary pointer, which stays with finger 0.
    EXPECT_FALSE(Input::WasPointerPressed());
    ui.Move({40, 0}, 1);
    EXPECT_EQ(Input::PointerPosition(), vec2(10, 10));
    ui.Release(0);
    EXPECT_EQ(Input::HeldPointer(0), std::nullopt);
    // The move is relative: 500 + 40 = 540.
    EXPECT_EQ(Input::HeldPointer(1), vec2(540, 20));
    EXPECT_TRUE(Input::IsPointerHeld());
}

TEST_F(InputTest, NamedInputsReadZeroUntilWrittenAndEndWithTheRun) {
    EXPECT_EQ(NamedInputs::Get("move"), vec4(0));
    EXPECT_FALSE(NamedInputs::Has("move"));
    NamedInputs::Set("move", {1, 2, 3, 0});
    NamedInputs::SetLookDelta({2, 0});
    Step();
    EXPECT_EQ(NamedInputs::Get("move"), vec4(1, 2, 3, 0));
    RestartEngine();
    EXPECT_EQ(NamedInputs::Get("move"), vec4(0));
    EXPECT_EQ(NamedInputs::LookDelta(), vec2(0));
}

struct WindowInputTest : GraphicsTest {
    WindowInputTest() : GraphicsTest({200, 100}) { UseWindowInput(); }

    template <class Event>
    void Push(Event SDL_Event::* member, const Event& value) {
        SDL_Event event{};
        // SDL_Event is a union, and constructing the member makes it the active one before it is
        // read.
        std::construct_at(&(event.*member), value);
        SDL_PushEvent(&event);
        Step();
    }
    void PushFinger(Uint32 type, SDL_FingerID finger) {
        SDL_TouchFingerEvent event{};
        event.type = type;
        event.fingerId = finger;
        event.x = event.y = 0.25f;
        Push(&SDL_Event::tfinger, event);
    }
    void PushWindow(SDL_WindowEventID what) {
        SDL_WindowEvent event{};
        event.type = SDL_WINDOWEVENT;
        event.event = Uint8(what);
        Push(&SDL_Event::window, event);
    }
};

TEST_F(WindowInputTest, FingersGetSmallIdsAndPositionsFromTheBottomLeft) {
    PushFinger(SDL_FINGERDOWN, 9001);
    PushFinger(SDL_FINGERDOWN, 77);
    PushFinger(SDL_FINGERUP, 9001);
    // Finger 9001 had the small id 0 and gave it back when it was lifted, so finger 5 gets it.
    // Finger 77 keeps 1 and, being older, comes first in Touches.
    PushFinger(SDL_FINGERDOWN, 5);
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].fingerId, 1);
    // SDL gives touch positions as fractions from the top left. A quarter of 200 is 50, and a
    // quarter of 100 from the top is 75 from the bottom.
    EXPECT_EQ(Input::HeldPointer(0), vec2(50, 75));
}

TEST_F(WindowInputTest, MinimisingPausesAndLetsGoAndClosingQuits) {
    PushFinger(SDL_FINGERDOWN, 1);
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(Engine::IsPaused());
    // The finger was never lifted, so letting go must come from the minimising itself.
    EXPECT_FALSE(Input::IsPointerHeld());
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(Engine::IsPaused());
    Push(&SDL_Event::quit, {SDL_QUIT, 0});
    EXPECT_TRUE(Engine::IsQuitRequested());
}

} // namespace
} // namespace qv
