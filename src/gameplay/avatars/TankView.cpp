/*
 * Keeps the visible parts of an avatar model in step: the mounted hat, the built-in head pieces,
 * the first-person hiding and the dust under its feet. SetHat and HideBody both end in
 * ShowHeadPieces, which works from m_activeHat, so that handle must be up to date before the call.
 * RoboAnimationEffects takes the body renderer from the TankView above it once, at its start, and
 * spawns dust only while that renderer is visible.
 */
#include "gameplay/avatars/TankView.h"

#include "gameplay/Layers.h"
#include "gameplay/battle/Factory.h"
#include "platform/particles/ParticleEmitter.h"

namespace qv {

WeaponSlot* TankView::GetWeaponSlot(ESlotType type) const {
    for (const Handle<WeaponSlot>& slot : m_weaponSlots)
        if (slot && slot->m_type == type)
            return slot.Get();
    return nullptr;
}

void TankView::SetHat(int hatId) {
    const auto& hats = Factory::Instance().m_hats;
    if (hatId >= std::ssize(hats))
        return;

    // Stays null for an id below 1, so the code below then only takes the old hat off. The old hat
    // is destroyed after the last return, so a missing head slot or an empty template leaves it
    // on.
    HatView* hat = nullptr;
    if (hatId >= 1) {
        WeaponSlot* head = GetWeaponSlot(ESlotType::ARMOR_HEAD);
        const Template<HatView>& chosen = hats[std::size_t(hatId)];
        if (!head || !chosen)
            return;
        hat = &chosen.Instantiate();
        MountOn(hat->Object(), head->Object());
        hat->Object().SetLocalScale(vec3(1));
    }
    if (m_activeHat)
        m_activeHat->Object().Destroy();
    m_activeHat = hat;
    ShowHeadPieces(true);
}

void TankView::HideBody(bool hide) {
    for (const Handle<SceneObject>& part : m_bodyView)
        part->SetLayer(hide ? Layers::kHiddenBody : Layers::kShownBody);
    for (const ESlotType armour : {ESlotType::ARMOR_BODY, ESlotType::ARMOR_HEAD})
        if (WeaponSlot* slot = GetWeaponSlot(armour))
            slot->Object().SetActive(!hide);
    ShowHeadPieces(!hide);
}

void TankView::ShowHeadPieces(bool shown) {
    const HatView* worn = m_activeHat.Get();
    if (worn)
        worn->Object().SetActive(shown);
    for (const Handle<HatView>& piece : m_defaultHats) {
        // Hat and mask are matched separately: a worn piece with only m_isHat set hides the
        // built-in hats but leaves a built-in mask showing.
        const bool covered = worn && ((worn->m_isHat && piece->m_isHat) || (worn->m_isMask && piece->m_isMask));
        piece->Object().SetActive(shown && !covered);
    }
}

bool TankView::IsVisible() const {
    return m_bodyRenderer && m_bodyRenderer->IsVisible();
}

bool TankView::IsOwerrideVisual(ESlotType slotType) const {
    return slotType == ESlotType::ARMOR_HEAD && m_activeHat && m_activeHat->m_isHat;
}

void TankView::EnableParticles(bool enable) {
    for (SceneObject* child : Object().Children())
        if (child->Get<ParticleEmitter>())
            child->SetActive(enable);
}

void RoboAnimationEffects::WhenStarted() {
    if (const auto* model = Object().GetInParents<TankView>())
        m_renderer = model->m_bodyRenderer;
}

void RoboAnimationEffects::ShowLanding(Handle<SceneObject> leg) const {
    // Pooled, as a walk lands a foot a few times a second for every avatar in sight.
    constexpr float kLandingEffectTime = 1;
    if (m_legLandingEffectPref && m_renderer && m_renderer->IsVisible())
        Factory::Instance().SpawnEffect(m_legLandingEffectPref, leg->Position(), kNoRotation, kLandingEffectTime);
}

} // namespace qv
