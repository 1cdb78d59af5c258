#pragma once

#include "platform/widgets/Controls.h"
#include "platform/widgets/Label.h"

namespace platform {

/// One line of editable text. A press gives it the keyboard; Escape or a press elsewhere takes it away.
class TextField : public Control {
public:
    std::string Text() const;
    /// Drops control characters and what is beyond the limit, and puts the caret at the end.
    void SetText(std::string_view text);

    bool HasFocus() const { return m_focused; }
    void Focus();
    void DropFocus();

    void OnPointerDown(const PointerEvent& event) override;
    void Measure() override;

    /// Left-aligned, stretched over a parent that masks it; it slides to keep the caret in view.
    Handle<Label> label;
    /// Optional; active while the field is empty.
    Handle<SceneObject> placeholder;
    /// A child of the label, anchored to its left side.
    Handle<Widget> caret;
    QV_REQUIRED_WITH_BASE(Control, label, caret)
    size_t characterLimit = 1000;
    /// Shows dots, for passwords.
    bool concealed = false;
    Signal<> onChanged;
    /// Return was pressed; the field keeps the keyboard.
    Signal<> onEntered;

protected:
    /// Raises `onEntered`.
    virtual void Submit();
    void WhenDisabled() override;

private:
    void OnTyped(const InputEvent& event);
    void OnKey(Key key);
    void Replace(size_t from, size_t count, std::string_view typed);
    float CaretX(size_t index) const;

    std::u32string m_text;
    size_t m_caret = 0;
    bool m_focused = false;
    float m_slide = 0;
    float m_blinkStart = 0;
};

} // namespace platform
