/*
 * Puts fingers and the mouse on the battle's touch controls and checks what comes out of them.
 * Sticks and tap areas publish a four-part value under a name in NamedInputs, which Publishes
 * compares, while the hold button raises events and the drag controls give a look delta or turn a
 * model. Offsets passed to Move are relative to where that finger is, so the expected values
 * follow from adding them up.
 */
#include "content/ui/Ui.h"
#include "platform/input/NamedInputs.h"
#include "support/UiDriver.h"
#include "ui/battle/controls/DragControls.h"
#include "ui/battle/controls/HoldButton.h"
#include "ui/battle/controls/Joystick.h"

namespace qv {
namespace {

using Utils::Joystick::Joystick;

class TouchControlsTest : public EngineTest {
public:
    /// In the middle of the screen, with a rim of radius 100.
    Joystick& AddStick(bool returning, bool pressedAtBorder, float threshold) {
        const auto base = screen.TouchArea("Stick").Size(180, 240);
        auto& stick = base.Add<Joystick>();
        stick.m_stick = base.Block("Knob", kWhite).Size(120, 160);
        stick.m_name = "stick";
        stick.m_bReturn = returning;
        stick.m_bZBorder = pressedAtBorder;
        stick.m_ZThreshold = threshold;
        // The frame runs only after the fields are filled in, so the stick never updates half set
        // up.
        Step();
        return stick;
    }

    static testing::AssertionResult Publishes(vec4 expected) {
        const vec4 value = NamedInputs::Get("stick");
        // The four parts are compared together, as one distance of less than 0.001.
        if (glm::distance(value, expected) < 1e-3f)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << value.x << ' ' << value.y << ' ' << value.z << ' ' << value.w;
    }

    const vec2 centre{640, 360};
    const content::Ui<> screen = content::MakeScreen("Screen");
    UiDriver ui{*this};
};

// Values are shares of the rim's radius: 30 of 100 gives 0.3, below the threshold of 0.5, so the
// third part stays 0. Moving on to (300, 400) is a length of 500, which is cut back to the rim as
// (0.6, 0.8) and counts as pressed.
TEST_F(TouchControlsTest, ReturningStickFollowsItsOwnFingerUpToTheRim) {
    Joystick& stick = AddStick(true, true, 0.5f);
    ui.HoldAt(centre + vec2(30, 0), 0);
    EXPECT_TRUE(Publishes({0.3f, 0, 0, 0}));
    ui.Move({270, 400}, 0);
    EXPECT_TRUE(Publishes({0.6f, 0.8f, 1, 0}));
    EXPECT_NEAR(glm::length(stick.m_stick->Object().LocalPosition()), 100, 0.01);

    ui.HoldAt(centre + vec2(-60, 0), 1);
    ui.Release(0);
    EXPECT_TRUE(Publishes({-0.6f, 0, 1, 0})) << "the later finger holds it";
    ui.Release(1);
    EXPECT_TRUE(Publishes({}));
    EXPECT_EQ(stick.m_stick->Object().LocalPosition(), vec3(0));
}

// This kind publishes a direction of length 100, whatever the finger's distance, so 50 up gives
// (0, 100). A touch 20 from the centre is within 0.3 of the radius: it presses the stick but does
// not turn it to the right, and letting go clears the press alone.
TEST_F(TouchControlsTest, AimingStickKeepsItsDirectionAndIsPressedInItsCentre) {
    AddStick(false, false, 0.3f);
    ui.HoldAt(centre + vec2(0, 50), 0);
    EXPECT_TRUE(Publishes({0, 100, 0, 0}));
    ui.Release(0);
    EXPECT_TRUE(Publishes({0, 100, 0, 0}));
    ui.HoldAt(centre + vec2(20, 0), 0);
    EXPECT_TRUE(Publishes({0, 100, 1, 0}));
    ui.Release(0);
    EXPECT_TRUE(Publishes({0, 100, 0, 0}));
}

TEST_F(TouchControlsTest, StickIsReleasedWhenItsFingerOrItselfHasGone) {
    Joystick& stick = AddStick(false, true, 1);
    // The finger starts 300 to the left, beyond the stick, and slides to 50 from its centre.
    ui.HoldAt(centre + vec2(-300, 0), 0);
    ui.Move({250, 0}, 0);
    EXPECT_TRUE(Publishes({-100, 0, 1, 0})) << "a finger that slides on takes it";
    ui.Release(0);
    EXPECT_FALSE(stick.IsUsing());
    Input::Post(PointerInput{PointerInput::Action::Move, kMousePointer, centre + vec2(50, 0)});
    Step(2);
    EXPECT_TRUE(Publishes({-100, 0, 0, 0})) << "a hovering mouse does not";

    ui.HoldAt(centre + vec2(50, 0), 0);
    // Switching the stick off ends the press at once, with no frame in between, and keeps the last
    // direction.
    stick.Object().SetActive(false);
    EXPECT_TRUE(Publishes({100, 0, 0, 0}));
}

TEST_F(TouchControlsTest, TapAreaPublishesWhereItIsHeld) {
    auto& area = screen.TouchArea("Area").Add<Utils::Joystick::JoystickPanel>();
    area.m_strName = "stick";
    area.m_bTapControll = true;
    ui.HoldAt({100, 200}, 2);
    ui.Move({50, 0}, 2);
    // The place is in screen pixels, 100 + 50 = 150, and not an offset from the area. It stays
    // after the release, when the third part falls back to 0.
    EXPECT_TRUE(Publishes({150, 200, 1, -1}));
    ui.Release(2);
    EXPECT_TRUE(Publishes({150, 200, 0, -1}));
}

TEST_F(TouchControlsTest, HoldButtonSpeaksInPlaceOfAClick) {
    // Created hidden, so that the handlers are in place before the button appears; appearing
    // already raises m_onHold once.
    const auto button = screen.Button<UI::Buttons::HoldButton>("Hold", "Hold").Hidden();
    int holds = 0;
    int whileHeld = 0;
    button->m_onHold.Add([&] { ++holds; });
    button->onHeld.Add([&] { ++whileHeld; });
    button.OnClick([] { ADD_FAILURE() << "clicked"; });
    button.Object().SetActive(true);
    EXPECT_EQ(std::exchange(holds, 0), 1);
    ui.Press("Hold");
    EXPECT_EQ(holds, 4);
    // Appearing, letting go and the click that follows must not count as holding it.
    EXPECT_EQ(std::exchange(whileHeld, 0), 1);

    button->m_tickSend = true;
    ui.Hold("Hold");
    // Cleared after the hold has begun, so that the five frames alone are counted, one call of
    // each kind per frame.
    holds = whileHeld = 0;
    Step(5);
    EXPECT_EQ(holds, 5);
    EXPECT_EQ(whileHeld, 5);
}

TEST_F(TouchControlsTest, DragsGatherALookDeltaAndTurnAPreview) {
    SceneObject& model = SceneObject::Create("Model");
    const auto area = screen.TouchArea("Area");
    area.Add<Utils::TouchCameraController>();
    area.Add<Utils::DragRotator>().m_rotateTarget = model;
    ui.HoldAt(centre);
    ui.Move({120, 0}, kMousePointer, 2);
    EXPECT_NEAR(Utils::TouchCameraController::Delta().x, 2, 1e-4);
    ui.Release();
    EXPECT_EQ(Utils::TouchCameraController::Delta(), vec2(0));
    // A full screen width turns the model by 400 degrees, so 120 of 1280 pixels give -37.5.
    // AngleDelta keeps the sign where the Euler angle may read 322.5.
    EXPECT_NEAR(AngleDelta(0, model.Euler().y), -400.0 * 120 / 1280, 0.01);
}

} // namespace
} // namespace qv
