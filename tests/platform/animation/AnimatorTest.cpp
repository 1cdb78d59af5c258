/*
 * Checks clips on their own by sampling curves and turns, then the Animator on a small model with
 * a leg and an arm. A test builds a graph of layers, each an ordered list of states, sets
 * parameters or weights, moves time on and reads the joints' local transforms. Most clips hold one
 * joint at a fixed offset, so a position shows directly how much each state or layer contributed.
 */
#include "platform/animation/Animator.h"

#include "support/EngineTest.h"
#include "support/PhysicsScene.h"

namespace qv {
namespace {

// A one second clip with a single key, so the joint has the same offset at every phase and blends
// can be worked out by hand.
AnimationClipPtr HeldAt(const std::string& joint, float x, AnimationClip::Ending ending = AnimationClip::Loop) {
    auto clip = std::make_shared<AnimationClip>(1, ending);
    clip->Move(joint, {{0, {x, 0, 0}}});
    return clip;
}

class AnimatorTest : public EngineTest {
protected:
    void Use(std::vector<AnimationLayer> layers) {
        animator.SetGraph(std::make_shared<AnimationGraph>(AnimationGraph{std::move(layers)}));
    }

    SceneObject& model = SceneObject::Create("Model");
    SceneObject& leg = model.AddChild("Leg");
    // The arm's own offset of 2 in y is not part of the clips. It stays in every expected position
    // because clip offsets are added to it.
    SceneObject& arm = model.AddChild("Spine").AddChild("Arm", {0, 2, 0});
    Animator& animator = model.Add<Animator>();
};

TEST(AnimationClipTest, CurvesPassThroughTheirKeysWithoutOvershooting) {
    using enum AnimationClip::Ending;
    // Hold keeps the first and last keys outside their range: phase 0 gives 1 and phase 1 gives 3.
    // Loop runs from the last key round to the first, so between -1 at 0.75 and 1 at 0.25 it
    // passes 0 at the seam. Two equal keys must give a flat stretch, here 5.
    const struct {
        AnimationClip::Ending ending;
        AnimationClip::Curve keys;
        float phase, expected;
    } cases[] = {
        {Hold, {{0.2f, vec3(1)}, {0.6f, vec3(3)}}, 0, 1},
        {Hold, {{0.2f, vec3(1)}, {0.6f, vec3(3)}}, 0.4f, 2},
        {Hold, {{0.2f, vec3(1)}, {0.6f, vec3(3)}}, 1, 3},
        {Hold, {{0, vec3(0)}, {0.1f, vec3(5)}, {1, vec3(5)}}, 0.3f, 5},
        {Loop, {{0.25f, vec3(1)}, {0.75f, vec3(-1)}}, 0.75f, -1},
        {Loop, {{0.25f, vec3(1)}, {0.75f, vec3(-1)}}, 0, 0},
        {Loop, {{0.25f, vec3(1)}, {0.75f, vec3(-1)}}, 0.9999f, 0},
        {Loop, {{0, vec3(0)}, {1, vec3(360)}}, 0.1f, 36},
    };
    for (const auto& [ending, keys, phase, expected] : cases) {
        // The clip lasts 2 seconds, yet the loop closes at phase 1: keys and samples are fractions
        // of the clip, not seconds.
        AnimationClip clip(2, ending);
        clip.Move("Joint", keys);
        EXPECT_NEAR(clip.Sample(clip.Tracks()[0], phase).offset.x, expected, 0.01f) << phase;
    }
}

TEST(AnimationClipTest, AHeldTurnIsTheTurnOfItsOneKeyUntilItGetsMore) {
    AnimationClip clip(1, AnimationClip::Loop);
    clip.Pose("Joint", {30, 40, 0});
    // A single key involves no blending, so the turn must come back exactly. The keyed curve below
    // is compared with a tolerance.
    EXPECT_EQ(clip.Sample(clip.Tracks()[0], 0.5f).rotation, FromEuler({30, 40, 0}));
    clip.Rotate("Joint", {{0, {0, 0, 0}}, {0.5f, {0, 90, 0}}});
    EXPECT_LT(glm::distance(ToEuler(clip.Sample(clip.Tracks()[0], 0.5f).rotation), vec3(0, 90, 0)), 0.01f);
    clip.Pose("Joint", {0, 0, 10});
    EXPECT_EQ(clip.Sample(clip.Tracks()[0], 0.5f).rotation, FromEuler({0, 0, 10}));
}

TEST_F(AnimatorTest, CrossFadesToTheFirstStateWhoseConditionHolds) {
    const auto fasterThan = [](float speed) { return [speed](const Animator& a) { return a.Float("Speed") > speed; }; };
    // The order is the priority. At speed 5 both run and walk hold, and run wins because it comes
    // first. The idle clip names a joint the model lacks, which leaves the leg alone and logs
    // nothing.
    Use({{{{.name = "run", .clip = HeldAt("Leg", 10), .when = fasterThan(4), .fade = 1},
           {.name = "walk", .clip = HeldAt("Leg", 4), .when = fasterThan(0), .fade = 1},
           {.name = "idle", .clip = HeldAt("Missing", 1), .when = AnimationState::Always}}}});
    Step();
    EXPECT_EQ(animator.CurrentState(), "idle");

    animator.SetFloat("Speed", 2);
    animator.Advance(0.5f);
    EXPECT_NEAR(leg.LocalPosition().x, 2, 0.001f);
    animator.SetFloat("Speed", 5);
    animator.Advance(0.25f);
    // The new fade starts from the pose shown when it was interrupted, x = 2, not from walk's full
    // 4. A quarter of the way to 10 gives 4.
    EXPECT_NEAR(leg.LocalPosition().x, 0.75f * 2 + 0.25f * 10, 0.001f);
    Advance(1);
    EXPECT_EQ(animator.CurrentState(), "run");
    EXPECT_NEAR(leg.LocalPosition().x, 10, 0.001f);
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(AnimatorTest, LayersReplaceOrAddToTheJointsTheyNameByTheirWeight) {
    auto base = std::make_shared<AnimationClip>(*HeldAt("Leg", 1));
    base->Move("Arm", {{0, {2, 0, 0}}});
    Use({{{{"base", base, AnimationState::Always}}},
         {{{"pose", HeldAt("Arm", 6), AnimationState::Always}}},
         {.states = {{"recoil", HeldAt("Arm", 0.5f), AnimationState::Always}}, .additive = true}});
    // The middle layer blends the arm from 2 towards 6 and the additive one puts 0.5 on top: at
    // weight 0.5 that is 4 + 0.5. The leg is named only by the base and stays at 1.
    for (const auto& [weight, x] : {std::pair(1.0f, 6.5f), {0.5f, 4.5f}, {0.0f, 2.5f}}) {
        animator.SetLayerWeight(1, weight);
        Step();
        EXPECT_THAT(arm.LocalPosition(), IsAt({x, 2, 0}));
        EXPECT_THAT(leg.LocalPosition(), IsAt({1, 0, 0}));
    }
}

TEST_F(AnimatorTest, WhileAnUpperLayerFadesOutOfAJointTheLayerBeneathShowsThrough) {
    auto base = std::make_shared<AnimationClip>(*HeldAt("Leg", 1));
    base->Move("Arm", {{0, {2, 0, 0}}});
    Use({{{{"base", base, AnimationState::Always}}},
         {{{.name = "legOnly",
            .clip = HeldAt("Leg", 3),
            .when = [](const Animator& a) { return a.Bool("Lower"); },
            .fade = 1},
           {"pose", HeldAt("Arm", 6), AnimationState::Always}}}});
    Step();
    EXPECT_THAT(arm.LocalPosition(), IsAt({6, 2, 0}));
    animator.SetBool("Lower", true);
    animator.Advance(0.25f);
    // The fading pose still holds three quarters of the arm and the base shows through with the
    // rest: 0.5 + 4.5 = 5. The leg goes the other way, from 1 towards 3, and is at 1.5.
    EXPECT_THAT(arm.LocalPosition(), IsAt({0.25f * 2 + 0.75f * 6, 2, 0}));
    EXPECT_THAT(leg.LocalPosition(), IsAt({0.75f * 1 + 0.25f * 3, 0, 0}));
    animator.Advance(1);
    EXPECT_THAT(arm.LocalPosition(), IsAt({2, 2, 0}));
    EXPECT_THAT(leg.LocalPosition(), IsAt({3, 0, 0}));
}

TEST_F(AnimatorTest, ConditionsAreAskedAgainOnceAnythingTheyReadChanges) {
    // Counts only how often the condition of "b" is evaluated.
    int asked = 0;
    Use({{{{"a", {}, [](const Animator& a) { return a.Float("A") > 0; }},
           {"b", {}, [&asked](const Animator& a) { return ++asked, a.Float("B") > 0; }},
           {"idle", {}, AnimationState::Always}}},
         {{{"follow", {}, [](const Animator& a) { return a.CurrentState(0) == "a"; }},
           {"weighted", {}, [](const Animator& a) { return a.LayerWeight(0) < 1; }},
           {"late", {}, [](const Animator& a) { return a.Bool("Late"); }},
           {"rest", {}, AnimationState::Always}}}});
    // The rows build on each other, since values stay set. The upper layer follows the lower one
    // within the same Advance. "Late" is set as a number and read as a bool, nonzero being true.
    const struct {
        const char* parameter;
        float value;
        const char* lower;
        const char* upper;
    } steps[] = {
        {"A", 1, "a", "follow"},       {"A", 0, "idle", "rest"},    {"Weight", 0.5f, "idle", "weighted"},
        {"Weight", 1, "idle", "rest"}, {"Late", 1, "idle", "late"}, {"B", 1, "b", "late"},
        {"Late", 0, "b", "rest"},
    };
    for (const auto& [parameter, value, lower, upper] : steps) {
        if (parameter == std::string_view("Weight"))
            animator.SetLayerWeight(0, value);
        else
            animator.SetFloat(parameter, value);
        animator.Advance(0.1f);
        EXPECT_EQ(animator.CurrentState(0), lower) << parameter << " " << value;
        EXPECT_EQ(animator.CurrentState(1), upper) << parameter << " " << value;
    }

    // A is already 0 and no condition reads "Unread", so neither write is a change that matters
    // and nothing may be asked again.
    const int before = asked;
    animator.SetFloat("A", 0);
    animator.SetFloat("Unread", 1);
    for (int frame = 0; frame < 3; ++frame)
        animator.Advance(0.1f);
    EXPECT_EQ(asked, before);
    animator.SetFloat("B", 0);
    animator.Advance(0.1f);
    EXPECT_EQ(animator.CurrentState(0), "idle");
}

TEST_F(AnimatorTest, TurnsMadeAfterTheAnimationDoNotAddUp) {
    auto aim = std::make_shared<AnimationClip>();
    aim->Pose("Arm", {0, 20, 0});
    arm.SetLocalEuler({0, 10, 0});
    Use({{{{"aim", aim, AnimationState::Always}}}});
    for (const auto& [weight, yaw] : {std::pair(1.0f, 30.0f), {1.0f, 30.0f}, {0.0f, 10.0f}}) {
        animator.SetLayerWeight(0, weight);
        Step();
        EXPECT_NEAR(arm.LocalEuler().y, yaw, 0.01f);
        // Turns the arm after the animation has been applied. The next step must start again from
        // the arm's own 10 degrees and give 10 + 20 = 30; building on the current turn would give
        // 75 + 20 = 95.
        arm.SetLocalRotation(arm.LocalRotation() * AroundAxis(45, kUp));
    }
}

TEST_F(AnimatorTest, ATriggerIsUsedUpAndItsStatePlaysOutUnlessAnEarlierOneCutsIn) {
    Use({{{{.name = "dead", .when = [](const Animator& a) { return a.Bool("Death"); }},
           {.name = "wave", .clip = HeldAt("Arm", 1, AnimationClip::Hold), .trigger = "Wave", .playsOut = true},
           {.name = "idle", .when = AnimationState::Always}}}});
    animator.SetTrigger("Wave");
    // The clip lasts 1 second. At 0.9 the state still holds although its trigger is used up, and
    // at 1.1 it has played out. A trigger that stayed set would start it again.
    Advance(0.9);
    EXPECT_EQ(animator.CurrentState(), "wave");
    Advance(0.2);
    EXPECT_EQ(animator.CurrentState(), "idle");

    animator.SetTrigger("Wave");
    Step();
    // "dead" stands before "wave" in the list, so it may cut in before the clip has ended.
    animator.SetBool("Death", true);
    Step();
    EXPECT_EQ(animator.CurrentState(), "dead");
}

TEST_F(AnimatorTest, EventsComeOncePerPassAtThePlaybackSpeed) {
    auto walk = std::make_shared<AnimationClip>(1);
    walk->Event(0, "L").Event(0.5f, "R");
    Use({{{{.name = "walk", .clip = walk, .speed = [](const Animator&) { return 2.0f; }}}}});
    std::string heard;
    animator.onEvent.Add([&](const std::string& name) { heard += name; });
    Advance(1);
    // An unknown state name is answered with false.
    EXPECT_FALSE(animator.Play("fly"));
    EXPECT_TRUE(animator.Play("walk"));
    Advance(1.1);
    EXPECT_EQ(heard, "LRLRL");
}

} // namespace
} // namespace qv
