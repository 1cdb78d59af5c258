/*
 * Builds a character in an otherwise bare engine, drives it through animator parameters and reads
 * back states, bone positions and scales. The fixture holds the rig, and Arm swaps what its hand
 * carries and selects the matching pose. Animator state carries over from one step to the next
 * within a test, so the order of the calls matters. Poses, hit zones and the hat are read only
 * after the engine has stepped.
 */
#include "content/models/Parachutes.h"
#include "content/models/character/CharacterRig.h"
#include "content/models/weapons/WeaponModels.h"
#include "support/EngineTest.h"

namespace qv::content {
namespace {

class CharacterTest : public EngineTest {
protected:
    // Clears the hand first, so weapons can be changed within one test. The design's pose goes to
    // the animator as its plain integer value, which ties the order of the pose enum to the
    // parameter.
    WeaponRig Arm(const WeaponDesign& design) {
        rig.hand->DestroyChildren();
        animator.SetInt("WeaponType_int", int(design.pose));
        return BuildWeapon(rig.hand->AddChild("Weapon"), design);
    }
    // The fist is taken as the point 0.3 below the forearm's origin in the bone's own space.
    // Comparing it with the hand object in world space shows whether the weapon's mount drifts
    // away from the animated arm.
    float GapBetweenFistAndWeapon() const {
        return glm::distance(rig.body->FindChild("ForearmR")->ToWorld({0, -0.3f, 0}), rig.hand->Position());
    }

    SceneObject& avatar = SceneObject::Create("Avatar");
    CharacterRig rig = BuildCharacter(avatar.AddChild("Character"), 0);
    Animator& animator = *rig.animator;
};

TEST_F(CharacterTest, ParametersChooseTheAnimations) {
    // The rows build on each other, since each sets one parameter and leaves the others as they
    // are. After Shoot_b is 1, Reload_b gives RifleReload, so reloading wins over firing. When
    // Death returns to 0 the body goes to Idle because Speed_f was set to 0 three rows earlier.
    const struct {
        const char* parameter;
        float value;
        const char* body;
        const char* arms;
    } steps[] = {
        {"Idle_Anim", 2, "Wave", "Unarmed"},   {"Idle_Anim", 0, "Wave", "Unarmed"},
        {"Speed_f", 4.2f, "Walk", "Unarmed"},  {"Speed_f", 7, "Run", "Unarmed"},
        {"WeaponType_int", 1, "Run", "Rifle"}, {"Grounded_b", 0, "Jump", "Rifle"},
        {"Shoot_b", 1, "Fall", "RifleFire"},   {"Reload_b", 1, "Fall", "RifleReload"},
        {"Speed_f", 0, "Fall", "RifleReload"}, {"Grounded_b", 1, "Idle", "RifleReload"},
        {"Death", 1, "Death", "HandsBusy"},    {"Death", 0, "Idle", "RifleReload"},
    };
    for (const auto& [parameter, value, body, arms] : steps) {
        animator.SetFloat(parameter, value);
        Advance(0.3);
        EXPECT_EQ(animator.CurrentState(0), body) << parameter;
        EXPECT_EQ(animator.CurrentState(1), arms) << parameter;
    }
}

TEST_F(CharacterTest, EveryWeaponStaysInTheFistAndGunsPointAhead) {
    for (const WeaponDesign& design : WeaponDesigns()) {
        SCOPED_TRACE(design.id);
        const WeaponRig weapon = Arm(design);
        // The previous pass of the loop left this on, and the first checks need the weapon at
        // rest.
        animator.SetBool("Shoot_b", false);
        Advance(1.2);
        // Relies on the order of WeaponKind: those up to Launcher must have a muzzle, and the
        // later ones are checked only for staying in the fist.
        if (design.kind <= WeaponKind::Launcher) {
            EXPECT_LT(AngleBetween(weapon.muzzle->Forward(), kForward), 1);
            EXPECT_GT(weapon.muzzle->Position().z, 0.6f);
            EXPECT_LT(AngleBetween(weapon.muzzle->Parent()->Parent()->Right(), -kForward), 1) << "recoil goes back";
        }
        animator.SetBool("Shoot_b", true);
        // Sampled over two seconds, so a gap in the middle of a firing animation is caught too.
        for (int i = 0; i < 20; ++i) {
            Advance(0.1);
            ASSERT_LT(GapBetweenFistAndWeapon(), 0.08f);
        }
    }
}

TEST_F(CharacterTest, TurningTheAimBoneRaisesTheWeaponForOneFrame) {
    const WeaponRig weapon = Arm(*FindWeaponDesign(14));
    animator.SetFloat("Speed_f", 4);
    Advance(0.5);
    // Turned after the animator has posed the bones, so it holds until the next step poses them
    // again. A tilt of 30 degrees gives a forward height of sin 30 = 0.5.
    rig.aimBone->SetRotation(rig.aimBone->Rotation() * AroundAxis(-30, kUp));
    EXPECT_NEAR(weapon.muzzle->Forward().y, 0.5f, 0.05f);
    Step();
    EXPECT_NEAR(weapon.muzzle->Forward().y, 0, 0.05f);
}

TEST_F(CharacterTest, HitZonesFallWithTheBody) {
    Step();
    EXPECT_NEAR(rig.headZone.object->Position().y, 1.63f, 0.05f);
    animator.SetBool("Death", true);
    Advance(2);
    EXPECT_LT(rig.headZone.object->Position().y, 0.4f);
    EXPECT_LT(rig.bodyZone.object->Position().y, 0.4f);
}

TEST_F(CharacterTest, AHelmetTakesThePlaceOfTheOutfitsHat) {
    SceneObject& helmet = rig.mounts[kHeadMount]->AddChild("Weapon");
    BuildWeapon(helmet, *FindWeaponDesign(34));
    Step();
    EXPECT_EQ(rig.defaultHat->LocalScale(), vec3(0));
    helmet.Destroy();
    Step(2);
    EXPECT_EQ(rig.defaultHat->LocalScale(), vec3(1));
}

TEST_F(CharacterTest, AHelmetIsNoticedHoweverItComesAndGoes) {
    SceneObject& head = *rig.mounts[kHeadMount];
    Step();
    SceneObject& carried = avatar.AddChild("Carried");
    BuildWeapon(carried, *FindWeaponDesign(34));
    Step();
    ASSERT_EQ(rig.defaultHat->LocalScale(), vec3(1)) << "a helmet elsewhere covers nothing";

    // The last way builds no model and names the object only after adding it, so the hat has to
    // react to the name alone.
    const std::function<void()> comings[] = {
        [&] { carried.SetParent(&head); },
        [&] { BuildWeapon(head.AddChild("Weapon"), *FindWeaponDesign(34)); },
        [&] { head.AddChild("Weapon").AddChild("Model").SetName(kHelmetObject); },
    };
    for (const auto& come : comings) {
        come();
        Step();
        EXPECT_EQ(rig.defaultHat->LocalScale(), vec3(0));
        head.DestroyChildren();
        Step(2);
        EXPECT_EQ(rig.defaultHat->LocalScale(), vec3(1));
    }
}

TEST_F(CharacterTest, AnOpenParachuteIsHeldAndFollowsTheHeading) {
    SceneObject& parachute = avatar.AddChild("Parachute");
    BuildParachute(parachute);
    // A quarter turn about the vertical takes forward to right. Only the body is turned, so the
    // parachute beside it has to pick up the heading by itself.
    rig.body->SetEuler({0, 90, 0});
    Step(3);
    EXPECT_EQ(animator.CurrentState(), "Parachute");
    EXPECT_LT(AngleBetween(parachute.Forward(), kRight), 1);
    parachute.SetActive(false);
    Step();
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

} // namespace
} // namespace qv::content
