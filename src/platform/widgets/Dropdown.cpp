/*
 * Shows the selected text in a caption and builds the list afresh for each opening. Open puts a
 * screen-wide cover under the outermost canvas, fills the list with one Toggle per option and has
 * PlaceList fit it next to the control. Choosing a row or pressing the cover ends in Close, which
 * destroys all of it. `m_cover` alone tells whether the list is open.
 */
#include "platform/widgets/Dropdown.h"

#include "platform/widgets/Canvas.h"

#include <algorithm>

namespace platform {
namespace {

constexpr float kListGap = 4;

} // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The open rows carry indices into the old options, so they go first.
    Close();
    m_options = std::move(options);
    SetValue(m_value);
}

void Dropdown::AddOption(std::string option) {
    m_options.push_back(std::move(option));
    SetValue(m_value);
}

void Dropdown::SetValue(int index) {
    // The size becomes an int before 1 is taken off, so no options give -1, raised to 0. The
    // caption is refreshed even for the same index, as its text may be new.
    const int before = std::exchange(m_value, std::clamp(index, 0, std::max(int(m_options.size()) - 1, 0)));
    if (caption)
        caption->SetText(SelectedText());
    if (m_value != before)
        onChanged.Raise(m_value);
}

std::string Dropdown::SelectedText() const {
    return m_options.empty() ? std::string() : m_options[size_t(m_value)];
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput() && !IsOpen() && !m_options.empty())
        Open();
}

void Dropdown::Open() {
    // A press anywhere but on an option lands on the cover, and closes the list.
    SceneObject& cover = Canvas::Around(Object())->Object().AddChild("Options");
    m_cover = cover;
    Widget::Of(cover).Stretch();
    Image& sheet = cover.Add<Image>();
    sheet.SetColor(kTransparent);
    sheet.catchesPointers = true;
    cover.Add<Button>().onClick.Add(this, &Dropdown::Close);
    // A tint would pass to the children and colour the whole list.
    cover.Get<Button>()->transition = Transition::None;

    ScrollView& list = listTemplate.Instantiate(&cover);
    for (int index = 0; index < int(m_options.size()); ++index) {
        Toggle& row = optionTemplate.Instantiate(&list.content->Object());
        row.Object().GetInChildren<Label>()->SetText(m_options[size_t(index)]);
        // Set before the listener is added, or opening would count as a choice. Later any change
        // picks the row, even switching off the selected one.
        row.SetOn(index == m_value);
        row.onChanged.Add(this, [this, index](bool) {
            Close();
            SetValue(index);
        });
    }
    PlaceList(list);
    list.Reveal(Widget::Of(*list.content->Object().Children()[size_t(m_value)]));
}

void Dropdown::PlaceList(ScrollView& list) const {
    const Widget& cover = Widget::Of(*m_cover);
    const Rect screen = cover.LocalRect();
    const Rect own{cover.ToLocal(Area().ScreenRect().min), cover.ToLocal(Area().ScreenRect().max)};
    // The first pass gives the content its height from the rows, which is needed to choose the
    // place; the second applies that place.
    Widget::LayOut(*m_cover);
    const float height = std::min(list.content->Height(), list.Area().Height());
    const float below = own.min.y - kListGap - height;
    // Below if it fits, otherwise above, but not past the top edge. On a cover from 0 to 720, a
    // control at 100..140 with a list 200 high would reach -104, so the list starts at 144.
    const float bottom = below >= screen.min.y ? below : std::min(own.max.y + kListGap, screen.max.y - height);
    list.Area().Place(vec2(0), vec2(own.min.x, bottom) - screen.min, {own.Size().x, height});
    Widget::LayOut(*m_cover);
}

void Dropdown::Close() {
    // The handle is emptied first, so a call that comes back here during the teardown finds
    // nothing to do.
    if (const auto cover = std::exchange(m_cover, nullptr)) {
        cover->SetActive(false);
        cover->Destroy();
    }
}

void Dropdown::WhenDisabled() {
    Control::WhenDisabled();
    // The list hangs under the canvas, not under this control, and would otherwise stay on screen.
    Close();
}

} // namespace platform
