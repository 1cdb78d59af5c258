/*
 * Publishes on-screen sticks and tap areas as named inputs. Pointer events only note which pointer
 * is down and where; the value is worked out and written once a frame, from the pointer's current
 * position. A panel can also move its stick, and keeps the new place in the preferences.
 */
#include "ui/battle/controls/Joystick.h"

#include "platform/input/Input.h"
#include "platform/input/NamedInputs.h"
#include "platform/services/Preferences.h"

namespace qv::Utils::Joystick {

vec4 Joystick::GetValue(std::string_view name) {
    return NamedInputs::Get(name);
}

void Joystick::SetValue(std::string_view name, vec4 value) {
    NamedInputs::Set(name, value);
}

void Joystick::WhenStarted() {
    // Half the area's diagonal less a quarter of the knob's: an area of 200 by 200 and a knob of
    // 80 by 80 give 141.4 - 28.3 = 113.1.
    m_fSize = 0.5f * glm::length(Area().Size()) - 0.25f * glm::length(m_stick->Area().Size());
    if (!NamedInputs::Has(m_name))
        SetValue(m_name, vec4(m_value, 0));
}

void Joystick::WhenEnabled() {
    Button::WhenEnabled();
    LetGo();
}

// A hidden stick publishes nothing, so what it said last would keep the player walking or firing.
void Joystick::WhenDisabled() {
    Button::WhenDisabled();
    LetGo();
    m_newPress.reset();
    if (m_value == vec3(0))
        return;
    Rest();
    SetValue(m_name, vec4(m_value, 0));
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    Take(event);
}

void Joystick::OnPointerEnter(const PointerEvent& event) {
    Button::OnPointerEnter(event);
    // A mouse also enters with its button up.
    if (!m_bReturn && Input::HeldPointer(event.pointerId))
        Take(event);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    if (event.pointerId == m_iPointerId)
        LetGo();
}

void Joystick::Take(const PointerEvent& event) {
    m_bDown = true;
    m_iPointerId = event.pointerId;
    m_newPress = event.position;
    if (!IsInCentreZone(event.position))
        m_stick->Object().SetPosition(vec3(event.position, 0));
}

void Joystick::LetGo() {
    m_bDown = false;
    if (m_bReturn && m_stick)
        m_stick->Object().SetLocalPosition({});
}

bool Joystick::IsInCentreZone(vec2 pointer) const {
    // With a radius of 100 and a threshold of 0.3, this holds nearer than 30 to the centre.
    return !m_bZBorder && glm::distance(vec2(Object().Position()), pointer) / m_fSize < m_ZThreshold;
}

void Joystick::EachFrame() {
    // Taken out at once, so a tap that ended before this frame counts for one frame only.
    const std::optional<vec2> tap = std::exchange(m_newPress, std::nullopt);
    if (const std::optional<vec2> pointer = m_bDown ? Input::HeldPointer(m_iPointerId) : std::nullopt) {
        Follow(*pointer);
    } else if (tap) {
        Follow(*tap);
    } else {
        // A finger that slid onto the stick is released elsewhere.
        LetGo();
        Rest();
    }
    SetValue(m_name, vec4(m_value, 0));
}

void Joystick::Follow(vec2 pointer) {
    if (IsInCentreZone(pointer)) {
        // x and y stay, so pressing the centre keeps the last direction.
        m_value.z = 1;
        return;
    }
    const vec2 pulled = Area().ToLocal(pointer);
    // At a radius of 100, a pull of 50 gives a returning stick 0.5 and a pull of 150 gives 1; the
    // other kind gets length 100 from both.
    const vec2 knob = Normalized(pulled) * (m_bReturn ? std::min(glm::length(pulled), m_fSize) : m_fSize);
    m_stick->Object().SetLocalPosition(vec3(knob, 0));
    const vec2 value = m_bReturn ? knob / m_fSize : knob;
    m_value = vec3(value, m_bZBorder && glm::length(value) > m_ZThreshold ? 1 : 0);
}

void Joystick::Rest() {
    m_value = m_bReturn ? vec3(0) : vec3(m_value.x, m_value.y, 0);
}

std::string JoystickPanel::PositionKey(char axis) const {
    // For the name "move" and axis x this is "Joystick1.move.x". Changing the format would lose
    // the places already stored.
    return "Joystick1." + m_strName + '.' + axis;
}

void JoystickPanel::WhenStarted() {
    if (!m_joystick)
        return;
    const Preferences& store = Preferences::Instance();
    SceneObject& stick = m_joystick->Object();
    const vec3 built = stick.LocalPosition();
    // The built position serves as the default until a place has been stored.
    stick.SetLocalPosition({store.GetFloat(PositionKey('x'), built.x), store.GetFloat(PositionKey('y'), built.y), 0});
}

void JoystickPanel::SwitchEditMode() {
    m_bEdit = !m_bEdit;
    if (m_editView)
        m_editView->SetActive(m_bEdit);
}

void JoystickPanel::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    if (m_bEdit) {
        MoveStick(event.position);
    } else if (m_bTapControll) {
        m_iPointerId = event.pointerId;
        m_bDown = true;
    }
}

void JoystickPanel::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    m_bDown = false;
}

void JoystickPanel::MoveStick(vec2 screenPoint) const {
    if (!m_joystick || m_joystick->IsUsing())
        return;
    SceneObject& stick = m_joystick->Object();
    stick.SetPosition(vec3(screenPoint, 0));
    Preferences& store = Preferences::Instance();
    // The local position is what WhenStarted reads back, so the screen point itself must not be
    // stored.
    store.SetFloat(PositionKey('x'), stick.LocalPosition().x);
    store.SetFloat(PositionKey('y'), stick.LocalPosition().y);
    store.Save();
}

void JoystickPanel::EachFrame() {
    if (!m_bTapControll)
        return;
    const vec2 last(Joystick::GetValue(m_strName));
    // After release the last point stays published, with 0 as its third value.
    const vec2 point = m_bDown ? Input::HeldPointer(m_iPointerId).value_or(last) : last;
    Joystick::SetValue(m_strName, vec4(point, m_bDown ? 1 : 0, -1));
}

} // namespace qv::Utils::Joystick
