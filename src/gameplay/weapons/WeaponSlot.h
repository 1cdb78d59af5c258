#pragma once

#include "platform/scene/Component.h"
#include "staticdb/Enums.h"

namespace qv {

/// An avatar's eight slots. The value is the slot's index, and its id on the wire.
enum class ESlotType { AUTO1, AUTO2, PISTOL, MELEE, GRENADE, ARMOR_BODY, ARMOR_HEAD, ITEM };

/// Makes `object` a child of `parent`, unturned and at `offset`.
void MountOn(SceneObject& object, SceneObject& parent, vec3 offset = {});

/// A mount point on a vehicle's model.
class WeaponSlot : public Component {
public:
    /// The kind of weapon that a slot takes.
    static StaticData::EWeaponSlotType GetWeaponSlotType(ESlotType type);

    ESlotType Type() const { return m_type; }
    /// Hangs `view` on that attach point, or on the slot itself when there is no such point.
    void Attach(SceneObject& view, int index) const;

    ESlotType m_type = ESlotType::AUTO1;
    /// Whether a weapon in this slot shows its model.
    bool m_visual = false;
    /// Optional; a view that has no point of its own goes on the slot's object.
    std::vector<Handle<SceneObject>> m_attachPoints;
};

} // namespace qv
