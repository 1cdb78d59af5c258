/*
 * Fires two beams made from one template and checks that they share a material until one stops,
 * when the fading beam gets its own copy and the other keeps the shared one.
 */
#include "content/battle/FireEffects.h"

#include "content/models/weapons/WeaponModels.h"
#include "gameplay/weapons/WeaponViewEffect.h"
#include "platform/graphics/Renderer.h"
#include "support/EngineTest.h"

namespace qv::content {
namespace {

using FireEffectsTest = EngineTest;

constexpr int kLaserRifle = 49;

TEST_F(FireEffectsTest, BeamsShareAMaterialUntilOneFadesAwayOnItsOwnCopy) {
    const Template<WeaponViewEffect> laser = FireEffectTemplate(*FindWeaponDesign(kLaserRifle));
    WeaponViewEffect& fading = laser.Instantiate();
    WeaponViewEffect& firing = laser.Instantiate();
    Step();
    ASSERT_EQ(fading.m_lines.size(), 1U);
    ASSERT_EQ(firing.m_lines.size(), 1U);
    const MaterialPtr shared = firing.m_lines.front()->GetMaterial();
    EXPECT_EQ(fading.m_lines.front()->GetMaterial(), shared);
    const float alpha = shared->GetFloat("_Alpha");

    fading.BeginFire();
    firing.BeginFire();
    Advance(0.5);
    fading.EndFire();
    // Short enough to catch the beam during its fade. Had the fade been written to the shared
    // material, the beam still firing would dim as well, which the last checks rule out.
    Advance(0.1);
    const MaterialPtr own = fading.m_lines.front()->GetMaterial();
    EXPECT_NE(own, shared);
    EXPECT_NE(own->GetFloat("_Alpha"), alpha) << "it fades";
    EXPECT_EQ(shared->GetFloat("_Alpha"), alpha) << "the beam still firing does not";
    EXPECT_EQ(firing.m_lines.front()->GetMaterial(), shared);
}

} // namespace
} // namespace qv::content
