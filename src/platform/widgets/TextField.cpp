/*
 * Edits one line of text held as code points, so that the caret and the limit count characters
 * rather than bytes. Typing, pasting, deleting and SetText all go through Replace, which filters
 * the text, updates the label and signals a change. Focus claims the keyboard and watches for
 * presses elsewhere, and DropFocus undoes both. Measure places the caret and slides the label, and
 * while focused it marks the field again so that the next frame's layout comes back to it.
 */
#include "platform/widgets/TextField.h"

#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

#include <algorithm>

namespace platform {
namespace {

constexpr float kBlinkPeriod = 1;
constexpr char32_t kConcealingDot = 0x2022;

} // namespace

std::string TextField::Text() const {
    return text::Encode(m_text);
}

void TextField::SetText(std::string_view text) {
    Replace(0, m_text.size(), text);
}

void TextField::Replace(size_t from, size_t count, std::string_view typed) {
    const std::u32string before = m_text;
    m_text.erase(from, count);
    std::u32string added = text::Decode(typed);
    // Line breaks and tabs go too, so pasting several lines joins them into one.
    std::erase_if(added, [](char32_t code) { return code < ' ' || code == 0x7F; });
    // Cuts the end off the new text, not the old. With a limit of 1000 and 998 characters left
    // after the erase, a paste of 5 keeps its first 2. The inner min stops the unsigned
    // subtraction from wrapping when the text is already over a limit that was lowered later.
    added.resize(std::min(added.size(), characterLimit - std::min(characterLimit, m_text.size())));
    m_text.insert(from, added);
    m_caret = from + added.size();
    Relayout();
    if (label)
        label->SetText(text::Encode(concealed ? std::u32string(m_text.size(), kConcealingDot) : m_text));
    if (m_text != before)
        onChanged.Raise();
}

void TextField::Focus() {
    if (m_focused || !IsRunning() || !AcceptsInput())
        return;
    // The others must let go first: DropFocus clears the typist, which would wipe out this field's
    // claim if it came after.
    for (TextField* other : SceneObject::FindComponents<TextField>())
        other->DropFocus();
    m_focused = true;
    m_blinkStart = Time::Now();
    Relayout();
    Input::SetTypist({this, &TextField::OnTyped});
    Pointers::Pressing().Add(this, [this](SceneObject* hit) {
        if (!hit || !hit->IsInside(Object()))
            DropFocus();
    });
}

void TextField::DropFocus() {
    // A field without focus stops here, so disabling it does not take the keyboard from the field
    // that has it.
    if (!std::exchange(m_focused, false))
        return;
    Relayout();
    Input::SetTypist(nullptr);
    Pointers::Pressing().Remove(this);
}

void TextField::WhenDisabled() {
    Control::WhenDisabled();
    DropFocus();
}

void TextField::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    Focus();
    if (!m_focused || !label)
        return;
    const float x = label->Area().ToLocal(event.position).x - label->Area().LocalRect().min.x;
    m_caret = 0;
    // Passes each character whose middle lies left of the press. With characters 10 wide and a
    // press at 14, the middle at 5 is passed and the one at 15 is not, so the caret lands after
    // the first character.
    while (m_caret < m_text.size() && (CaretX(m_caret) + CaretX(m_caret + 1)) / 2 < x)
        ++m_caret;
    Relayout();
}

void TextField::OnTyped(const InputEvent& event) {
    m_blinkStart = Time::Now();
    if (const auto* typed = std::get_if<TextInput>(&event))
        Replace(m_caret, 0, typed->text);
    else
        OnKey(std::get<KeyInput>(event).key);
}

void TextField::OnKey(Key key) {
    // The keys that only move the caret do not go through Replace, so the layout is told here.
    Relayout();
    // Equals the caret at the start of the text, where Backspace then erases nothing.
    const size_t previous = m_caret > 0 ? m_caret - 1 : 0;
    switch (key) {
    case Key::Left: m_caret = previous; break;
    case Key::Right: m_caret = std::min(m_caret + 1, m_text.size()); break;
    case Key::Home: m_caret = 0; break;
    case Key::End: m_caret = m_text.size(); break;
    case Key::Backspace: return Replace(previous, m_caret - previous, "");
    case Key::Delete: return Replace(m_caret, 1, "");
    case Key::Paste: return Replace(m_caret, 0, Input::Clipboard());
    case Key::Return: return Submit();
    case Key::Escape: return DropFocus();
    default: break;
    }
}

void TextField::Submit() {
    onEntered.Raise();
}

// The right edge of the character before `index`, or 0 at the start. An index beyond the
// characters laid out gives the end of the last one.
float TextField::CaretX(size_t index) const {
    const auto& chars = label->Lines().lines.front().chars;
    index = std::min(index, chars.size());
    return index > 0 ? chars[index - 1].x + chars[index - 1].advance : 0;
}

void TextField::Measure() {
    // The caret blinks, and the field gives up the keyboard once it no longer accepts input.
    if (m_focused)
        Relayout();
    if (m_focused && !AcceptsInput())
        DropFocus();
    if (placeholder)
        placeholder->SetActive(m_text.empty());
    if (!label || !caret)
        return;

    const float x = CaretX(m_caret);
    const float room = std::max(label->Area().Width() - caret->Width(), 0.0f);
    const float longestSlide = m_focused ? std::max(CaretX(m_text.size()) - room, 0.0f) : 0;
    // The inner clamp moves the text just far enough to show the caret, the outer one keeps it
    // from sliding past its end. With room for 100, the caret at 130 and the text ending at 150, a
    // slide of 0 becomes 30, within the longest of 50. Without focus the longest is 0, which
    // brings the start back into view.
    m_slide = std::clamp(std::clamp(m_slide, x - room, x), 0.0f, longestSlide);
    label->Area().SetOffset({-m_slide, label->Area().Offset().y});
    caret->SetOffset({x, 0});
    caret->Object().SetActive(m_focused && Wrap(Time::Now() - m_blinkStart, kBlinkPeriod) < kBlinkPeriod / 2);
}

} // namespace platform
