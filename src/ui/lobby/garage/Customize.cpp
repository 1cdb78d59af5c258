/*
 * Reads a colour from sliders each frame, and lets the customise page preview vehicles without
 * selecting them. Stepping changes only the preview; saving passes the previewed id to the owner.
 */
#include "ui/lobby/garage/Customize.h"

#include "gameplay/battle/Factory.h"
#include "ui/lobby/common/LobbyClient.h"
#include "ui/lobby/garage/VehicleRing.h"
#include "ui/lobby/main/SelectCharacterScreen.h"

namespace qv {

void ChangeColor::SetCurrColor(Color color) {
    m_color = color;
    // The sliders must be set too, since EachFrame rebuilds the colour from them.
    m_changeR->SetValue(color.r);
    m_changeG->SetValue(color.g);
    m_changeB->SetValue(color.b);
    if (m_changeA)
        m_changeA->SetValue(color.a);
}

void ChangeColor::EachFrame() {
    m_color = {m_changeR->Value(), m_changeG->Value(), m_changeB->Value(), m_changeA ? m_changeA->Value() : 0.5f};
    // The cast cuts fractions off, so 0.5 reads as 127.
    const auto show = [](Label& label, float channel) { label.SetText(std::to_string(int(channel * 255))); };
    show(*m_valueR, m_color.r);
    show(*m_valueG, m_color.g);
    show(*m_valueB, m_color.b);
    if (m_valueA)
        show(*m_valueA, m_color.a);
    m_valueView->SetColor(m_color.WithAlpha(1));
}

void Customize::WhenEnabled() {
    m_previewedVehicleId = m_owner->SelectedVehicle();
}

void Customize::Step(int add, int step) {
    const auto count = int(Factory::Instance().m_tanks.size());
    // Widened to 64 bits, so that adding to the id cannot overflow an int.
    const auto next =
        NextVehicle(std::int64_t{m_previewedVehicleId} + add, step, count, &StaticData::vehicle::show_in_game);
    // With no vehicle to step to, the preview stays.
    if (!next)
        return;
    m_previewedVehicleId = *next;
    m_owner->ChangePreviewTank(*next);
}

void Customize::OnPressSave() {
    // Without VIP nothing is saved, and the golds dialog opens instead.
    if (!LobbyClient().IsVip())
        return m_owner->OnPressShowBuyGoldsDlg();
    m_owner->SetSelectedVehicle(m_previewedVehicleId);
    m_owner->OnPressBack();
}

} // namespace qv
