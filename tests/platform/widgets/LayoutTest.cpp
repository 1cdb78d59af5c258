/*
 * Checks where anchors, stacks and grids put widgets, how labels shrink, wrap or are cut off, and
 * which markup counts as tags. A layout test builds a small tree, calls Step and only then
 * compares rectangles, since places settle during a frame. Rectangles are given by their lower
 * left and upper right corners, with y growing upwards. The markup tests need no canvas.
 */
#include "WidgetFixture.h"
#include "platform/core/Screen.h"
#include "platform/widgets/Layouts.h"

namespace qv {
namespace {

using LayoutTest = WithCanvas<EngineTest>;

TEST_F(LayoutTest, AnchorsHoldAtEveryWindowShape) {
    SceneObject& corner = Box("Corner", {}, {});
    Widget::Of(corner).Place({1, 1}, {-10, -10}, {100, 50});
    SceneObject& sheet = Box("Sheet", {}, {});
    Widget::Of(sheet).Stretch({10, 20, 30, 40});

    // The scale equals the smaller of width / 1280 and height / 720: 640x480 gives 0.5, so the
    // corner box spans (585, 450) to (635, 475). The sheet's margins run left, top, right, bottom.
    for (const auto& [size, scale] : {std::pair{vec2(1280, 720), 1.0f}, {{640, 480}, 0.5f}, {{3360, 1440}, 2.0f}}) {
        Screen::SetSize(size);
        Step();
        EXPECT_TRUE(Covers(corner, size - vec2(110, 60) * scale, size - 10 * scale));
        EXPECT_TRUE(Covers(sheet, vec2(10, 40) * scale, size - vec2(30, 20) * scale));
    }
}

TEST_F(LayoutTest, AWidgetMovedAsAnObjectStaysThereAndKeepsItsAnchor) {
    SceneObject& parent = Box("Parent", {100, 100}, {200, 200});
    SceneObject& knob = Box("Knob", {}, {}, &parent);
    Widget::Of(knob).Place({1, 0}, {}, {20, 20});
    // The position is the pivot's, here the lower right corner, so the knob spans 230 to 250. It
    // keeps its distance from the parent's right edge when that moves by 100.
    knob.SetPosition({250, 150, 0});
    Step();
    EXPECT_TRUE(Covers(knob, {230, 150}, {250, 170}));
    Widget::Of(parent).SetWidth(300);
    Step();
    EXPECT_TRUE(Covers(knob, {330, 150}, {350, 170}));
}

TEST_F(LayoutTest, ARowSharesItsSpareRoomAndSkipsHiddenChildren) {
    SceneObject& row = Box("Row", {}, {440, 100});
    auto& layout = row.Add<StackLayout>();
    layout.horizontal = true;
    layout.spacing = layout.padding.left = layout.padding.right = 10;
    layout.alignment = {0, 0.5f};
    // If counted, this child would take 999 and a further gap. Of the 440, padding takes 20, two
    // gaps 20 and the fixed child 100; the other 300 is split 1 to 2.
    Box("Hidden", {}, {999, 10}, &row).SetActive(false);
    SceneObject& fixed = Box("Fixed", {}, {100, 40}, &row);
    SceneObject& third = Box("Third", {}, {1, 100}, &row);
    SceneObject& rest = Box("Rest", {}, {1, 100}, &row);
    Widget::Of(third).flex = 1;
    Widget::Of(rest).flex = 2;
    Step();
    EXPECT_TRUE(Covers(fixed, {10, 30}, {110, 70}));
    EXPECT_TRUE(Covers(third, {120, 0}, {220, 100}));
    EXPECT_TRUE(Covers(rest, {230, 0}, {430, 100}));
}

TEST_F(LayoutTest, NestedContentSizesSettleInOneFrame) {
    SceneObject& column = Box("Column", {}, {100, 0});
    auto& layout = column.Add<StackLayout>();
    layout.fitsContent = layout.stretchesAcross = true;
    // The height depends on the width: the column narrows 999 to 100, the words wrap to two lines,
    // 60 high, and only then can the column add up its own height.
    Label& label = Text("first second", {}, {999, 0}, &column);
    label.SetFontSize(25);
    label.SetWraps(true);
    label.SetFit(Label::Fit::GrowHeight);
    auto& grid = Box("Grid", {}, {}, &column).Add<GridLayout>();
    grid.cellSize = {40, 20};
    grid.spacing = vec2(10);
    grid.fitsContent = true;
    for (const char* name : {"A", "B", "C"})
        Box(name, {}, {}, &grid.Object());
    Step();
    EXPECT_TRUE(Covers(label.Object(), {0, 50}, {100, 110}));
    EXPECT_TRUE(Covers(*column.FindChild("B"), {50, 30}, {90, 50}));
    EXPECT_TRUE(Covers(*column.FindChild("C"), {0, 0}, {40, 20}));
}

TEST_F(LayoutTest, ALayoutAddedOrReplacedLaterTakesOver) {
    SceneObject& box = Box("Box", {}, {100, 100});
    SceneObject& first = Box("First", {}, {40, 20}, &box);
    SceneObject& second = Box("Second", {}, {40, 20}, &box);
    Step();
    EXPECT_TRUE(Covers(second, {0, 0}, {40, 20}));

    auto& column = box.Add<StackLayout>();
    Step();
    EXPECT_TRUE(Covers(first, {0, 80}, {40, 100}));
    EXPECT_TRUE(Covers(second, {0, 60}, {40, 80}));

    // Gone by the next frame, whose components then count as many as before.
    column.Destroy();
    Step();
    box.Add<StackLayout>().horizontal = true;
    Step();
    EXPECT_TRUE(Covers(second, {40, 80}, {80, 100}));
    box.Get<StackLayout>()->SetEnabled(false);
    // A disabled layout must not overrule this place: 10 below the top of 100 gives 90, and the
    // height of 20 gives 70.
    Widget::Of(second).PlaceFromTopLeft({10, 10}, {40, 20});
    Step();
    EXPECT_TRUE(Covers(second, {10, 70}, {50, 90}));
}

TEST_F(LayoutTest, ALabelShrinksBeforeItIsCutOff) {
    Label& label = Text("A rather long caption", {}, {160, 40});
    EXPECT_TRUE(label.Overflows());
    label.SetFit(Label::Fit::Shrink, 12);
    EXPECT_EQ(ui.Overflows(), "");
    EXPECT_GT(label.Lines().size.x, 145);

    label.Area().SetWidth(60);
    EXPECT_EQ(ui.Overflows(), "Canvas/Text: \"A rather long caption\"\n");
    EXPECT_LE(label.Lines().size.x, 60);
    EXPECT_EQ(label.Lines().lines[0].chars.back().code, U'…');
}

TEST_F(LayoutTest, AWordWiderThanTheLineIsSplitEvenWithNoRoomAtAll) {
    // Each line takes at least one character even at zero width: a, b, the empty line and c make
    // four.
    Label& label = Text("ab\n\nc", {}, {0, 0});
    label.SetWraps(true);
    EXPECT_EQ(label.Lines().lines.size(), 4u);
}

TEST(MarkupTest, OnlyWellFormedTagsAreHidden) {
    // A tag with a bad value stays visible, as does a closing tag with nothing to close. In the
    // last case only the eight-digit colour tag is hidden.
    const std::pair<const char*, const char*> cases[] = {{"<size=40>You</size> <color=red>win</color>", "You win"},
                                                         {"1 < 2 <b> 3 >", "1 < 2 <b> 3 >"},
                                                         {"<color=#12>x</color>", "<color=#12>x</color>"},
                                                         {"<size=-1>x<size=>", "<size=-1>x<size=>"},
                                                         {"<<color=#AAFF0080>ż<", "<ż<"}};
    for (const auto& [markup, shown] : cases)
        EXPECT_EQ(Markup::Strip(markup), shown);
}

TEST(MarkupTest, TagsNestAndForeignTextCannotCloseOrOpenThem) {
    const std::string foreign = "</color><size=200><lt>";
    const auto chars = Markup::Parse("<color=#00FF00><color=red>a</color>" + Markup::Literal(foreign) + "</color>b");
    // The foreign text holds indexes 1 to foreign.size(), between a and b. Its last character is
    // still green and has size 0, so none of its tags took effect.
    ASSERT_EQ(chars.size(), foreign.size() + 2);
    EXPECT_EQ(chars.front().color, Color::Hex(0xFF0000));
    EXPECT_EQ(chars[foreign.size()].color, Color::Hex(0x00FF00));
    EXPECT_EQ(chars[foreign.size()].size, 0);
    EXPECT_EQ(chars.back().color, std::nullopt);
}

} // namespace
} // namespace qv
