/*
 * Dresses plain platform components in the theme, from buttons and tabs to sliders, dropdowns and
 * text fields. A control gets a surface that catches pointers, then its visible parts as child
 * nodes, and those parts are handed to the component through fields such as `fill`, `handle` or
 * `onMark`. Buttons come here through DressButton, which the templates in the header call once
 * they have added the component; it picks a raised or a flat face, adds the caption and returns a
 * node whose later children land in the content. Reactions to state changes are lambdas that hold
 * copies of the Ui handles, so they outlast the call that built them.
 */
#include "content/sounds/Sounds.h"
#include "content/ui/Ui.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/RunLocal.h"

namespace qv::content {
namespace {

using namespace theme;

// Indexed by Look, so the order and number of entries must follow that enum: Danger is 4 and takes
// kDanger, Bare is 7 and takes kTransparent.
constexpr Color kLookColors[] = {kAccent, kBlue, kSlate, kGood, kDanger, kGlass, kCard, kTransparent};
constexpr float kControlWidth = 220;

/// From an object of its own, as a button often goes away with its click.
void PlayClick() {
    static RunLocal<Handle<SoundSource>> source;
    // Tested on every click, so the source is made on the first one and made again if the handle
    // has since become empty.
    if (!*source) {
        SceneObject& object = SceneObject::Create("ClickSound");
        object.KeepAcrossScenes();
        *source = object.Add<SoundSource>(GetSound(SoundId::Button));
    }
    (*source)->Play();
}

void ClickWhenPressed(Control& control) {
    control.onStateChanged.Add([](Control::State state) {
        // Sounds as the control goes down, not on release, so a press that is dragged off and
        // never becomes a click is heard too.
        if (state == Control::State::Pressed)
            PlayClick();
    });
}

/// Gives the control's own object a surface that takes its presses.
Image& AddFace(const UiNode& node, SpritePtr sprite, Color color) {
    auto& face = node.Add<Image>();
    face.SetSprite(std::move(sprite));
    face.SetColor(color);
    face.catchesPointers = true;
    // Only a starting size. Callers that want another must set it after this call, or it is
    // overwritten.
    node.Area().SetSize({kControlWidth, kControlHeight});
    return face;
}

/// Returns what stands on the face.
Ui<> RaiseButton(const UiNode& node, Button& button, Color color) {
    // Both insets add up to kButtonLip in height, so the content keeps its size and only moves
    // down by kButtonLip - 1 while pressed.
    const Insets raised{0, 0, 0, kButtonLip};
    const Insets sunk{0, kButtonLip - 1, 0, 1};
    AddFace(node, ButtonFace(false), color);
    button.transition = Control::Transition::SpriteSwap;
    button.pressedSprite = ButtonFace(true);
    const auto content = node.Group("Content").Fill(raised);
    // A subclass moves its content itself, if it wants to.
    if (typeid(button) == typeid(Button))
        button.onStateChanged.Add(
            [=](Control::State state) { content.Fill(state == Control::State::Pressed ? sunk : raised); });
    return content;
}

Ui<> FlattenButton(const UiNode& node, Look look) {
    // Slicing shrinks the corners to fit, so a glass button is a disc or a pill at any size up to twice this.
    constexpr float kGlassRadius = 60;
    const bool glass = look == Look::Glass;
    AddFace(node, Rounded(glass ? kGlassRadius : 12), kLookColors[size_t(look)]);
    if (glass)
        node.Shape("Rim", RoundedOutline(kGlassRadius, 3.5f), kWhite.WithAlpha(0.55f));
    return node.Group("Content");
}

// Three cases: an icon alone covers the middle 60% of the content in both directions, an icon with
// text sits at the left edge, and text alone is centred. With neither, the content stays empty for
// the caller to fill.
void CaptionButton(const Ui<>& content, std::optional<Glyph> glyph, std::string_view text) {
    constexpr float kInset = 14;
    constexpr float kIconSize = 28;
    if (glyph && text.empty())
        content.Icon("Icon", *glyph).Span(vec2(0.2f), vec2(0.8f));
    else if (glyph)
        content.Icon("Icon", *glyph, kIconSize).At(Anchor::Left, {kInset + 2, 0});
    // Without text there is no label at all, so label calls such as FontSize would throw on this
    // button until a child brings one.
    if (text.empty())
        return;
    // With an icon the text starts at 14 + 28 + 8 = 50; the icon covers 16 to 44, which leaves a
    // gap of 6.
    const float left = glyph ? kInset + kIconSize + 8 : kInset;
    const auto label = content.Text("Label", text, TextStyle::Strong).FontSize(24).Fill({left, 2, kInset, 2});
    label.Wrapped().Align(Anchor::Centre)->shadow = kBlack.WithAlpha(0.4f);
}

void BuildOptionList(SceneObject& root) {
    constexpr float kTallest = 6.5f * kTouchSize;
    // The name is empty because the list becomes the root itself, which keeps its own name.
    const auto list = UiNode::Becoming(root).List({}, 0).Size(kControlWidth, kTallest).Padding(6);
    list.Inside().Top(0);
    auto& face = list.Add<Image>();
    face.SetSprite(Rounded());
    face.SetColor(kSlate.Shaded(0.85f));
}

void BuildOption(SceneObject& root) {
    const Ui<> row(root);
    // Has no sprite and no colour, yet is needed: it is the surface that makes the whole row
    // pressable. It also sets the size, so it must come before Height below.
    AddFace(row, nullptr, kTransparent);
    auto& toggle = row.Height(kTouchSize).Add<Toggle>();
    // The check mark is a child of this card, so the two show and hide together.
    const auto mark = row.Card("Selected", kBlue, 8);
    mark.Icon("Check", Glyph::Check, 22).At(Anchor::Right, {12, 0});
    toggle.onMark = mark;
    // The 40 on the right keeps the text clear of the check mark, which reaches 12 + 22 = 34
    // inwards.
    row.Text("Label", {}).Fill({12, 0, 40, 0});
    ClickWhenPressed(toggle);
}

} // namespace

UiNode UiNode::DressButton(platform::Button& button, Look look, std::optional<Glyph> glyph,
                           std::string_view text) const {
    // Relies on the order of Look: the values before Glass are raised, while Glass, Card and Bare
    // are flat.
    const bool raised = look < Look::Glass;
    const Ui<> content = raised ? RaiseButton(*this, button, kLookColors[size_t(look)]) : FlattenButton(*this, look);
    CaptionButton(content, glyph, text);
    // A glass button makes no click sound of its own.
    if (look != Look::Glass)
        ClickWhenPressed(button);
    return WithInside(content);
}

// The disabled state stands for "chosen", so whoever drives the tabs selects one by making it not
// interactable. The text must not be empty, since the label is looked up below and Find throws
// without one.
Ui<Button> UiNode::Tab(std::string name, std::string_view text) const {
    const auto tab = Button(std::move(name), text, Look::Card).Height(52);
    const auto underline = tab.Card("Chosen", kAccent, 2).Bottom(4, {14, 0});
    const Ui<Label> label(tab.Find<Label>().Object());
    const auto show = [=](Control::State state) {
        const bool chosen = state == Control::State::Disabled;
        tab.Tint(chosen ? kSlate : kCard.Shaded(0.7f));
        label.Tint(chosen ? kText : kMutedText);
        underline.Object().SetActive(chosen);
    };
    tab->greysWhenDisabled = false;
    tab->onStateChanged.Add(show);
    // The handler runs only on later changes, so the first look is applied by hand.
    show(tab->GetState());
    return tab.FontSize(22);
}

void LinkTabs(const std::vector<std::pair<Ui<Button>, UiNode>>& tabs) {
    // Holds its own copy of the list, and each click handler copies it again, so the caller's
    // vector may go away. Choosing 1 of three tabs disables tab 1, enables 0 and 2, and leaves
    // only page 1 active. An empty list does nothing.
    const auto choose = [tabs](size_t chosen) {
        for (size_t i = 0; i < tabs.size(); ++i) {
            tabs[i].first->SetInteractable(i != chosen);
            tabs[i].second.Object().SetActive(i == chosen);
        }
    };
    for (size_t i = 0; i < tabs.size(); ++i)
        tabs[i].first.OnClick([choose, i] { choose(i); });
    choose(0);
}

Ui<Toggle> UiNode::Toggle(std::string name, std::string_view text) const {
    const vec2 size{68, 36};
    // The touch area spans the switch and its text, so a press on either one counts.
    const auto node = TouchArea(std::move(name)).Size(280, kTouchSize);
    auto& toggle = node.Add<platform::Toggle>();
    const auto addMark = [&](std::string markName, Color track, Color knob, Anchor side) {
        const auto mark = node.Card(std::move(markName), track, size.y / 2).At(Anchor::Left, {}, size);
        // The knob is 36 - 8 = 28 across and 4 from its side, which leaves an even rim of 4 within
        // the track.
        mark.Shape("Knob", Disc(), knob).At(side, {4, 0}, vec2(size.y - 8));
        return mark;
    };
    toggle.offMark = addMark("Off", kWell, kMutedText, Anchor::Left);
    toggle.onMark = addMark("On", kGood, kWhite, Anchor::Right).Hidden();
    node.Text("Label", text).Fill({size.x + kGap, 0, 0, 0});
    ClickWhenPressed(toggle);
    return {node, toggle};
}

Ui<Slider> UiNode::Slider(std::string name, Color color) const {
    constexpr float kKnob = 32;
    const auto node = TouchArea(std::move(name)).Size(280, kTouchSize);
    auto& slider = node.Add<platform::Slider>();
    // Both ends of the span lie at half height, so the inset of -6 makes the track 12 tall. Half a
    // knob is left free at either end: 280 - 32 = 248 wide.
    const auto track = node.Card("Track", kWell, 6).Span({0, 0.5f}, {1, 0.5f}, {kKnob / 2, -6});
    slider.fill = track.Card("Fill", color, 6);
    const auto knob = track.Shape("Knob", Disc()).Size(kKnob, kKnob);
    knob.Shape("Centre", Disc(), color).Fill(9);
    slider.handle = knob;
    return {node, slider};
}

Ui<Dropdown> UiNode::Dropdown(std::string name, std::vector<std::string> options) const {
    const UiNode node = Child(std::move(name));
    AddFace(node, Rounded(), kCard);
    auto& dropdown = node.Add<platform::Dropdown>();
    // The 48 on the right keeps the caption off the arrow, which takes up 16 + 20 = 36.
    dropdown.caption = node.Text("Caption", {}).Fill({18, 0, 48, 0});
    node.Icon("Arrow", Glyph::Down, 20).At(Anchor::Right, {16, 0}).Tint(kAccent);
    dropdown.listTemplate = {"OptionList", BuildOptionList};
    dropdown.optionTemplate = {"Option", BuildOption};
    dropdown.SetOptions(std::move(options));
    ClickWhenPressed(dropdown);
    return {node, dropdown};
}

void UiNode::DressField(TextField& field, std::string_view placeholder) const {
    AddFace(*this, Rounded(), kWell);
    Shape("Rim", RoundedOutline(), kSlate);
    const auto window = Clip("Window").Fill({16, 2});
    field.placeholder = window.Text("Placeholder", placeholder).Fill().Tint(kMutedText.WithAlpha(0.65f));
    const auto label = window.Text("Value", {}).Fill();
    // Text shrinks to fit by default. Turned off here, so a long value keeps its font size and is
    // cut off by the window instead.
    label->SetFit(Label::Fit::None);
    field.label = label;
    // A child of the label, so it moves along when the label is shifted within the window.
    field.caret = label.Block("Caret", kAccent).At(Anchor::Left, {}, {2, 28}).Hidden();
}

} // namespace qv::content
