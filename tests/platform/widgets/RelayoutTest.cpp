/*
 * Checks that laying out only what has changed gives the same result as laying out everything, and
 * that unchanged widgets are left alone. The fixture builds a screen whose parts depend on each
 * other in different ways. The first test applies a change, takes all rectangles, unsettles the
 * whole tree and compares again; the second counts visits with a part that does nothing else.
 */
#include "WidgetFixture.h"
#include "platform/core/Screen.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Layouts.h"

#include <functional>
#include <map>

namespace qv {
namespace {

/// Counts the layout's visits.
class Counted final : public WidgetPart {
public:
    // Runs when the widget it sits on is laid out, so a total that stays the same over some frames
    // means that the widget was skipped.
    void Measure() override { ++measured; }

    int measured = 0;
};

/// A screen with a column that takes its children's height, a panel with a stretched sheet and a knob, and a slider.
struct RelayoutTest : WithCanvas<EngineTest> {
    RelayoutTest() {
        Screen::SetSize({1280, 720});
        // The height of 0 is only a start: the column takes it from its children and the gaps
        // between them, so a change in any visible child's height has to travel up to it.
        column = &Box("Column", {100, 100}, {200, 0});
        auto& stack = column->Add<StackLayout>();
        stack.fitsContent = stack.stretchesAcross = true;
        stack.spacing = 4;
        for (const char* name : {"A", "B", "C"})
            Box(name, {}, {10, 30}, column);
        // Only a rectangle, with no part that would tell of its switching.
        bare = &column->AddChild("Bare");
        Widget::Of(*bare).Place(vec2(0), {}, {10, 25});
        // The width of 0 is replaced by the column's 200, and the wrapped text then sets the
        // height, which goes back to the column. Width runs down the tree and height up.
        note = &Text("one two three", {}, {0, 0}, column);
        note->SetWraps(true);
        note->SetFit(Label::Fit::GrowHeight);

        panel = &Box("Panel", {500, 100}, {300, 200});
        sheet = &Box("Sheet", {}, {}, panel);
        Widget::Of(*sheet).Stretch({10, 20, 30, 40});
        knob = &Box("Knob", {}, {}, panel);
        Widget::Of(*knob).Place({1, 1}, {-5, -5}, {20, 20});

        SceneObject& track = Box("Track", {100, 500}, {200, 20});
        {
            const BuildScope scope;
            slider = &track.Add<Slider>();
            slider->handle = Widget::Of(Box("Handle", {}, {}, &track));
            slider->handle->Place({0, 0.5f}, {}, {10, 10});
        }
        // The screen has settled before a test begins, so what moves later is due to the test's
        // own change.
        Step(2);
    }

    std::map<std::string, Rect> Rects() const {
        std::map<std::string, Rect> rects;
        Collect(canvas, "", rects);
        return rects;
    }

    static void Collect(const SceneObject& object, const std::string& path, std::map<std::string, Rect>& rects) {
        const std::string name = path + "/" + object.Name();
        if (object.IsActive())
            if (Widget* widget = Widget::On(object))
                rects[name] = widget->ScreenRect();
        // The child's index goes into the key, as in Panel1/Knob for the panel's second child.
        // Without it, siblings of the same name would overwrite each other's rectangle.
        for (std::size_t i = 0; i < object.Children().size(); ++i)
            Collect(*object.Children()[i], name + std::to_string(i), rects);
    }

    /// Has every widget laid out in the next frame, as if nothing had been left as it was.
    static void UnsettleAll(SceneObject& object) {
        // An object without a widget is passed over, but its children are still visited.
        if (Widget* widget = Widget::On(object))
            widget->Relayout();
        for (SceneObject* child : object.Children())
            UnsettleAll(*child);
    }

    SceneObject* column;
    SceneObject* bare;
    Label* note;
    SceneObject* panel;
    SceneObject* sheet;
    SceneObject* knob;
    Slider* slider;
};

// Each change is followed by two frames; laying out everything once more afterwards must then move nothing.
TEST_F(RelayoutTest, EveryKindOfChangeIsLaidOutAsAFullLayoutWouldBe) {
    // The changes run in this order on one and the same screen, and each finds what the earlier
    // ones left. Children are picked by index, so the order matters: index 2 is C when a child is
    // destroyed, but Bare when the children are reordered. An entry put in between may change what
    // later ones act on.
    const std::pair<const char*, std::function<void(RelayoutTest&)>> changes[] = {
        {"a growing label's text", [](RelayoutTest& t) { t.note->SetText("one two three four five six seven"); }},
        {"a growing label's font", [](RelayoutTest& t) { t.note->SetFontSize(40); }},
        {"a child's size", [](RelayoutTest& t) { Widget::Of(*t.column->Children()[0]).SetHeight(80); }},
        {"a parent's size", [](RelayoutTest& t) { Widget::Of(*t.panel).SetSize({400, 300}); }},
        {"a parent's anchors", [](RelayoutTest& t) { Widget::Of(*t.panel).SetAnchors({0.2f, 0}, {0.6f, 0.5f}); }},
        {"a parent's pivot", [](RelayoutTest& t) { Widget::Of(*t.panel).SetPivot({1, 1}); }},
        {"a child moved as an object", [](RelayoutTest& t) { t.column->Children()[1]->SetPosition({0, 0, 0}); }},
        {"a moved child, then its parent",
         [](RelayoutTest& t) {
             // The frame in between lets the layout take up the knob's new place first, so that
             // the panel's new width has to carry along a child that was moved by hand.
             t.knob->SetPosition({600, 150, 0});
             t.Step();
             Widget::Of(*t.panel).SetWidth(350);
         }},
        {"the canvas's scale", [](RelayoutTest& t) { t.canvas.SetLocalScale(vec3(2)); }},
        {"a child switched off", [](RelayoutTest& t) { t.column->Children()[0]->SetActive(false); }},
        {"a bare rectangle switched off", [](RelayoutTest& t) { t.bare->SetActive(false); }},
        {"a bare rectangle switched on", [](RelayoutTest& t) { t.bare->SetActive(true); }},
        {"a child added", [](RelayoutTest& t) { t.Box("D", {}, {10, 50}, t.column); }},
        {"a child destroyed", [](RelayoutTest& t) { t.column->Children()[2]->Destroy(); }},
        {"children reordered", [](RelayoutTest& t) { t.column->Children()[2]->SetSiblingIndex(0); }},
        {"a child moved to another parent", [](RelayoutTest& t) { t.knob->SetParent(t.column); }},
        {"the screen's size", [](RelayoutTest&) { Screen::SetSize({1600, 720}); }},
        {"a layout's settings", [](RelayoutTest& t) { t.column->Get<StackLayout>()->spacing = 20; }},
        {"a child's share of the room",
         [](RelayoutTest& t) {
             t.column->Get<StackLayout>()->horizontal = true;
             t.Step();
             Widget::Of(*t.column->Children()[1]).flex = 1;
         }},
        {"a layout switched off and on",
         [](RelayoutTest& t) {
             // The size is set while the layout is off and gets a frame to itself, so switching
             // the layout on again has to take back a child that has changed meanwhile.
             t.column->Get<StackLayout>()->SetEnabled(false);
             Widget::Of(*t.column->Children()[0]).SetSize({80, 80});
             t.Step();
             t.column->Get<StackLayout>()->SetEnabled(true);
         }},
        {"a slider's value", [](RelayoutTest& t) { t.slider->SetValueSilently(0.75f); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change(*this);
        Step(2);
        const auto after = Rects();
        UnsettleAll(canvas);
        Step();
        // A rectangle that moves now had been missed by the frames before. Comparing the maps also
        // finds a widget that has appeared or gone. A failure does not stop the loop, and the
        // trace names the change.
        EXPECT_EQ(Rects(), after);
    }
}

TEST_F(RelayoutTest, AFrameLaysOutOnlyWhatHasChanged) {
    Counted& inColumn = column->Children()[0]->Add<Counted>();
    Counted& inPanel = sheet->Add<Counted>();
    // Adding the counters may itself cause visits, so the totals are read only after these frames.
    Step(2);
    const int columnVisits = inColumn.measured;
    const int panelVisits = inPanel.measured;

    Step(5);
    EXPECT_EQ(inColumn.measured, columnVisits);
    EXPECT_EQ(inPanel.measured, panelVisits);

    // A label that does not grow keeps its rectangle whatever it says.
    Text("fixed", {}, {100, 20}, panel);
    Step(2);
    // The new label may have had the panel laid out again, so the change of text is measured from
    // a fresh total.
    const int panelAfterNewChild = inPanel.measured;
    panel->Children().back()->Get<Label>()->SetText("something else");
    Step(3);
    EXPECT_EQ(inPanel.measured, panelAfterNewChild);

    // The sheet is stretched over the panel and has to follow its width. The column lies beside
    // the panel, and its total must still be the one from the start of the test.
    Widget::Of(*panel).SetWidth(310);
    Step();
    EXPECT_GT(inPanel.measured, panelAfterNewChild);
    EXPECT_EQ(inColumn.measured, columnVisits);
}

} // namespace
} // namespace qv
