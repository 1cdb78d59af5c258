#pragma once

#include "content/ui/Glyphs.h"
#include "content/ui/Theme.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/Layouts.h"
#include "platform/widgets/TextField.h"

/// Declares screens in the theme. Each call adds a named child and returns it, to be placed, filled and bound:
///
///     const Ui<> screen = MakeScreen("Lobby");
///     const UiDialog dialog = screen.Dialog("Rename", "Change name", {560, 320});
///     auto& rename = dialog.root.Hidden().Add<RenameDialog>();
///     rename.m_input = dialog.body.Field("Name", "New name").Top(56);
///     rename.m_ok = dialog.buttons.Button("Ok", "OK", Look::Primary).OnClick(&rename, &RenameDialog::OnPressOk);
///     dialog.close.Hides(dialog.root);
///
/// Measures are canvas units: the screen is at least 1280 by 720 and may be wider or taller. In a row or column give
/// only a Size, Width, Height or Flex; elsewhere place with At, Fill or one of the four sides.
namespace qv::content {

enum class Anchor { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

enum class Look {
    /// The one main action of a screen.
    Primary,
    Secondary,
    /// Cancel, back and other lesser actions.
    Quiet,
    /// Buy and accept.
    Positive,
    Danger,
    /// Round and translucent, for over the battle or a 3D view.
    Glass,
    /// A flat tile to fill with children.
    Card,
    /// Only its content is seen.
    Bare
};

/// 56, 34, 26, 22, 22 in bold, and 18 in a muted colour.
enum class TextStyle { Display, Title, Heading, Body, Strong, Caption };

enum class Currency { Gold, Money };

template <class T = Widget>
class Ui;
struct UiPage;
struct UiDialog;

/// A widget under construction, and the maker of its children. A cheap value; it owns nothing.
class UiNode {
public:
    UiNode() = default;
    explicit UiNode(SceneObject& object) : m_object(object), m_inside(object) { Widget::Of(object); }

    /// For a template: the one thing that is made from the result is `root` itself, which keeps its name.
    static UiNode Becoming(SceneObject& root);

    SceneObject& Object() const { return *m_object; }
    Widget& Area() const { return Widget::Of(*m_object); }
    /// Where children go: the content of a list or a button, else the widget itself.
    Ui<> Inside() const;

    template <class C, class... Args>
    C& Add(Args&&... args) const {
        return m_object->Add<C>(std::forward<Args>(args)...);
    }
    /// The first C on the widget or below it. Throws when there is none.
    template <class C>
    C& Find() const {
        return *Handle<C>(m_object->GetInChildren<C>(SceneObject::Search::All));
    }

    // Containers. They fill their parent until they are placed otherwise; in a row or column they need a size.

    Ui<> Group(std::string name) const;
    /// A group that can be faded and switched off as one.
    Ui<CanvasGroup> Fader(std::string name) const;
    /// Shows its children only inside its rectangle or its circle.
    Ui<Mask> Clip(std::string name, bool round = false) const;
    /// Children keep their size and are centred upright.
    Ui<StackLayout> Row(std::string name, float spacing = theme::kGap) const;
    /// Children keep their height and take the whole width.
    Ui<StackLayout> Column(std::string name, float spacing = theme::kGap) const;
    /// With `columns`, the cells' width follows from the grid's.
    Ui<GridLayout> Grid(std::string name, vec2 cell, int columns = 0, float spacing = theme::kGap) const;
    /// Takes the spare room of a row or column.
    Ui<> Spacer() const;

    /// Dark, translucent and rounded. It stops pointers.
    Ui<Image> Panel(std::string name) const;
    /// A rounded tile or row that lets pointers through.
    Ui<Image> Card(std::string name, Color color = theme::kCard, float radius = 12) const;
    /// A plain rectangle that lets pointers through.
    Ui<Image> Block(std::string name, Color color) const;
    /// Invisible, but stops pointers: for drag areas and covers.
    Ui<Image> TouchArea(std::string name) const;
    /// The opaque gradient behind a screen. It stops pointers.
    Ui<Image> Backdrop(std::string name) const;

    /// A full screen under a header. Without a backdrop the 3D view shows, and pointers pass, below the header.
    UiPage Page(std::string name, std::string_view title, bool backdrop = true) const;
    /// A box in the middle of a dimmed screen, which stops pointers.
    UiDialog Dialog(std::string name, std::string_view title, vec2 size) const;

    // Scrolling containers; their children go into the moving content.

    /// A column with a scrollbar.
    Ui<ScrollView> List(std::string name, float spacing = 8) const;
    Ui<ScrollView> GridList(std::string name, vec2 cell, int columns = 0, float spacing = theme::kGap) const;
    /// A row that scrolls sideways; children take its whole height.
    Ui<ScrollView> Strip(std::string name, float spacing = theme::kGap) const;
    /// With a scrollbar but no layout: the content hangs from the top and its height is the caller's to set.
    /// For rows that are stacked upward by their local positions, give the content a pivot at its bottom.
    Ui<ScrollView> Scroller(std::string name) const;

    // Things to look at.

    /// One line, left-aligned, that shrinks to fit.
    Ui<Label> Text(std::string name, std::string_view text, TextStyle style = TextStyle::Body) const;
    Ui<Image> Icon(std::string name, Glyph glyph, float size = 32) const;
    /// Undistorted, and blank while it has no sprite.
    Ui<Image> Icon(std::string name, SpritePtr sprite = {}, float size = 64) const;
    /// Stretched over its rectangle.
    Ui<Image> Shape(std::string name, SpritePtr sprite, Color color = kWhite) const;
    /// A currency's icon and an amount, centred together; stands for the amount's label.
    Ui<Label> Price(std::string name, Currency currency, std::string_view amount = "0") const;
    /// A rounded track; stands for the fill, whose amount starts at 1.
    Ui<Image> Bar(std::string name, Color color = theme::kAccent) const;
    /// A red dot on the top right corner of its parent.
    Ui<Image> Badge(std::string name) const;
    /// Turns for as long as it is shown.
    Ui<Image> Spinner(std::string name, float size = 48) const;
    Ui<Image> Divider() const;

    // Controls. A button or field may be of a subclass, such as Button<HoldButton>(...).

    /// Without text it is empty, to be filled with children.
    template <class B = platform::Button>
    Ui<B> Button(std::string name, std::string_view text, Look look = Look::Secondary) const;
    /// An icon before the text.
    template <class B = platform::Button>
    Ui<B> Button(std::string name, Glyph glyph, std::string_view text, Look look = Look::Secondary) const;
    /// Square, or round when it is of glass; the icon grows with it.
    template <class B = platform::Button>
    Ui<B> IconButton(std::string name, Glyph glyph, Look look = Look::Quiet) const;
    /// Looks chosen while it is not interactable.
    Ui<platform::Button> Tab(std::string name, std::string_view text) const;
    /// A switch with its text to the right.
    Ui<platform::Toggle> Toggle(std::string name, std::string_view text) const;
    Ui<platform::Slider> Slider(std::string name, Color color = theme::kAccent) const;
    Ui<platform::Dropdown> Dropdown(std::string name, std::vector<std::string> options = {}) const;
    template <class F = TextField>
    Ui<F> Field(std::string name, std::string_view placeholder = {}) const;

protected:
    UiNode Child(std::string name) const;
    UiNode WithInside(const UiNode& inside) const;
    void PlaceAt(Anchor anchor, vec2 inward, vec2 size) const;
    void Dock(Anchor side, float length, Insets insets) const;
    void AlignContent(Anchor anchor) const;

private:
    Ui<ScrollView> Scrolling(std::string name, bool horizontal) const;
    UiNode DressButton(platform::Button& button, Look look, std::optional<Glyph> glyph, std::string_view text) const;
    void DressField(TextField& field, std::string_view placeholder) const;

    Handle<SceneObject> m_object;
    Handle<SceneObject> m_inside;
    bool m_becomesChild = false;
};

/// A widget that stands for one component, which `->` reaches. It converts to a Handle of that component, of its
/// SceneObject, of its Widget or of any other component on or below it, so it can be assigned straight to a field.
template <class T>
class Ui : public UiNode {
public:
    Ui() = default;
    Ui(const UiNode& node, T& subject) : UiNode(node), m_subject(&subject) {}
    Ui(const UiNode& node)
        requires std::same_as<T, Widget>
        : Ui(node, node.Area()) {}
    explicit Ui(SceneObject& object) : UiNode(object), m_subject(&Find<T>()) {}

    T* operator->() const { return &*m_subject; }
    T& operator*() const { return *m_subject; }
    template <class C>
    operator Handle<C>() const {
        if constexpr (std::same_as<C, SceneObject>)
            return &Object();
        else if constexpr (std::derived_from<T, C>)
            return m_subject;
        else
            return &Find<C>();
    }

    // clang-format off
    /// `inward` is measured from the anchor's sides towards the middle; along a centred axis it is right or up.
    Ui At(Anchor anchor, vec2 inward, vec2 size) const { PlaceAt(anchor, inward, size); return *this; }
    Ui At(Anchor anchor, vec2 inward = {}) const { return At(anchor, inward, Area().Size()); }
    Ui Fill(Insets insets = {}) const { Area().Stretch(insets); return *this; }
    /// Between two points given in shares of the parent, (0, 0) being bottom left.
    Ui Span(vec2 min, vec2 max, Insets insets = {}) const { Area().Stretch(insets, min, max); return *this; }
    /// Along one whole side of the parent; the inset of the opposite side is not used.
    Ui Top(float height, Insets insets = {}) const { Dock(Anchor::Top, height, insets); return *this; }
    Ui Bottom(float height, Insets insets = {}) const { Dock(Anchor::Bottom, height, insets); return *this; }
    Ui Left(float width, Insets insets = {}) const { Dock(Anchor::Left, width, insets); return *this; }
    Ui Right(float width, Insets insets = {}) const { Dock(Anchor::Right, width, insets); return *this; }

    Ui Size(float width, float height) const { return At(Anchor::Centre, {}, {width, height}); }
    Ui Width(float width) const { Area().FixLength(0, width); return *this; }
    Ui Height(float height) const { Area().FixLength(1, height); return *this; }
    /// A share of the room that a row or column has left.
    Ui Flex(float share = 1) const { Area().flex = share; return *this; }
    /// Placed by hand although its parent is a row, column or grid.
    Ui Floating() const { Area().ignoresLayout = true; return *this; }
    Ui Hidden() const { Object().SetActive(false); return *this; }

    /// Of its image or label; for a button, of its face.
    Ui Tint(Color color) const { Handle<Graphic>(*this)->SetColor(color); return *this; }
    /// Of the children of a row, column or grid, or else of the text.
    Ui Align(Anchor anchor) const { AlignContent(anchor); return *this; }
    /// Of a row, column, grid or list.
    Ui Padding(Insets insets) const { Find<Layout>().padding = insets; return *this; }
    /// A row takes the width, a column or grid the height, that its children need.
    Ui FitContent() const { Find<Layout>().fitsContent = true; return *this; }

    // Of a label, or of the first label within.
    Ui FontSize(int size) const { Find<Label>().SetFontSize(size); return *this; }
    Ui Wrapped() const { Find<Label>().SetWraps(true); return *this; }
    /// Wraps, and takes the height of its text.
    Ui AutoHeight() const { Find<Label>().SetFit(Label::Fit::GrowHeight); return Wrapped(); }
    Ui AutoWidth() const { Find<Label>().SetFit(Label::Fit::GrowWidth); return *this; }
    /// For text over the 3D view.
    Ui Shadowed() const { Find<Label>().shadow = theme::kTextShadow; return *this; }

    // Of a button.
    template <class Owner, class F>
    Ui OnClick(Owner* owner, F handler) const { return OnClick(Callback<>(owner, std::move(handler))); }
    Ui OnClick(Callback<> handler) const { m_subject->onClick.Add(std::move(handler)); return *this; }
    Ui Shows(const UiNode& other) const { return Switches(other.Object(), true); }
    Ui Hides(const UiNode& other) const { return Switches(other.Object(), false); }
    // clang-format on

private:
    Ui Switches(SceneObject& other, bool active) const {
        return OnClick(&other, [&other, active] { other.SetActive(active); });
    }

    Handle<T> m_subject;
};

struct UiPage {
    Ui<> root;
    /// Does nothing until it is bound.
    Ui<Button> back;
    Ui<Label> title;
    /// The right half of the header, filled from the right: for currencies and icon buttons.
    Ui<StackLayout> corner;
    /// Below the header, within the margins.
    Ui<> body;
};

struct UiDialog {
    /// The whole screen: show and hide this.
    Ui<CanvasGroup> root;
    Ui<Image> box;
    Ui<Label> title;
    /// Does nothing until it is bound; hide it where the player must answer.
    Ui<Button> close;
    /// Between the title and the buttons. A dialog with no buttons can Fill(kWithoutButtons).
    Ui<> body;
    /// Centred along the bottom.
    Ui<StackLayout> buttons;

    static inline const Insets kWithoutButtons{theme::kMargin, 88, theme::kMargin, theme::kMargin};
};

/// A new canvas; one of a higher order is drawn later.
Ui<> MakeScreen(std::string name, int order = 0);

/// Makes each tab show its page alone, starting with the first. For tabs that no component drives.
void LinkTabs(const std::vector<std::pair<Ui<Button>, UiNode>>& tabs);

template <class B>
Ui<B> UiNode::Button(std::string name, std::string_view text, Look look) const {
    const UiNode node = Child(std::move(name));
    B& button = node.Add<B>();
    return {node.DressButton(button, look, std::nullopt, text), button};
}

template <class B>
Ui<B> UiNode::Button(std::string name, Glyph glyph, std::string_view text, Look look) const {
    const UiNode node = Child(std::move(name));
    B& button = node.Add<B>();
    return {node.DressButton(button, look, glyph, text), button};
}

template <class B>
Ui<B> UiNode::IconButton(std::string name, Glyph glyph, Look look) const {
    return Button<B>(std::move(name), glyph, {}, look).Size(theme::kControlHeight, theme::kControlHeight);
}

template <class F>
Ui<F> UiNode::Field(std::string name, std::string_view placeholder) const {
    const UiNode node = Child(std::move(name));
    F& field = node.Add<F>();
    node.DressField(field, placeholder);
    return {node, field};
}

} // namespace qv::content
