/*
 * Builds interface objects through nodes whose methods return further nodes to chain on. `Child`
 * makes or reuses the object, `Group` gives it a first placement, and the containers and images
 * add their component to that. Pages, dialogs and lists are assembled from these pieces. A node's
 * inside is where its children go, which may be another object than its own, as in scrolling
 * views. Placement calls made later in a chain replace the defaults set earlier.
 */
#include "content/ui/Ui.h"

#include "platform/core/Time.h"

namespace qv::content {
namespace {

using namespace theme;

constexpr float kScrollbarWidth = 6;
constexpr float kScrollbarLane = 18;

struct TextLook {
    int size;
    FontWeight weight;
    Color color;
};

// Indexed by the value of a `TextStyle`, so the rows must keep the order of that enum.
constexpr TextLook kTextLooks[] = {{56, FontWeight::Black, kText}, {34, FontWeight::Black, kText},
                                   {26, FontWeight::Bold, kText},  {22, FontWeight::Regular, kText},
                                   {22, FontWeight::Bold, kText},  {18, FontWeight::Medium, kMutedText}};

// Relies on anchors being numbered in rows of three, top row first. The result runs from 0 to 1
// with y up: value 5 is column 2, row 1, which gives (1, 0.5).
vec2 PointOf(Anchor anchor) {
    const int column = int(anchor) % 3;
    const int row = int(anchor) / 3;
    return vec2(column, 2 - row) / 2.0f;
}

class Spin : public Component {
    void EachFrame() override {
        constexpr float kDegreesPerSecond = -360;
        // The angle comes from the clock and not from a running sum, so the speed of one turn a
        // second doesn't depend on the frame rate.
        Object().SetLocalEuler({0, 0, Wrap(Time::Now() * kDegreesPerSecond, 360)});
    }
};

} // namespace

Ui<> MakeScreen(std::string name, int order) {
    return Ui<>(Canvas::AddTo(SceneObject::Create(std::move(name)), order).Object());
}

// Makes the next `Child` return `root` itself and ignore the name, so that a builder such as
// `Column` can put its layout on an object that already exists.
UiNode UiNode::Becoming(SceneObject& root) {
    UiNode node(root);
    node.m_becomesChild = true;
    return node;
}

UiNode UiNode::Child(std::string name) const {
    return UiNode(m_becomesChild ? *m_object : m_inside->AddChild(std::move(name)));
}

UiNode UiNode::WithInside(const UiNode& inside) const {
    UiNode node = *this;
    node.m_inside = inside.m_object;
    return node;
}

Ui<> UiNode::Inside() const {
    return Ui<>(*m_inside);
}

void UiNode::PlaceAt(Anchor anchor, vec2 inward, vec2 size) const {
    const vec2 point = PointOf(anchor);
    // Flips the offset at the right and top edges so that positive values point into the parent:
    // (8, 8) at the top right becomes (-8, -8). Negative values stick out, as `Badge` does.
    Area().Place(point, inward * vec2(point.x == 1 ? -1 : 1, point.y == 1 ? -1 : 1), size);
}

// Both anchors of the docked axis sit on the same edge, so the opposite inset has to be negative
// to give a length. Top with length 80 and no inset gets a bottom of -80. An anchor other than
// Top, Bottom or Left is sized as Right.
void UiNode::Dock(Anchor side, float length, Insets insets) const {
    const vec2 point = PointOf(side);
    if (side == Anchor::Top)
        insets.bottom = -insets.top - length;
    else if (side == Anchor::Bottom)
        insets.top = -insets.bottom - length;
    else if (side == Anchor::Left)
        insets.right = -insets.left - length;
    else
        insets.left = -insets.right - length;
    Area().SetPivot(point);
    // Floor and ceil spread the 0.5 of the free axis to 0..1 and leave the docked one alone: Top,
    // at (0.5, 1), spans (0, 1) to (1, 1).
    Area().Stretch(insets, glm::floor(point), glm::ceil(point));
}

void UiNode::AlignContent(Anchor anchor) const {
    // A layout takes precedence; a node without one is expected to have a label.
    if (auto* layout = m_inside->Get<Layout>())
        layout->alignment = PointOf(anchor);
    else
        Find<Label>().alignment = PointOf(anchor);
}

Ui<> UiNode::Group(std::string name) const {
    const Ui<> group = Child(std::move(name));
    const SceneObject* parent = group.Object().Parent();
    // Under a layout the new node starts at 56 by 56, and elsewhere it fills its parent. Most
    // builders come through here, so callers chain `Size`, `Top` and the like to override this.
    return parent && parent->Get<Layout>() ? group.Size(kControlHeight, kControlHeight) : group.Fill();
}

Ui<CanvasGroup> UiNode::Fader(std::string name) const {
    const UiNode node = Group(std::move(name));
    return {node, node.Add<CanvasGroup>()};
}

Ui<Mask> UiNode::Clip(std::string name, bool round) const {
    const UiNode node = Group(std::move(name));
    Mask& mask = node.Add<Mask>();
    mask.round = round;
    return {node, mask};
}

// A column turned on its side. Stretching is switched off again, so items keep their own height.
Ui<StackLayout> UiNode::Row(std::string name, float spacing) const {
    const auto row = Column(std::move(name), spacing).Align(Anchor::Left);
    row->horizontal = true;
    row->stretchesAcross = false;
    return row;
}

Ui<StackLayout> UiNode::Column(std::string name, float spacing) const {
    const UiNode node = Group(std::move(name));
    auto& column = node.Add<StackLayout>();
    column.spacing = spacing;
    column.stretchesAcross = true;
    return {node, column};
}

Ui<GridLayout> UiNode::Grid(std::string name, vec2 cell, int columns, float spacing) const {
    const UiNode node = Group(std::move(name));
    auto& grid = node.Add<GridLayout>();
    grid.cellSize = cell;
    grid.columns = columns;
    grid.spacing = vec2(spacing);
    return {node, grid};
}

Ui<> UiNode::Spacer() const {
    // The zero size replaces the default from `Group`, leaving only the flexible share.
    return Group("Spacer").Size(0, 0).Flex();
}

Ui<Image> UiNode::Shape(std::string name, SpritePtr sprite, Color color) const {
    const UiNode node = Group(std::move(name));
    auto& image = node.Add<Image>();
    image.SetSprite(std::move(sprite));
    image.SetColor(color);
    return {node, image};
}

Ui<Image> UiNode::Block(std::string name, Color color) const {
    return Shape(std::move(name), nullptr, color);
}

Ui<Image> UiNode::Card(std::string name, Color color, float radius) const {
    return Shape(std::move(name), Rounded(radius), color);
}

Ui<Image> UiNode::Panel(std::string name) const {
    const auto panel = Card(std::move(name), kPanel, 16);
    panel->catchesPointers = true;
    return panel;
}

// Starts invisible but catches pointers. `Backdrop`, the page header and the dialog's scrim are
// touch areas with a tint.
Ui<Image> UiNode::TouchArea(std::string name) const {
    const auto area = Block(std::move(name), kTransparent);
    area->catchesPointers = true;
    return area;
}

Ui<Image> UiNode::Backdrop(std::string name) const {
    const auto backdrop = TouchArea(std::move(name)).Tint(kBackdropTop);
    backdrop->bottomColor = kBackdropBottom;
    return backdrop;
}

UiPage UiNode::Page(std::string name, std::string_view title, bool backdrop) const {
    UiPage page;
    page.root = backdrop ? Ui<>(Backdrop(std::move(name))) : Group(std::move(name));
    page.body = page.root.Group("Body").Fill({kMargin, kHeaderHeight + 20, kMargin, kMargin});
    const auto header = page.root.TouchArea("Header").Top(kHeaderHeight).Tint(kPanel);
    header.Block("Edge", kLine).Bottom(2);
    page.back = header.IconButton("Back", Glyph::Back, Look::Secondary).At(Anchor::Left, {kMargin, 0}, {76, 56});
    // The back button ends at 24 + 76 = 100 and the title starts at 120. Title and corner each
    // keep to their own half of the header, so they can't overlap.
    page.title = header.Text("Title", title, TextStyle::Title).Span({0, 0}, {0.5f, 1}, {kMargin + 96, 0, 0, 0});
    page.corner = header.Row("Corner").Span({0.5f, 0}, {1, 1}, {kMargin, 0}).Align(Anchor::Right);
    return page;
}

UiDialog UiNode::Dialog(std::string name, std::string_view title, vec2 size) const {
    constexpr float kRadius = 20;
    constexpr float kTitleHeight = 72;
    constexpr float kButtonsHeight = 64;

    UiDialog dialog;
    const auto scrim = TouchArea(std::move(name)).Tint(kScrim);
    // The fader sits on the scrim, the parent of the box, so both fade together.
    dialog.root = {scrim, scrim.Add<CanvasGroup>()};
    dialog.box = scrim.Card("Box", kDialog, kRadius).Size(size.x, size.y);
    const auto band = dialog.box.Clip("Band").Top(kTitleHeight);
    // The face reaches 20 units below the band, where the clip cuts it off. Its top corners stay
    // round and its lower edge is straight.
    band.Card("Face", kCard, kRadius).Fill({0, 0, 0, -kRadius});
    band.Block("Edge", kAccent).Bottom(3);
    dialog.title = band.Text("Title", title, TextStyle::Title).FontSize(30).Fill({72, 0}).Align(Anchor::Centre);
    dialog.close = band.IconButton("Close", Glyph::Close, Look::Bare).At(Anchor::Right, {8, 1});
    Insets aboveButtons = UiDialog::kWithoutButtons;
    // Raises the bottom of the body by 64 + 12 = 76 to make room for the row of buttons.
    aboveButtons.bottom += kButtonsHeight + kGap;
    dialog.body = dialog.box.Group("Body").Fill(aboveButtons);
    dialog.buttons = dialog.box.Row("Buttons", 16).Bottom(kButtonsHeight, {kMargin, 20}).Align(Anchor::Centre);
    return dialog;
}

Ui<ScrollView> UiNode::Scrolling(std::string name, bool horizontal) const {
    const auto node = Clip(std::move(name));
    auto& view = node.Add<ScrollView>();
    view.horizontal = horizontal;
    const auto content = node.Group("Content");
    // The content starts with no length along the scrolling axis. Vertical views also leave a lane
    // of 18 at the right for the scrollbar.
    view.content = horizontal ? content.Left(0) : content.Top(0, {0, 0, kScrollbarLane, 0});
    // Children added to the result land in the content, while the node itself remains the clipped
    // view.
    return {node.WithInside(content), view};
}

Ui<ScrollView> UiNode::Scroller(std::string name) const {
    const auto view = Scrolling(std::move(name), false);
    // Wrapping the object in a new node bypasses the content as the inside, so the scrollbar
    // belongs to the view and doesn't scroll away.
    const auto lane = UiNode(view.Object()).TouchArea("Scrollbar").Right(kScrollbarLane);
    auto& bar = lane.Add<Scrollbar>();
    const auto knob = lane.Group("Knob");
    knob.Card("Grip", kMutedText.WithAlpha(0.5f), kScrollbarWidth / 2).Right(kScrollbarWidth, 2);
    bar.handle = knob;
    view->SetScrollbar(bar);
    return view;
}

Ui<ScrollView> UiNode::List(std::string name, float spacing) const {
    const auto view = Scroller(std::move(name));
    // The column goes onto the content object itself. `Column` runs `Group`, which makes that
    // object fill the view again, so it has to be docked to the top once more afterwards.
    Becoming(view.Inside().Object()).Column({}, spacing).FitContent().Top(0, {0, 0, kScrollbarLane, 0});
    return view;
}

Ui<ScrollView> UiNode::GridList(std::string name, vec2 cell, int columns, float spacing) const {
    const auto view = Scroller(std::move(name));
    Becoming(view.Inside().Object()).Grid({}, cell, columns, spacing).FitContent().Top(0, {0, 0, kScrollbarLane, 0});
    return view;
}

Ui<ScrollView> UiNode::Strip(std::string name, float spacing) const {
    const auto view = Scrolling(std::move(name), true);
    // `Row` has switched stretching off; here it is switched on again so that the items take the
    // height of the strip.
    Becoming(view.Inside().Object()).Row({}, spacing).FitContent().Left(0)->stretchesAcross = true;
    return view;
}

Ui<Label> UiNode::Text(std::string name, std::string_view text, TextStyle style) const {
    const TextLook& look = kTextLooks[size_t(style)];
    const UiNode node = Child(std::move(name));
    auto& label = node.Add<Label>();
    label.SetText(text);
    label.SetFontSize(look.size);
    label.SetWeight(look.weight);
    label.SetColor(look.color);
    // Text may shrink to half its size but not below 13: 56 can go down to 28, while 22 stops at
    // 13.
    label.SetFit(Label::Fit::Shrink, std::max(13, look.size / 2));
    return Ui<Label>(node, label).Size(240, std::ceil(float(look.size) * 1.35f));
}

Ui<Image> UiNode::Icon(std::string name, Glyph glyph, float size) const {
    return Icon(std::move(name), GlyphSprite(glyph), size);
}

Ui<Image> UiNode::Icon(std::string name, SpritePtr sprite, float size) const {
    const auto icon = Shape(std::move(name), std::move(sprite)).Size(size, size);
    icon->keepsAspect = true;
    return icon;
}

Ui<Label> UiNode::Price(std::string name, Currency currency, std::string_view amount) const {
    const bool gold = currency == Currency::Gold;
    const auto row = Row(std::move(name), 8).Size(140, 40).Align(Anchor::Centre);
    row.Icon("Currency", gold ? Glyph::Gold : Glyph::Money);
    const auto label = row.Text("Amount", amount, TextStyle::Heading).AutoWidth().Shadowed();
    // On a button's colour only white is readable.
    if (!row.Object().GetInParents<platform::Button>())
        label.Tint(gold ? kGold : kMoney);
    // Pairs the row's node with the amount's label: placing the result moves the icon and the text
    // together, while the component it gives access to is the label.
    return {row, *label};
}

Ui<Image> UiNode::Bar(std::string name, Color color) const {
    const auto track = Card(std::move(name), kWell, 8).Size(240, 16);
    // The node is the track but the image is the fill, inset by 2, so the caller can reach the
    // part that shows the value.
    return {track, *track.Card("Fill", color, 6).Fill(2)};
}

Ui<Image> UiNode::Badge(std::string name) const {
    const auto badge = Shape(std::move(name), Disc(), kDanger).At(Anchor::TopRight, {-6, -6}, {22, 22}).Floating();
    badge.Shape("Rim", Ring(0.2f));
    return badge;
}

Ui<Image> UiNode::Spinner(std::string name, float size) const {
    const auto node = Group(std::move(name)).Size(size, size);
    const auto icon = node.Icon("Icon", Glyph::Spinner).Fill();
    // Only the inner icon turns, so the outer node's placement isn't disturbed.
    icon.Add<Spin>();
    return {node, *icon};
}

Ui<Image> UiNode::Divider() const {
    return Block("Divider", kLine).Size(2, 2);
}

} // namespace qv::content
