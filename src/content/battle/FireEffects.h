#pragma once

#include "content/models/weapons/WeaponModels.h"
#include "platform/scene/Template.h"

namespace platform {
class ParticleEmitter;
}

namespace qv {
class WeaponViewEffect;
}

namespace qv::content {

/// What using the weapon looks and sounds like; empty for armour.
Template<WeaponViewEffect> FireEffectTemplate(const WeaponDesign& design);
/// At a launcher's muzzle while it gets ready to fire.
Template<ParticleEmitter> ChargeTemplate();
Template<> BodyHitTemplate();
Template<> HeadHitTemplate();

} // namespace qv::content
