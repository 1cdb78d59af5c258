/*
 * Places objects on an avatar's mount points and maps each slot to the kind of weapon it takes.
 */
#include "gameplay/weapons/WeaponSlot.h"

namespace qv {

void MountOn(SceneObject& object, SceneObject& parent, vec3 offset) {
    object.SetParent(&parent);
    object.SetLocalPosition(offset);
    object.SetLocalRotation(kNoRotation);
}

StaticData::EWeaponSlotType WeaponSlot::GetWeaponSlotType(ESlotType type) {
    using Kind = StaticData::EWeaponSlotType;
    switch (type) {
    case ESlotType::AUTO1:
    case ESlotType::AUTO2: return Kind::AUTO;
    case ESlotType::PISTOL: return Kind::PISTOL;
    case ESlotType::MELEE: return Kind::MELEE;
    case ESlotType::GRENADE: return Kind::GRENADE;
    case ESlotType::ARMOR_HEAD: return Kind::ARMOR_HEAD;
    case ESlotType::ITEM: return Kind::ITEM;
    default: return Kind::ARMOR_BODY;
    }
}

// An index without an element, such as -1, yields no point, so the view falls back to the slot's
// object. Only the parent changes; the caller sets the local pose afterwards.
void WeaponSlot::Attach(SceneObject& view, int index) const {
    const Handle<SceneObject>* point = ElementAt(m_attachPoints, index);
    view.SetParent(point ? &**point : &Object());
}

} // namespace qv
