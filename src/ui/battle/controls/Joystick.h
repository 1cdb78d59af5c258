#pragma once

#include "platform/widgets/Controls.h"

namespace qv::Utils::Joystick {

/// An on-screen stick. Every frame it publishes (x, y, pressed, 0) as the named input `m_name`. Its pivot is its
/// centre.
class Joystick : public Button {
public:
    /// Zero for a name that nothing has written.
    static vec4 GetValue(std::string_view name);
    static void SetValue(std::string_view name, vec4 value);

    bool IsUsing() const { return m_bDown; }
    vec3 Value() const { return m_value; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;

    /// The knob, a child of the stick.
    Handle<Image> m_stick;
    QV_REQUIRED_WITH_BASE(Button, m_stick)
    std::string m_name;
    /// A returning stick gives a vector of length 1 at most, and zero once it is let go. The other kind keeps its knob
    /// on the rim, gives a vector as long as the rim's radius, and keeps it.
    bool m_bReturn = true;
    float m_ZThreshold = 0;
    /// Pressed while the value is longer than the threshold; else while the finger rests within that share of the rim.
    bool m_bZBorder = true;

private:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachFrame() override;
    /// Ahead of the player, who reads the value in the same frame.
    int CallOrder() const override { return -1; }

    void Take(const PointerEvent& event);
    void LetGo();
    void Follow(vec2 pointer);
    void Rest();
    bool IsInCentreZone(vec2 pointer) const;

    int m_iPointerId = kMousePointer;
    bool m_bDown = false;
    /// Where it was pressed, until a frame has seen that: a tap may be over within one.
    std::optional<vec2> m_newPress;
    /// The rim's radius.
    float m_fSize = 0;
    vec3 m_value;
};

/// The area in which a stick may stand. In edit mode a press moves the stick there, for this and later battles. In tap
/// mode it publishes (pointer x, pointer y, held, -1) as the named input `m_strName`.
class JoystickPanel : public Button {
public:
    void SwitchEditMode();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Handle<Joystick> m_joystick;
    std::string m_strName;
    bool m_bTapControll = false;
    /// Optional; active in edit mode only.
    Handle<SceneObject> m_editView;
    QV_REQUIRED_WITH_BASE(Button, m_joystick)

private:
    void WhenStarted() override;
    void EachFrame() override;
    void MoveStick(vec2 screenPoint) const;
    std::string PositionKey(char axis) const;

    bool m_bEdit = false;
    int m_iPointerId = kMousePointer;
    bool m_bDown = false;
};

} // namespace qv::Utils::Joystick
