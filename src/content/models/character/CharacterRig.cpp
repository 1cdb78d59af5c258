#include "content/models/character/CharacterRig.h"

#include "content/models/ModelMesh.h"
#include "content/models/character/CharacterAnimations.h"
#include "content/models/character/Outfits.h"
#include "content/models/weapons/WeaponModels.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace qv::content {
namespace {

constexpr FarForm kFarForm{15, 0.05f};
constexpr float kUpperArm = 0.28f;
constexpr float kForearm = 0.3f;

// The rest pose, in the body's space; the right side is at +x.
const vec3 kHips{0, 0.78f, 0};
const vec3 kWaist{0, 0.84f, 0};
const vec3 kTorso{0, 1.1f, 0};
const vec3 kNeck{0, 1.39f, 0};
const vec3 kHead{0, 1.63f, 0};
const vec3 kShoulder{0.35f, 1.28f, 0};
const vec3 kElbow = kShoulder - kUp * kUpperArm;
const vec3 kHipJoint{0.135f, 0.74f, 0};
const vec3 kKnee{0.135f, 0.4f, 0};

/// Bends both arms so that the fists are where the animation has put the hands. A weapon therefore stays in the
/// fist through every cross-fade. It works from the hands and the chest as the animator has just left them, so the
/// animator runs it as soon as it has posed the joints.
class ArmSolver : public Component {
public:
    struct Arm {
        Handle<SceneObject> upper, lower, hand;
    };

    void Solve() const {
        // The animator has just touched the hands and the chest, but not the arms: have both arms fetched at once.
        for (const Arm& arm : arms)
            for (const Handle<SceneObject>* limb : {&arm.upper, &arm.lower})
                if (const SceneObject* object = limb->Get())
                    for (std::size_t line = 0; line < 3; ++line)
                        __builtin_prefetch(reinterpret_cast<const char*>(object) + line * 64, 1);
        for (const Arm& arm : arms)
            Reach(arm);
    }
    void FollowPoses(Animator& animator) { animator.afterPose = {this, &ArmSolver::Solve}; }

    std::array<Arm, 2> arms;

private:
    static void Reach(const Arm& arm) {
        const SceneObject& chest = *arm.upper->Parent();
        const vec3 shoulder = arm.upper->LocalPosition();
        const vec3 toHand =
            glm::inverse(chest.LocalRotation()) * (arm.hand->LocalPosition() - chest.LocalPosition()) - shoulder;
        const float span = glm::clamp(glm::length(toHand), 0.1f, kUpperArm + kForearm - 0.001f);
        const vec3 along = Normalized(toHand);

        const vec3 elbowHint(std::copysign(0.55f, shoulder.x), -0.6f, -0.6f);
        const vec3 outwards = Normalized(elbowHint - along * glm::dot(elbowHint, along));
        const float run = (span * span + kUpperArm * kUpperArm - kForearm * kForearm) / (2 * span);
        const vec3 elbow = along * run + outwards * std::sqrt(kUpperArm * kUpperArm - run * run);

        const vec3 hinge = glm::cross(along, outwards);
        const quat upper = Hanging(elbow, hinge);
        arm.upper->SetLocalRotation(upper);
        arm.lower->SetLocalRotation(glm::inverse(upper) * Hanging(along * span - elbow, hinge));
    }

    /// Turns a limb that hangs along -y into `direction`, with its x axis along `hinge`.
    static quat Hanging(vec3 direction, vec3 hinge) { return Facing(glm::cross(hinge, -direction), -direction); }
};

/// On the head mount: keeps the outfit's own hat from poking through a helmet. It shrinks the hat, because the
/// hat's switch belongs to whoever puts hats on.
class HelmetWatcher : public Component {
public:
    explicit HelmetWatcher(SceneObject& hat) : m_hat(&hat) {}

private:
    // The helmet found is kept: a helmet can come only with a change to the hierarchy, and go only with one or with
    // its destruction, which empties the handle.
    void LateFrame() override {
        const std::uint32_t changes = SceneObject::HierarchyChanges();
        if (!m_searched || changes != m_searchedAt || (m_wearsHelmet && !m_helmet)) {
            m_helmet = Object().FindChild(kHelmetObject);
            m_wearsHelmet = bool(m_helmet);
            m_searchedAt = changes;
            m_searched = true;
        }
        m_hat->SetLocalScale(vec3(m_wearsHelmet ? 0 : 1));
    }

    Handle<SceneObject> m_hat;
    Handle<SceneObject> m_helmet;
    std::uint32_t m_searchedAt = 0;
    bool m_searched = false;
    bool m_wearsHelmet = false;
};

/// In the order of the mesh's joint indexes.
enum Joint : std::uint8_t {
    Hips,
    Chest,
    Head,
    Hat,
    Mask,
    ArmR,
    ForearmR,
    ThighR,
    ShinR,
    ArmL,
    ForearmL,
    ThighL,
    ShinL,
    JointCount
};

MeshPtr MakeMesh(const Outfit& outfit) {
    MeshData data;
    const auto add = [&](const Model& part, int joint, vec3 position, float side = 1) {
        const vec3 flip(side, 1, 1);
        data.Append(ToMeshData(part, std::uint8_t(joint)), Compose(position * flip, kNoRotation, flip));
    };
    add(outfit.waist, Hips, kTorso);
    add(outfit.torso, Chest, kTorso);
    add(outfit.head, Head, kHead);
    add(outfit.hat, Hat, kHead);
    add(outfit.mask, Mask, kHead);
    for (const auto& [shift, side] : {std::pair{0, 1.0f}, {ArmL - ArmR, -1.0f}}) {
        add(outfit.upperArm, ArmR + shift, kShoulder, side);
        add(outfit.forearm, ForearmR + shift, kElbow, side);
        add(outfit.thigh, ThighR + shift, kHipJoint, side);
        add(outfit.shin, ShinR + shift, kKnee, side);
    }
    return Mesh::Create(std::move(data));
}

class RigBuilder {
public:
    explicit RigBuilder(SceneObject& root) : m_body(root.AddChild("Body")), m_arms(m_body.Add<ArmSolver>()) {}

    CharacterRig Build(int vehicleId) {
        m_rig.body = &m_body;
        AddTrunk();
        AddSide("R", 1);
        AddSide("L", -1);
        AddMounts();
        AddSkin(vehicleId);
        m_rig.headZone = {&m_joints[Head]->AddChild("HeadZone", kHead - kNeck), {0.56f, 0.52f, 0.54f}};
        m_rig.bodyZone = {&m_joints[Hips]->AddChild("BodyZone", {0, -0.09f, 0}), {0.78f, 1.38f, 0.44f}};
        m_rig.animator = &m_body.Add<Animator>();
        m_rig.animator->SetGraph(CharacterAnimations());
        m_arms.FollowPoses(*m_rig.animator);
        m_rig.animator->SetBool("Grounded_b", true);
        return m_rig;
    }

private:
    void AddTrunk() {
        m_joints[Hips] = &m_body.AddChild("Hips", kHips);
        m_rig.aimBone = &m_joints[Hips]->AddChild("Aim", kWaist - kHips);
        m_rig.aimBone->SetLocalEuler({0, 0, -90});
        m_spine = &m_rig.aimBone->AddChild("Spine");
        m_spine->SetLocalEuler({0, 0, 90});
        m_joints[Chest] = &m_spine->AddChild("Chest");
        m_joints[Head] = &m_joints[Chest]->AddChild("Head", kNeck - kWaist);
        m_rig.defaultHat = m_joints[Hat] = &m_joints[Head]->AddChild("DefaultHat");
        m_rig.defaultMask = m_joints[Mask] = &m_joints[Head]->AddChild("DefaultMask");
    }

    void AddSide(const std::string& suffix, float side) {
        const bool right = side > 0;
        const vec3 flip(side, 1, 1);
        SceneObject& arm = m_joints[Chest]->AddChild("Arm" + suffix, kShoulder * flip - kWaist);
        SceneObject& forearm = arm.AddChild("Forearm" + suffix, kElbow - kShoulder);
        SceneObject& thigh = m_joints[Hips]->AddChild("Thigh" + suffix, kHipJoint * flip - kHips);
        SceneObject& shin = thigh.AddChild("Shin" + suffix, kKnee - kHipJoint);
        std::ranges::copy(std::array{&arm, &forearm, &thigh, &shin}, m_joints.begin() + (right ? ArmR : ArmL));
        (right ? m_rig.rightFoot : m_rig.leftFoot) = &shin.AddChild("Foot" + suffix, {0, -kKnee.y, 0});

        // The hands rest at the body's origin, so that the clips can place them in the body's own coordinates.
        SceneObject& hand = m_spine->AddChild("Hand" + suffix, -kWaist);
        m_arms.arms[right ? 0 : 1] = {&arm, &forearm, &hand};
        if (right)
            m_rig.hand = &AddWeaponMount(hand, {}, {});
    }

    void AddMounts() {
        SceneObject& chest = *m_joints[Chest];
        SceneObject& hips = *m_joints[Hips];
        m_rig.mounts = {
            &AddWeaponMount(chest, {-0.12f, 0.26f, -0.28f}, {50, 90, 0}),
            &AddWeaponMount(chest, {0.12f, 0.26f, -0.38f}, {50, -90, 0}),
            &AddWeaponMount(*m_joints[ThighR], {0.15f, -0.02f, -0.1f}, {90, 0, 0}),
            &AddWeaponMount(hips, {-0.3f, 0.06f, -0.04f}, {138, 0, 0}),
            &AddWeaponMount(hips, {-0.17f, -0.02f, 0.22f}, {}),
            &chest.AddChild("BodyArmourMount", kTorso - kWaist),
            &m_joints[Head]->AddChild("HeadMount", kHead - kNeck),
            &AddWeaponMount(hips, {0.14f, 0, -0.22f}, {0, 180, 0}),
        };
        m_rig.mounts[kHeadMount]->Add<HelmetWatcher>(*m_joints[Hat]);
    }

    void AddSkin(int vehicleId) {
        const auto mesh = [&](float minArea) {
            return SharedMesh(fmt::format("Outfit {} {}", vehicleId, minArea),
                              [&] { return MakeMesh(MakeOutfit(vehicleId, minArea)); });
        };
        m_rig.renderer = &m_body.Add<JointedMeshRenderer>(mesh(0), ModelMaterial());
        m_rig.renderer->SetFarMesh(mesh(kFarForm.minArea), kFarForm.distance);
        m_rig.renderer->SetJoints(m_joints);
    }

    SceneObject& m_body;
    ArmSolver& m_arms;
    SceneObject* m_spine = nullptr;
    std::vector<SceneObject*> m_joints = std::vector<SceneObject*>(JointCount);
    CharacterRig m_rig;
};

} // namespace

void CharacterRig::Advance(float seconds) const {
    animator->Advance(seconds);
}

CharacterRig BuildCharacter(SceneObject& root, int vehicleId) {
    return RigBuilder(root).Build(vehicleId);
}

} // namespace qv::content
