/*
 * Presses, drags and moves fingers over widgets through the ui driver and checks who hears of it.
 * Recorders write down the events they get, and buttons made by CountingButton share one click
 * counter. The tests cover several fingers at once, drags that take over a press, what blocks a
 * press, and presses that go past the widgets to a collider.
 */
#include "WidgetFixture.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Controls.h"

#include <gtest/gtest-spi.h>

namespace qv {
namespace {

// Downs and ups carry the pointer's id and each entry ends in a space, so one string shows both
// the order of events and whose they were.
struct PressRecorder : Component, PointerListener {
    void OnPointerDown(const PointerEvent& event) override { heard += fmt::format("down{} ", event.pointerId); }
    void OnPointerUp(const PointerEvent& event) override { heard += fmt::format("up{} ", event.pointerId); }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }

    std::string heard;
};

struct DragRecorder : Component, DragListener {
    void OnDrag(const PointerEvent& event) override { travel += event.delta; }
    void OnDragEnd(const PointerEvent&) override { ++ends; }

    vec2 travel{0};
    int ends = 0;
};

struct PointerTest : WithCanvas<EngineTest> {
    Button& CountingButton(SceneObject* parent = nullptr) {
        auto& button = Box("Button", {100, 100}, {100, 100}, parent).Add<Button>();
        button.onClick.Add([this] { ++clicks; });
        return button;
    }

    int clicks = 0;
};

TEST_F(PointerTest, TwoFingersWorkTwoWidgetsAtOnce) {
    auto& stick = Box("Stick", {0, 0}, {200, 200}).Add<PressRecorder>();
    auto& look = Box("Look", {600, 0}, {600, 600}).Add<DragRecorder>();
    auto& fire = Box("Fire", {300, 0}, {100, 100}).Add<PressRecorder>();
    ui.Hold("Stick", 0);
    ui.Hold("Look", 1);
    ui.Move({120, -80}, 1);
    ui.Press("Fire", 2);
    // 300 upwards takes finger 0 off the 200 high stick. The stick hears the exit at once and
    // still gets the up later, but no click.
    ui.Move({0, 300}, 0);
    ui.Release(1);
    EXPECT_EQ(stick.heard, "enter down0 exit ");
    ui.Release(0);
    EXPECT_EQ(stick.heard, "enter down0 exit up0 ");
    EXPECT_EQ(fire.heard, "enter down2 up2 click exit ");
    EXPECT_EQ(look.travel, vec2(120, -80));
    EXPECT_EQ(look.ends, 1);
}

TEST_F(PointerTest, ADragTakesThePressFromAChildAndCancellingGivesNoClick) {
    SceneObject& list = Box("List", {}, {500, 500});
    list.Add<DragRecorder>();
    Button& button = CountingButton(&list);
    // A move of 30 is enough for the list to take the press over, so the button does not click;
    // the move of 5 further down still counts as a click.
    ui.Drag("Button", {0, 30});
    ui.Hold("Button", 0);
    EXPECT_EQ(button.GetState(), Control::State::Pressed);
    Input::ReleaseAll();
    Step();
    EXPECT_NE(button.GetState(), Control::State::Pressed);
    EXPECT_EQ(clicks, 0);
    ui.Drag("Button", {0, 5});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, GroupsAndMasksDecideWhatAPressReaches) {
    auto& behind = Box("Behind", {}, {500, 500}).Add<PressRecorder>();
    SceneObject& window = Box("Window", {}, {180, 180});
    auto& group = window.Add<CanvasGroup>();
    window.Add<Mask>();
    Button& button = CountingButton(&window);
    // The button reaches from 100 to 200, but the mask cuts it off at the window's edge, 180, so x
    // = 190 belongs to what lies behind.
    EXPECT_EQ(Pointers::WidgetAt({190, 150}), &behind.Object());

    button.SetInteractable(false);
    ui.Press("Button");
    button.SetInteractable(true);
    group.SetInteractable(false);
    ui.Press("Button");
    // A button that cannot be used still swallows the press. Only a group that does not block
    // pointers lets it through, and the driver then reports a failure naming the widget hit.
    EXPECT_EQ(behind.heard, "");
    group.SetInteractable(true);
    group.SetBlocksPointers(false);
    EXPECT_NONFATAL_FAILURE(ui.Press("Window/Button"), "lands on Canvas/Behind");
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, AHigherCanvasCoversALowerOneWhicheverWasMadeFirst) {
    // Made after the fixture's canvas yet ordered below it, so age and order disagree and only the
    // order can explain the result.
    Canvas& lower = Canvas::AddTo(SceneObject::Create("Lower"), -1);
    CountingButton(&lower.Object());
    Box("Cover", {}, {500, 500});
    EXPECT_NONFATAL_FAILURE(ui.Press("Button"), "lands on Canvas/Cover");
    lower.order = 1;
    ui.Press("Button");
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AWidgetMayGoAwayUnderAFinger) {
    Button& button = CountingButton();
    ui.Hold("Button", 0);
    // The finger is still down here: the later move and release must cope with a target that is
    // gone, without a click or a logged error.
    button.Object().Destroy();
    ui.Move({50, 0}, 0);
    ui.Release(0);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(PointerTest, APressReachesAColliderUnlessAWidgetIsInTheWay) {
    SceneObject& eye = SceneObject::Create("Eye");
    eye.SetTag(std::string(kMainCameraTag));
    eye.Add<Camera>();
    SceneObject& cup = eye.AddChild("Cup", {2, 0, 10});
    cup.Add<BoxCollider>();
    auto& recorder = cup.Add<PressRecorder>();
    const vec2 onCup(Camera::Main()->WorldToScreenPoint(cup.Position()));
    // The cup stands to the right of the view's centre, so this first press misses it. The third
    // is caught by the cover, which leaves one press recorded.
    ui.PressAt({640, 360});
    ui.PressAt(onCup);
    Box("Cover", onCup - 5.0f, {10, 10});
    ui.PressAt(onCup);
    EXPECT_EQ(recorder.heard, "down-1 up-1 click ");
}

} // namespace
} // namespace qv
