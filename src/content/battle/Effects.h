#pragma once

#include "platform/particles/ParticleEmitter.h"
#include "platform/scene/Template.h"

namespace qv::content {

/// Effects that play once, with their sound. They stand upright however they are placed.
enum class Effect {
    SmallExplosion, ///< About 5 units across.
    Explosion,      ///< About 10.
    BigExplosion,   ///< About 17.
    Dust,           ///< Something heavy has landed.
    Splinters,      ///< Something wooden has broken.
    Rubble,         ///< Something of stone or metal has broken.
    Heal,
    Sparkle,
    Count
};

/// A pooled template for Factory::SpawnEffect; its instances go back to the pool by themselves.
Template<> EffectTemplate(Effect effect);

/// A column of smoke that rises from `parent` for as long as that is active, about `size` wide at its foot.
ParticleEmitter& AddSmoke(SceneObject& parent, float size = 1, Color color = Color::Hex(0x4A4A52));
/// Flames, likewise.
ParticleEmitter& AddFire(SceneObject& parent, float size = 1);
/// The crosses and the chime of Effect::Heal, around someone whose feet are at `root`.
void AddHealing(SceneObject& root);

} // namespace qv::content
