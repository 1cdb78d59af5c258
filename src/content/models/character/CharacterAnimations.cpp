/*
 * Builds the animation graph that BuildCharacter gives to a character's animator, from keyframe
 * curves written by hand. Small helpers make and transform curves, clip functions combine them
 * bone by bone, and two layers list the clips as states whose conditions read the animator's
 * parameters. In each layer the states stand in order of priority and end with one that applies at
 * any time, so an entry's place matters as much as its condition. The body layer moves the whole
 * figure and the weapon layer then takes over the upper body. No clip keys an arm joint: ArmSolver
 * bends the arms to the hands after each pose.
 */
#include "content/models/character/CharacterAnimations.h"

#include "platform/core/EnumName.h"
#include "platform/core/RunLocal.h"

#include <algorithm>

// The clips place "HandR" and "HandL" in the body's coordinates, and the arms follow. A positive pitch swings a leg
// back and tips a weapon down.
namespace qv::content {
namespace {

using Clip = AnimationClip;
using Curve = Clip::Curve;
using Condition = std::function<bool(const Animator&)>;

constexpr AnimatorParam kSpeed = "Speed_f";
constexpr AnimatorParam kDead = "Death";
constexpr AnimatorParam kShooting = "Shoot_b";
constexpr AnimatorParam kReloading = "Reload_b";
constexpr AnimatorParam kPose = "WeaponType_int";
constexpr AnimatorParam kGrounded = "Grounded_b";
constexpr AnimatorParam kIdleVariant = "Idle_Anim";

// The speeds at which the walk and run clips play at their own rate; Moving divides the current
// speed by them.
constexpr float kWalkSpeed = 4.2f;
constexpr float kRunSpeed = 7;

// The right hand at rest, in the body's coordinates. The left hand uses the same point with x
// negated.
const vec3 kRestR{0.42f, 0.73f, 0.06f};

Curve Still(vec3 value) {
    return {{0, value}};
}

/// From one value to another and back, once in the clip.
Curve Sway(vec3 from, vec3 to) {
    // There is no key at 1: the way back is the stretch from the last key round to the first, so
    // the curve suits clips that loop.
    return {{0, from}, {0.5f, to}};
}

/// Leaves `rest` for the given keys and returns to it.
Curve Gesture(vec3 rest, Curve keys) {
    // The given keys must lie between 0 and 1 in rising order, since they are not sorted here.
    // Having rest at both ends lets a clip that holds its last frame stop in the plain standing
    // pose.
    keys.insert(keys.begin(), {0, rest});
    keys.push_back({1, rest});
    return keys;
}

// Only x changes sign, which is right for positions. Angles would need yaw and roll negated
// instead, so rotation curves must not go through here.
Curve Mirrored(Curve keys) {
    for (Clip::Key& key : keys)
        key.value.x = -key.value.x;
    return keys;
}

// Gives the left limb the right one's motion in a gait. The curve must not have keys at both 0 and
// 1, because the two would meet at 0.5.
Curve HalfCycleLater(Curve keys) {
    for (Clip::Key& key : keys)
        key.phase = Wrap(key.phase + 0.5f, 1);
    // Wrapping breaks the rising order: keys at 0.25 and 0.72 become 0.75 and 0.22, so the later
    // one now has to come first.
    std::ranges::sort(keys, {}, &Clip::Key::phase);
    return keys;
}

// Hands back the very clip it was given, so callers that return the result by value copy it out of
// their local variable.
Clip& BothHands(Clip& clip, const Curve& right) {
    return clip.Move("HandR", right).Move("HandL", Mirrored(right));
}

// The common base of the idle clips. They key some of the same bones again, which relies on a
// later curve for a bone replacing the earlier one.
Clip Standing(float seconds, Clip::Ending ending = Clip::Hold) {
    Clip clip(seconds, ending);
    // Keying the aim bone has it reset in every frame, before the aim is added to it.
    clip.Pose("Aim", {}).Pose("ThighR", {0, 6, 3}).Pose("ThighL", {0, -6, -3}).Pose("HandR", {30, 0, 0});
    return BothHands(clip, Still(kRestR));
}

Clip Breathe() {
    Clip clip = Standing(2.6f, Clip::Loop);
    clip.Move("Spine", Sway({}, {0.014f, 0, 0}))
        .Rotate("Chest", Sway({1, 0, 0}, {-2, 0, 0}))
        .Rotate("Head", Sway({-2, 2, 0}, {2, -2, 0}));
    return BothHands(clip, Sway(kRestR, kRestR + vec3(0.02f, 0.01f, 0.02f)));
}

// Head and HandR both hang below Spine, so the raised hand follows the turn without keys for it,
// and the yaws add up: 35 + 20 is about 55 degrees a quarter of the way in.
Clip LookAround() {
    const Curve turn =
        Gesture({}, {{0.2f, {0, 35, 0}}, {0.4f, {0, 35, 0}}, {0.62f, {0, -35, 0}}, {0.82f, {0, -35, 0}}});
    return Standing(3.2f)
        .Rotate("Spine", turn)
        .Rotate("Head", Gesture({}, {{0.25f, {-6, 20, 0}}, {0.7f, {-6, -20, 0}}}))
        .Move("HandR", Gesture(kRestR, {{0.15f, {0.3f, 1.7f, 0.32f}}, {0.85f, {0.3f, 1.7f, 0.32f}}}));
}

Clip Wave() {
    const vec3 in{0.44f, 1.78f, 0.14f};
    const vec3 out{0.72f, 1.66f, 0.14f};
    return Standing(2.2f)
        .Move("HandR", Gesture(kRestR, {{0.1f, {0.6f, 1.1f, 0.35f}},
                                        {0.2f, in},
                                        {0.32f, out},
                                        {0.44f, in},
                                        {0.56f, out},
                                        {0.68f, in},
                                        {0.8f, out}}))
        .Rotate("Head", Gesture({}, {{0.25f, {0, 0, 9}}, {0.75f, {0, 0, 9}}}));
}

// The elbows bend through the hand positions alone. From the shoulder at (0.35, 1.28, 0), "wide"
// is about 0.54 away, nearly the full reach of 0.58, while "curled" is about 0.36 away and folds
// the arm.
Clip Flex() {
    const vec3 wide{0.88f, 1.25f, 0.08f};
    const vec3 curled{0.56f, 1.56f, 0.08f};
    Clip clip = Standing(2.6f);
    clip.Rotate("Chest", Gesture({}, {{0.35f, {-9, 0, 0}}, {0.7f, {-9, 0, 0}}}))
        .Rotate("Head", Gesture({}, {{0.4f, {0, 35, 0}}, {0.7f, {0, -35, 0}}}));
    return BothHands(clip, Gesture(kRestR, {{0.18f, wide}, {0.35f, curled}, {0.75f, curled}}));
}

Clip Dance() {
    // Six keys about a seventh of the clip apart, so a beat lasts some 0.37 seconds. On odd beats
    // the hips shift to the right and the left leg lifts; on even beats it is the other way round.
    const auto beats = [](vec3 rest, vec3 odd, vec3 even) {
        return Gesture(rest, {{0.14f, odd}, {0.28f, even}, {0.43f, odd}, {0.57f, even}, {0.72f, odd}, {0.86f, even}});
    };
    const vec3 high{0.5f, 1.72f, 0.25f};
    const vec3 low{0.36f, 1, 0.3f};
    return Standing(2.6f)
        .Move("Hips", beats({}, {0.07f, -0.02f, 0}, {-0.07f, -0.02f, 0}))
        .Rotate("Spine", beats({}, {0, -14, 8}, {0, 14, -8}))
        .Rotate("ThighR", beats({}, {0, 0, -5}, {-25, 0, 12}))
        .Rotate("ThighL", beats({}, {-25, 0, -12}, {0, 0, 5}))
        .Rotate("ShinR", beats({}, {}, {40, 0, 0}))
        .Rotate("ShinL", beats({}, {40, 0, 0}, {}))
        .Move("HandR", beats(kRestR, high, low))
        .Move("HandL", Mirrored(beats(kRestR, low, high)));
}

struct Gait {
    // One cycle of `seconds` holds two steps. `stride` is the thigh's swing to either side in
    // degrees, `kneeLift` the greatest bend of the shin in degrees, `bounce` the drop of the hips
    // in units and `lean` the forward pitch in degrees.
    float seconds, stride, kneeLift, bounce, lean;
    vec3 handBack, handFront;
};

Clip Stride(const Gait& gait) {
    // The thighs hang from the hips, which are pitched by `lean`, so it is taken off again to keep
    // the swing even. For the run, -70 to 42 degrees plus a lean of 14 gives -56 to 56.
    const Curve thigh = Sway({-gait.stride - gait.lean, 0, 0}, {gait.stride - gait.lean, 0, 0});
    // The bend peaks at 0.72, while the thigh is on its way forward, so that the foot clears the
    // ground.
    const Curve shin{{0, {10, 0, 0}}, {0.25f, {14, 0, 0}}, {0.5f, {28, 0, 0}}, {0.72f, {gait.kneeLift, 0, 0}}};
    // The right hand is at the back at phase 0, when the right thigh is at the front, so arms and
    // legs swing against each other.
    const Curve hand{
        {0, gait.handBack}, {0.25f, {0.43f, 0.82f, 0.12f}}, {0.5f, gait.handFront}, {0.75f, {0.43f, 0.82f, 0.12f}}};
    const vec3 down{0, -gait.bounce, 0};
    Clip clip(gait.seconds);
    clip.Rotate("ThighR", thigh).Rotate("ThighL", HalfCycleLater(thigh));
    clip.Rotate("ShinR", shin).Rotate("ShinL", HalfCycleLater(shin));
    clip.Move("HandR", hand).Move("HandL", Mirrored(HalfCycleLater(hand)));
    // The hips are lowest at 0 and 0.5, when the legs are furthest apart, and so dip twice in a
    // cycle.
    clip.Move("Hips", {{0, down}, {0.25f, {}}, {0.5f, down}, {0.75f, {}}}).Pose("Hips", {gait.lean, 0, 0});
    clip.Rotate("Chest", Sway({0, 10, 0}, {0, -10, 0})).Rotate("Head", Sway({-gait.lean, -9, 0}, {-gait.lean, 9, 0}));
    // Each step is reported just after its leg has been furthest forward: the right at phase 0,
    // the left at 0.5. Keep these in line with the thigh curves.
    return clip.Event(0.05f, kRightStepEvent).Event(0.55f, kLeftStepEvent);
}

Clip Jump() {
    Clip clip(0.35f, Clip::Hold);
    clip.Rotate("ThighR", {{0, {}}, {1, {-65, 0, 0}}}).Rotate("ShinR", {{0, {}}, {1, {85, 0, 0}}});
    clip.Pose("ThighL", {14, 0, 0}).Pose("ShinL", {35, 0, 0});
    return BothHands(clip, {{0, {0.46f, 0.9f, 0.2f}}, {1, {0.6f, 1.5f, 0.25f}}});
}

Clip Fall() {
    Clip clip(0.7f);
    clip.Rotate("ThighR", Sway({-42, 0, 8}, {-8, 0, 8})).Rotate("ThighL", Sway({-8, 0, -8}, {-42, 0, -8}));
    clip.Rotate("ShinR", Sway({60, 0, 0}, {35, 0, 0}))
        .Rotate("ShinL", Sway({35, 0, 0}, {60, 0, 0}))
        .Pose("Head", {10, 0, 0});
    return BothHands(clip, Sway({0.78f, 1.5f, 0.05f}, {0.84f, 1.3f, 0.15f}));
}

Clip Hang() {
    Clip clip(2);
    clip.Rotate("ThighR", Sway({-28, 0, 4}, {-6, 0, 4})).Rotate("ThighL", Sway({-6, 0, -4}, {-28, 0, -4}));
    clip.Rotate("ShinR", Sway({18, 0, 0}, {42, 0, 0}))
        .Rotate("ShinL", Sway({42, 0, 0}, {18, 0, 0}))
        .Pose("Head", {14, 0, 0});
    // This is the point where ParachuteMesh starts its lines, mirrored for the left hand; change
    // both together. The hands stay still because the lines are part of a rigid mesh.
    return BothHands(clip, Still({0.47f, 1.76f, 0.08f}));
}

Clip Die() {
    Clip clip(0.9f, Clip::Hold);
    // The pitch overshoots to -92, rebounds to -82 and settles at -86. The hips' positions use the
    // same key times, so that the fall and the rebound happen together.
    clip.Rotate("Hips", {{0, {}}, {0.2f, {-14, 0, 0}}, {0.65f, {-92, 0, 0}}, {0.8f, {-82, 0, 0}}, {1, {-86, 0, 0}}});
    clip.Move("Hips", {{0, {}},
                       {0.2f, {0, 0.06f, -0.1f}},
                       {0.65f, {0, -0.62f, -0.4f}},
                       {0.8f, {0, -0.55f, -0.44f}},
                       {1, {0, -0.61f, -0.45f}}});
    clip.Rotate("ThighR", {{0, {}}, {0.7f, {-45, 0, 10}}, {1, {0, 20, 14}}})
        .Rotate("ThighL", {{0, {}}, {0.75f, {-55, 0, -8}}, {1, {-32, 0, -12}}});
    clip.Rotate("ShinL", {{0, {}}, {1, {62, 0, 0}}}).Rotate("Head", {{0, {}}, {0.4f, {22, 0, 0}}, {1, {0, 32, 0}}});
    clip.Rotate("HandR", {{0, {}}, {1, {0, 90, 0}}});
    return BothHands(clip, {{0, kRestR}, {0.4f, {0.55f, 1.3f, 0.48f}}, {1, {0.85f, 1.42f, -0.1f}}});
}

/// A way of holding a weapon: the twist of the chest, both hands, and the weapon's angles.
struct Stance {
    // Yaw of the chest in degrees; Hold turns the head back by the same amount, so the face stays
    // forward.
    float twist;
    vec3 right, left, angles;
};

// The base of every clip in the weapon layer. None of them keys the hips or the legs, so a
// character can walk or jump while it aims. Both hands rise by the same breath, which keeps their
// grip on the weapon.
Clip Hold(const Stance& stance, float seconds = 2.6f) {
    const vec3 breath{0, 0.012f, 0};
    Clip clip(seconds);
    clip.Pose("Chest", {0, stance.twist, 0}).Pose("Head", {0, -stance.twist, 0}).Pose("HandR", stance.angles);
    return clip.Move("HandR", Sway(stance.right, stance.right + breath))
        .Move("HandL", Sway(stance.left, stance.left + breath));
}

// `kick` is both the upward pitch in degrees and, times 0.012, the push back: the pistol's 9 gives
// 9 degrees and 0.108 units. Both hands move back alike, so that the left one stays on the weapon.
Clip Recoil(const Stance& stance, float seconds, float kick) {
    const vec3 back{0, 0, -0.012f * kick};
    return Hold(stance, seconds)
        .Rotate("HandR", {{0, stance.angles}, {0.2f, stance.angles - vec3(kick, 0, 0)}})
        .Move("HandR", {{0, stance.right}, {0.2f, stance.right + back}})
        .Move("HandL", {{0, stance.left}, {0.2f, stance.left + back}});
}

// Chest, head and both hands are keyed anew, so weapons that reload share one motion. The left
// hand is back at the magazine at 0.75, and the weapon jerks up 10 degrees right after it, by 0.8.
Clip Reload(const Stance& stance) {
    const vec3 grip{0.17f, 1.1f, 0.32f};
    const vec3 magazine{0.02f, 1.08f, 0.44f};
    const vec3 pouch{-0.26f, 0.82f, 0.2f};
    return Hold(stance, 1)
        .Pose("Chest", {4, 12, 0})
        .Pose("Head", {18, -12, 0})
        .Move("HandR", Still(grip))
        .Rotate("HandR", {{0, {-24, -32, -16}}, {0.7f, {-24, -32, -16}}, {0.8f, {-34, -32, -16}}})
        .Move("HandL", {{0, magazine}, {0.3f, pouch}, {0.45f, pouch}, {0.75f, magazine}});
}

Clip Swing(const Stance& stance) {
    return Hold(stance, 0.5f)
        .Move("HandR", {{0, stance.right},
                        {0.22f, {0.55f, 1.6f, 0.05f}},
                        {0.42f, {0.16f, 1.25f, 0.62f}},
                        {0.62f, {0, 0.98f, 0.42f}}})
        .Rotate("HandR", {{0, stance.angles}, {0.22f, {-130, 25, 0}}, {0.42f, {-5, -10, 0}}, {0.62f, {35, -45, 0}}})
        .Rotate("Chest", {{0, {}}, {0.22f, {-5, 25, 0}}, {0.5f, {8, -28, 0}}})
        .Rotate("Head", {{0, {}}, {0.22f, {0, -20, 0}}, {0.5f, {0, 22, 0}}});
}

// The fist ends 0.72 ahead of the body, beyond the arm's reach of 0.58. It gets there only because
// the chest turns to -30 degrees and brings the right shoulder forward; the head turns against it.
Clip Punch(const Stance& stance) {
    return Hold(stance, 0.5f)
        .Move("HandR", {{0, stance.right}, {0.15f, {0.36f, 1.22f, 0.12f}}, {0.38f, {0.12f, 1.34f, 0.72f}}})
        .Rotate("Chest", {{0, {0, stance.twist, 0}}, {0.15f, {0, 28, 0}}, {0.38f, {4, -30, 0}}})
        .Rotate("Head", {{0, {0, -stance.twist, 0}}, {0.15f, {0, -28, 0}}, {0.38f, {0, 30, 0}}})
        .Move("HandL", Still({-0.24f, 1.25f, 0.26f}));
}

/// Lets go 1.15 seconds in, when a grenade's wind-up ends.
Clip Throw(const Stance& stance) {
    const vec3 cocked{0.5f, 1.6f, -0.32f};
    // The release is the key at 0.575: 0.575 * 2 seconds = 1.15. Changing the length or that key
    // shifts the moment of release.
    return Hold(stance, 2)
        .Move("HandR", {{0, stance.right},
                        {0.15f, {0.05f, 1.2f, 0.34f}},
                        {0.4f, cocked},
                        {0.5f, cocked},
                        {0.575f, {0.34f, 1.64f, 0.5f}},
                        {0.68f, {0.1f, 1, 0.45f}}})
        .Move(
            "HandL",
            {{0, stance.left}, {0.15f, {-0.08f, 1.22f, 0.34f}}, {0.45f, {-0.26f, 1.42f, 0.62f}}, {0.65f, stance.left}})
        .Rotate("Chest", {{0, {}}, {0.45f, {-8, 32, 0}}, {0.62f, {10, -24, 0}}})
        .Rotate("Head", {{0, {}}, {0.45f, {0, -30, 0}}, {0.62f, {0, 20, 0}}});
}

Clip Bandage(const Stance& stance) {
    return Hold(stance, 0.7f)
        .Pose("Head", {22, 0, 0})
        .Move("HandL", {{0, {-0.12f, 1.24f, 0.38f}}, {0.33f, {-0.2f, 1.08f, 0.46f}}, {0.66f, {-0.14f, 1.02f, 0.26f}}});
}

// The hands hang from the spine and go down with it as it bends by 55 degrees. Pitching HandR by
// -55 cancels the bend, so the item stays level.
Clip PutDown(const Stance& stance) {
    return Hold(stance, 0.9f)
        .Rotate("Spine", Sway({}, {55, 0, 0}))
        .Move("HandR", Sway(stance.right, {0.2f, 1.05f, 0.5f}))
        .Rotate("HandR", Sway({}, {-55, 0, 0}));
}

AnimationClipPtr Share(Clip clip) {
    return std::make_shared<const Clip>(std::move(clip));
}

// The playing rate follows the speed within limits: the run starts above 5.6 at 5.6 / 7 = 0.8,
// while a walk at 0.5 would give 0.12 and is raised to 0.5. The run's condition implies the
// walk's, so the run has to be listed first.
AnimationState Moving(std::string name, const Gait& gait, float fromSpeed, float naturalSpeed) {
    return {.name = std::move(name),
            .clip = Share(Stride(gait)),
            .when = [=](const Animator& a) { return a.Float(kSpeed) > fromSpeed; },
            .speed = [=](const Animator& a) { return glm::clamp(a.Float(kSpeed) / naturalSpeed, 0.5f, 1.4f); }};
}

AnimationLayer BodyLayer() {
    const auto airborne = [](const Animator& a) { return !a.Bool(kGrounded); };
    // False once the jump or the fall is under way. The jump therefore plays out once and gives
    // way to the fall, which cannot lead back into it. The names must match those of the states
    // below.
    const auto takingOff = [=](const Animator& a) {
        return airborne(a) && a.CurrentState() != "Jump" && a.CurrentState() != "Fall";
    };
    AnimationLayer layer{{
        {.name = "Death", .clip = Share(Die()), .when = [](const Animator& a) { return a.Bool(kDead); }},
        {.name = "Parachute", .clip = Share(Hang()), .when = [](const Animator& a) { return a.Bool(kParachuteParam); }},
        {.name = "Jump", .clip = Share(Jump()), .when = takingOff, .playsOut = true},
        {.name = "Fall", .clip = Share(Fall()), .when = airborne, .fade = 0.4f},
        Moving("Run", {0.5f, 56, 105, 0.09f, 14, {0.42f, 0.95f, -0.28f}, {0.27f, 1.2f, 0.4f}}, 5.6f, kRunSpeed),
        Moving("Walk", {0.62f, 40, 72, 0.06f, 2, {0.42f, 0.82f, -0.24f}, {0.36f, 0.92f, 0.34f}}, 0.3f, kWalkSpeed),
    }};
    // The order sets the values of "Idle_Anim": LookAround is 1 and Dance is 4. With 0 none of
    // them matches and the layer falls through to "Idle".
    const std::pair<const char*, Clip> variants[] = {
        {"LookAround", LookAround()}, {"Wave", Wave()}, {"Flex", Flex()}, {"Dance", Dance()}};
    int number = 0;
    for (const auto& [name, clip] : variants) {
        const auto chosen = [variant = ++number](const Animator& a) { return a.Int(kIdleVariant) == variant; };
        layer.states.push_back({.name = name, .clip = Share(clip), .when = chosen, .playsOut = true});
    }
    // Must stay last, as its condition is met at all times and would hide any state after it.
    layer.states.push_back({.name = "Idle", .clip = Share(Breathe()), .when = AnimationState::Always});
    return layer;
}

struct PoseRow {
    WeaponPose pose;
    Stance stance;
    // Makes the attack clip from the row's stance. It is a plain function pointer, so a lambda
    // given here cannot capture anything.
    Clip (*fire)(const Stance&);
    bool reloads;
};

// clang-format off
const PoseRow kPoses[] = {
    {WeaponPose::Rifle,    {38, {.32, 1.17, .3},  {.24, 1.2, .47},    {}},          [](const Stance& s) { return Recoil(s, .12f, 2); }, true},
    {WeaponPose::Pistol,   {-8, {.38, 1.3, .56},  {-.36, .98, .26},  {}},          [](const Stance& s) { return Recoil(s, .5f, 9); },  true},
    {WeaponPose::Melee,    {8,  {.42, 1.02, .3},  {-.36, .98, .28},  {-58, 8, 0}}, Swing,                                              false},
    {WeaponPose::Throw,    {0,  {.48, 1.14, .34}, {-.4, .85, .16},   {}},          Throw,                                              false},
    {WeaponPose::Launcher, {30, {.45, 1.22, .24}, {.28, 1.22, .38},  {}},          [](const Stance& s) { return Recoil(s, 2, 4); },    true},
    {WeaponPose::Heavy,    {36, {.36, .94, .16},  {.24, 1.1, .44},   {}},          [](const Stance& s) { return Recoil(s, .1f, 1); },  true},
    {WeaponPose::Heal,     {0,  {.16, 1.05, .38}, {-.16, 1.03, .36}, {}},          Bandage,                                            false},
    {WeaponPose::Place,    {0,  {.26, 1.02, .4},  {-.4, .85, .16},   {}},          PutDown,                                            false},
    {WeaponPose::Fists,    {14, {.38, 1.2, .3},   {-.2, 1.24, .42},  {-20, 0, 0}}, Punch,                                              false},
};
// clang-format on

AnimationLayer WeaponLayer() {
    AnimationLayer layer;
    const auto handsBusy = [](const Animator& a) { return a.Bool(kDead) || a.Bool(kParachuteParam); };
    // Comes first and has no clip, so that the body layer keeps the hands while dying or hanging
    // from a parachute; a weapon's stance would otherwise pull them off the lines.
    layer.states.push_back({.name = "HandsBusy", .when = handsBusy});
    for (const PoseRow& row : kPoses) {
        const std::string name(EnumName(row.pose));
        const Condition held = [pose = int(row.pose)](const Animator& a) { return a.Int(kPose) == pose; };
        // The outer lambda refers to `held` of this turn of the loop, but the condition it returns
        // copies both `held` and `flag`, because it lives on in the graph after the loop.
        const auto heldAnd = [&](AnimatorParam flag) -> Condition {
            return [=](const Animator& a) { return held(a) && a.Bool(flag); };
        };
        // A pose's states go from reload to fire to plain hold. The hold needs only the pose to
        // match, so ahead of the others it would hide them, and reloading wins when both flags are
        // set.
        if (row.reloads)
            layer.states.push_back(
                {.name = name + "Reload", .clip = Share(Reload(row.stance)), .when = heldAnd(kReloading)});
        // A tap is over in a frame or two; a short attack is still shown whole.
        const AnimationClipPtr fire = Share(row.fire(row.stance));
        // The launcher's and the throw's clips last 2 seconds and so do not play out: they end
        // when "Shoot_b" is cleared.
        layer.states.push_back({.name = name + "Fire",
                                .clip = fire,
                                .when = heldAnd(kShooting),
                                .fade = 0.06f,
                                .playsOut = fire->Length() < 1});
        layer.states.push_back({.name = name, .clip = Share(Hold(row.stance)), .when = held});
    }
    // Reached for WeaponPose::None and any other value without a row; having no clip, it leaves
    // the hands to the body layer.
    layer.states.push_back({.name = "Unarmed", .when = AnimationState::Always});
    return layer;
}

} // namespace

// Built at the first call and then shared. The conditions get the animator as an argument, so the
// graph holds nothing that belongs to a single character.
std::shared_ptr<const AnimationGraph> CharacterAnimations() {
    static RunLocal<std::shared_ptr<const AnimationGraph>> graph;
    if (!*graph)
        *graph = std::make_shared<const AnimationGraph>(AnimationGraph{{BodyLayer(), WeaponLayer()}});
    return *graph;
}

} // namespace qv::content
