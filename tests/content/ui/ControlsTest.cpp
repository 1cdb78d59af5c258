/*
 * Puts controls on a bare screen and works them through UiDriver as a player would, by pressing,
 * dragging, scrolling and typing at what is visible. The results are read back from the texts on
 * show, from the control's own state, or from the fixture's chosen, which the callbacks set and
 * which starts at -1. Controls get their places in a layout pass, so a test that builds or changes
 * them outside the driver calls Step before it measures.
 */
#include "content/ui/Ui.h"
#include "support/UiDriver.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

namespace qv::content {
namespace {

using testing::ElementsAre;

struct ControlsTest : EngineTest {
    // Rows are 50 high in a list of 200 without spacing, so four fit at a time. Each handler keeps
    // its own copy of the row number.
    Ui<ScrollView> ListOf(int rows) {
        const auto list = screen.List("List", 0).Size(400, 200);
        for (int i = 0; i < rows; ++i)
            list.Button(fmt::format("Row{}", i), std::to_string(i), Look::Card).Height(50).OnClick([=, this] {
                chosen = i;
            });
        Step();
        return list;
    }

    Ui<> screen = MakeScreen("Screen");
    UiDriver ui{*this};
    int chosen = -1;
};

// Stands in for the real input device: it delivers no events of its own, offers a fixed clipboard
// text with a line break in it, and remembers whether typing was last switched on.
struct ClipboardDevice : InputDevice {
    void Poll() override {}
    void SetTyping(bool on) override { typing = on; }
    std::string Clipboard() const override { return "one\ntwo three"; }

    bool typing = false;
};

TEST_F(ControlsTest, ADialogCoversItsPageUntilItIsClosed) {
    const UiPage page = screen.Page("Shop", "Shop");
    const UiDialog dialog = screen.Dialog("Confirm", "Sure?", {500, 300});
    dialog.root.Hidden();
    dialog.close.Hides(dialog.root);
    page.back.Hides(page.root);
    page.body.Button("Buy", "Buy").Shows(dialog.root);

    ui.Press("Buy");
    // The press is meant to fail here: the macro passes only if the driver reports that the dialog
    // is in the way of the button.
    EXPECT_NONFATAL_FAILURE(ui.Press("Back"), "lands on Screen/Confirm");
    ui.Press("Confirm/Close");
    ui.Press("Back");
    EXPECT_THAT(ui.Texts(), ElementsAre());
}

TEST_F(ControlsTest, TabsTogglesAndSlidersAnswerToPresses) {
    const auto column = screen.Column("Column").Size(432, 400);
    const auto toggle = column.Toggle("Private", "Private game");
    const auto slider = column.Slider("Sense");
    const auto first = column.Text("First", "first page");
    const auto second = column.Text("Second", "second page");
    LinkTabs({{column.Tab("One", "One"), first}, {column.Tab("Two", "Two"), second}});
    EXPECT_FALSE(ui.Says("second"));
    ui.Press("Two");
    EXPECT_TRUE(ui.Says("second") && !ui.Says("first"));

    ui.Press("Private game");
    EXPECT_TRUE(toggle->IsOn() && ui.Shows("On") && !ui.Shows("Off"));
    ui.Press("Sense");
    EXPECT_NEAR(slider->Value(), 0.5f, 0.001f);
    // A press in the middle gave 0.5, and 100 to the right adds a quarter, so the knob's travel is
    // 400 long. The vertical part of the drag has no effect, and the next drag runs past the end
    // and stops at 0.
    ui.Drag("Sense/Knob", {100, 50});
    EXPECT_NEAR(slider->Value(), 0.75f, 0.001f);
    ui.Drag("Sense/Knob", {-600, 0});
    EXPECT_EQ(slider->Value(), 0);
}

TEST_F(ControlsTest, ADropdownOpensOnScreenAndClosesOnAChoiceOrAPressElsewhere) {
    const auto dropdown = screen.Clip("Clip").Bottom(60).Dropdown("Players");
    for (int i = 0; i < 20; ++i)
        dropdown->AddOption(fmt::format("{} players", i));
    dropdown->onChanged.Add([this](int index) { chosen = index; });
    ui.Choose("Players", "17 players");
    EXPECT_EQ(chosen, 17);
    EXPECT_THAT(ui.Texts(), ElementsAre("17 players"));

    ui.Press("Players");
    EXPECT_THAT(ui.Texts("OptionList"), testing::Contains("17 players"));
    ui.PressAt({5, 700});
    EXPECT_FALSE(dropdown->IsOpen());
    // Option 17 no longer exists in the shorter list, so the selection moves to the last one that
    // does.
    dropdown->SetOptions({"few", "many"});
    EXPECT_EQ(dropdown->SelectedText(), "many");
}

TEST_F(ControlsTest, AListScrollsByDragWheelAndBarWithoutClickingItsRows) {
    const auto list = ListOf(24);
    EXPECT_THAT(ui.Texts(), ElementsAre("0", "1", "2", "3"));
    ui.Drag("Row3", {0, 100});
    const float released = list->NormalizedPosition();
    // Twenty-four rows make 1200, which leaves 1000 to scroll in a view of 200. Dragging by 100
    // takes the position from 1 to 0.9 at most, and the list then glides on by itself after the
    // release.
    EXPECT_LE(released, 0.9f);
    Advance(3);
    const float rested = list->NormalizedPosition();
    EXPECT_LT(rested, released - 0.1f);
    ui.Wheel("List", 1);
    EXPECT_NEAR(list->NormalizedPosition(), rested + 0.08f, 0.001f);
    ui.Drag("Scrollbar/Knob", {0, -300});
    EXPECT_THAT(ui.Texts(), ElementsAre("20", "21", "22", "23"));
    EXPECT_EQ(chosen, -1);

    ui.Press("Row2");
    EXPECT_EQ(chosen, 2);
}

TEST_F(ControlsTest, AListThatShrinksComesBackIntoView) {
    const auto list = ListOf(24);
    list->SetNormalizedPosition(0);
    list.Inside().Object().DestroyChildren();
    const auto row = list.Text("Only", "only");
    Step();
    EXPECT_NEAR(row.Area().ScreenRect().max.y, list.Area().ScreenRect().max.y, 0.01f);
    EXPECT_FALSE(ui.Shows("Scrollbar/Knob"));
}

TEST_F(ControlsTest, AStripCanBePositionedInTheFrameThatFillsIt) {
    const auto strip = screen.Strip("Strip", 0).Size(100, 100);
    for (int i = 0; i < 5; ++i)
        strip.Text("Item", std::to_string(i)).Width(100);
    // Set before the first layout, so the strip has to remember it until its width is known. Five
    // items of 100 in a view of 100 leave 400 to travel, and 0.75 of that is 300, where item 3
    // begins.
    strip->SetNormalizedPosition(0.75f);
    Step();
    EXPECT_THAT(ui.Texts(), ElementsAre("3"));
}

TEST_F(ControlsTest, AFieldEditsByCharacterAndPastesWithinItsLimit) {
    auto device = std::make_unique<ClipboardDevice>();
    // Taken before the move, because Input owns the device afterwards; the object itself stays
    // where it is.
    const ClipboardDevice& system = *device;
    Input::SetDevice(std::move(device));
    const auto field = screen.Field("Name", "Your name");
    field->characterLimit = 10;
    ui.Type("Your name", "żółw");
    EXPECT_TRUE(system.typing);
    // Left and Backspace remove ł, Backspace at the start does nothing, and Delete removes ż,
    // leaving "ów" with the caret between its letters. The limit of 10 then lets in eight
    // characters of the clipboard, with the line break dropped, ahead of the final w.
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete, Key::Right, Key::Paste})
        ui.PressKey(key);
    EXPECT_EQ(field->Text(), "óonetwo tw");

    field->concealed = true;
    ui.Type("Name", "abc");
    EXPECT_EQ(ui.TextOf("Name"), "•••");
    ui.PressAt({5, 5});
    EXPECT_FALSE(system.typing);
}

TEST_F(ControlsTest, AFocusedFieldKeepsAllKeysButReturnAndEscape) {
    const auto field = screen.Field("Chat");
    field->onEntered.Add([this] { chosen = 1; });
    ui.SetKey(Key::W, true);
    ui.Type("Chat", std::string(80, 'w'));
    // Eighty letters are wider than the field, so its text must have shifted to keep the caret
    // inside.
    EXPECT_LE(field->caret->ScreenRect().max.x, field.Area().ScreenRect().max.x);
    ui.SetKey(Key::U, true);
    EXPECT_FALSE(Input::WasPressed(Key::U));
    EXPECT_EQ(Input::Axis("Vertical"), 0);
    ui.SetKey(Key::Return, true);
    EXPECT_TRUE(Input::WasPressed(Key::Return));
    EXPECT_EQ(chosen, 1);
    ui.SetKey(Key::Escape, true);
    EXPECT_TRUE(Input::WasPressed(Key::Escape) && !field->HasFocus());

    ui.Press("Chat");
    // Hiding the field must also take its focus away, or W would go on being withheld from the
    // movement axis.
    field.Hidden();
    ui.SetKey(Key::W, true);
    EXPECT_EQ(Input::Axis("Vertical"), 1);
}

} // namespace
} // namespace qv::content
