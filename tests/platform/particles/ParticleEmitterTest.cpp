/*
 * Checks what emitters do without drawing them: how many particles are born and when they die, how
 * they move, which material is used and what bounds are reported. Most tests add emitters through
 * one helper, step the engine and read the particles back. Several also write to the live
 * particles or to the settings between steps, and expect the emitter to take that into account.
 * Tests that compare random particles reseed the shared generator first, so the order in which
 * emitters draw from it matters. A frame lasts 0.02 seconds, and the expected counts and positions
 * are worked out from that.
 */
#include "platform/particles/ParticleEmitter.h"

#include "platform/core/Random.h"
#include "support/EngineTest.h"
#include "support/PhysicsScene.h"

#include <functional>
#include <set>

namespace qv {
namespace {

using ParticleEmitterTest = EngineTest;

// The object belongs to the scene, so the reference is good until the object is destroyed.
ParticleEmitter& AddEmitter(ParticleSettings settings, vec3 position = {}) {
    return ObjectAt(position).Add<ParticleEmitter>(std::move(settings));
}

TEST_F(ParticleEmitterTest, EmitsByRateAndBurstsWithinItsCycle) {
    // A cycle lasts one second here. At a rate of 10.5 one cycle gives 10 whole particles, and
    // looping at 10.1 for 2.5 seconds gives 25. The looping bursts of 3 come at 0, 1 and 2 seconds
    // and those of 4 at 0.7 and 1.7, together 9 + 8 = 17.
    const struct {
        const char* what;
        ParticleSettings settings;
        int count;
    } cases[] = {
        {"rate, one cycle", {.rate = 10.5f}, 10},
        {"rate, looping", {.loop = true, .rate = 10.1f}, 25},
        {"bursts, one cycle", {.bursts = {{3}, {4, 4, 0.7f}}}, 7},
        {"bursts, looping", {.loop = true, .bursts = {{3}, {4, 4, 0.7f}}}, 17},
        {"limited", {.rate = 1000, .maxParticles = 20}, 20},
        {"never started", {.playOnEnable = false, .rate = 10}, 0},
    };
    // The settings are copied here so that the lifetime can be changed. With 100 seconds no
    // particle dies before the count, which is therefore the number born.
    for (auto [what, settings, count] : cases) {
        settings.lifetime = 100;
        const ParticleEmitter& emitter = AddEmitter(settings);
        Advance(2.5);
        EXPECT_EQ(emitter.ParticleCount(), count) << what;
    }
}

TEST_F(ParticleEmitterTest, PlaysUntilItsLastParticleHasDiedAndCanBePlayedAgain) {
    // The scale halves the lifetime of 4, so the particles live for 2 seconds.
    ParticleEmitter& emitter = AddEmitter({.loop = true, .bursts = {{2}}, .lifetime = 4, .lifetimeScale = 0.5f});
    Step();
    // The emitter loops, so without this a new burst would come with the next cycle and it would
    // not run out.
    emitter.Stop();
    // One particle is ended by hand. The other keeps the emitter playing until its 2 seconds are
    // over, between the two advances.
    emitter.Particles()[0].remaining = 0;
    Advance(1.9);
    EXPECT_EQ(emitter.ParticleCount(), 1);
    EXPECT_TRUE(emitter.IsPlaying());
    Advance(0.2);
    EXPECT_FALSE(emitter.IsPlaying());

    emitter.Play();
    Step();
    EXPECT_EQ(emitter.ParticleCount(), 2);
    // Switching the object off and on drops the old particles and starts the emitter anew. With
    // emission disabled nothing replaces them, so the count of 0 shows that they were dropped.
    emitter.emissionEnabled = false;
    emitter.Object().SetActive(false);
    emitter.Object().SetActive(true);
    Step();
    EXPECT_EQ(emitter.ParticleCount(), 0);
}

// A pooled effect is played again and again: its particles must not move to larger storage as they are born.
TEST_F(ParticleEmitterTest, ParticlesKeepTheirPlaceFromTheFirstFrameAndWhenPlayedAgain) {
    // Each case adds particles after the first frame. The trail starts with one and heads for 35
    // to 56 at once, 70 a second times a life of 0.5 to 0.8 seconds.
    const struct {
        const char* what;
        ParticleSettings settings;
    } cases[] = {
        {"trail", {.loop = true, .rate = 70, .lifetime = {0.5f, 0.8f}}},
        {"looping bursts", {.duration = 0.3f, .loop = true, .bursts = {{5, 8}}, .lifetime = 1}},
        {"rate and a burst", {.rate = 30, .bursts = {{10}}, .lifetime = {1, 2}, .lifetimeScale = 0.5f}},
    };
    for (const auto& [what, settings] : cases) {
        ParticleEmitter& emitter = AddEmitter(settings);
        Step();
        ASSERT_GT(emitter.ParticleCount(), 0) << what;
        // Kept only to compare addresses, which would differ if the particles had moved to other
        // storage.
        const Particle* const first = emitter.Particles().data();
        int most = 0;
        for (int round = 0; round < 2; ++round) {
            for (double passed = 0; passed < 2; passed += kFrameTime) {
                Step();
                most = std::max(most, emitter.ParticleCount());
                ASSERT_EQ(emitter.Particles().data(), first) << what << ", round " << round << ", at " << passed;
            }
            // Off and on again is how the effect is replayed, and the second round must use the
            // same storage as the first.
            emitter.Object().SetActive(false);
            emitter.Object().SetActive(true);
            Step();
        }
        // The cases begin with at most 10 particles, so more than 10 proves that the count grew
        // while the address stayed the same.
        EXPECT_GT(most, 10) << what;
    }
}

TEST_F(ParticleEmitterTest, EmittersSwitchedOffAndOnInAnyOrderEachAdvanceOnceAFrameWhileOn) {
    std::vector<ParticleEmitter*> emitters;
    for (int i = 0; i < 4; ++i)
        emitters.push_back(&AddEmitter({.loop = true, .rate = 10.1f, .lifetime = 100}));
    // Collects the counts in the order in which the emitters were made, whatever order they were
    // switched in.
    const auto counts = [&] {
        std::vector<int> found;
        for (const ParticleEmitter* emitter : emitters)
            found.push_back(emitter->ParticleCount());
        return found;
    };
    Advance(0.5);
    // 10.1 a second for half a second gives 5. An emitter advanced twice a frame would have 10,
    // one left out 0.
    EXPECT_EQ(counts(), (std::vector{5, 5, 5, 5}));

    // One is switched off through its object and the other through the component. Both must lose
    // their particles and stop advancing, while the two between them go on to 10.
    emitters[0]->Object().SetActive(false);
    emitters[3]->SetEnabled(false);
    Advance(0.5);
    EXPECT_EQ(counts(), (std::vector{0, 10, 10, 0}));

    // One goes off just as two others come back. Those two start from nothing and reach 5, while
    // the third emitter, on all the time, reaches 15.
    emitters[1]->SetEnabled(false);
    emitters[0]->Object().SetActive(true);
    emitters[3]->SetEnabled(true);
    Advance(0.5);
    EXPECT_EQ(counts(), (std::vector{5, 0, 15, 5}));
}

TEST_F(ParticleEmitterTest, EmittersThatRestAndPlayAgainAdvanceInTheOrderTheyWereEnabled) {
    // All draw from the shared generator, so the order decides which draws each particle gets.
    const ParticleSettings settings{
        .duration = 0.01f, .playOnEnable = false, .bursts = {{1}}, .lifetime = 0.1f, .speed = {0, 100}};
    ParticleEmitter& first = AddEmitter(settings);
    ParticleEmitter& second = AddEmitter(settings);
    // The second emitter plays and comes to rest first, so that the order of playing differs from
    // the order of enabling.
    second.Play();
    Advance(0.2);
    ASSERT_FALSE(second.IsPlaying());

    // With a known seed, the emitter that advances first gets the first draws. The second is told
    // to play first, yet the first emitter is expected to get them.
    Random::Shared() = Random(7);
    second.Play();
    first.Play();
    Step();
    // The same seed again gives the first draws to an emitter that is the only one to emit in this
    // frame. The other two do not loop, and their cycle of 0.01 seconds ended within their first
    // frame, but their particles are still alive to be compared.
    Random::Shared() = Random(7);
    ParticleEmitter& alone = AddEmitter(settings);
    alone.Play();
    Step();
    ASSERT_EQ(first.ParticleCount(), 1);
    EXPECT_EQ(first.Particles()[0].velocity, alone.Particles()[0].velocity);
    EXPECT_NE(second.Particles()[0].velocity, alone.Particles()[0].velocity);
}

TEST_F(ParticleEmitterTest, TheMaterialFollowsTheSettingsThatChooseIt) {
    ParticleEmitter& emitter = AddEmitter({.loop = true});
    MeshData cube;
    cube.AddBox({}, vec3(1), {});
    const MeshPtr mesh = Mesh::Create(cube);
    // Applies a change to the settings and steps once, since the emitter picks its material while
    // it advances. The changes add up from call to call.
    const auto after = [&](const std::function<void(ParticleSettings&)>& change) {
        change(emitter.settings);
        Step();
        return emitter.GetMaterial();
    };
    const MaterialPtr covering = emitter.GetMaterial();
    const MaterialPtr glowing = after([](ParticleSettings& settings) { settings.additive = true; });
    const MaterialPtr glowingMesh = after([&](ParticleSettings& settings) { settings.mesh = mesh; });
    const MaterialPtr brightMesh = after([](ParticleSettings& settings) { settings.unlit = true; });
    // Two settings are reset at once, which leaves a lit, covering mesh. Taking the mesh away
    // afterwards brings back the settings of the start.
    const MaterialPtr solidMesh = after([](ParticleSettings& settings) { settings.unlit = settings.additive = false; });
    // The set drops equal pointers, so five entries mean that no two of these settings share a
    // material.
    EXPECT_EQ((std::set{covering, glowing, glowingMesh, brightMesh, solidMesh}).size(), 5U);
    // The very same material has to come back, not just an equal one.
    EXPECT_EQ(after([](ParticleSettings& settings) { settings.mesh = nullptr; }), covering);

    emitter.SetMaterial(glowing);
    Step();
    EXPECT_EQ(emitter.GetMaterial(), covering) << "the settings choose it, not whoever set it last";
}

TEST_F(ParticleEmitterTest, EmittersShareAMaterialThatOnlyAChangeOfOneMakesItsOwn) {
    ParticleEmitter& first = AddEmitter({.loop = true});
    ParticleEmitter& second = AddEmitter({.loop = true});
    Step();
    const MaterialPtr shared = first.GetMaterial();
    ASSERT_EQ(second.GetMaterial(), shared);
    const float alpha = shared->GetFloat("_Alpha");

    // Asking for its own material gives the emitter a copy to change, so the second emitter, which
    // still uses the shared one, is not affected.
    first.OwnMaterial().SetFloat("_Alpha", alpha + 0.25f);
    EXPECT_NE(first.GetMaterial(), shared);
    EXPECT_EQ(shared->GetFloat("_Alpha"), alpha) << "the others' material is left as it was";
    // Given the shared one again, it must copy it again before a change.
    first.SetMaterial(shared);
    first.OwnMaterial().SetFloat("_Alpha", alpha + 0.5f);
    EXPECT_EQ(shared->GetFloat("_Alpha"), alpha);

    // The emitter with the changed copy goes away. One made later must get the shared material,
    // not that copy.
    first.Object().Destroy();
    Step();
    const ParticleEmitter& later = AddEmitter({.loop = true});
    Step();
    EXPECT_EQ(later.GetMaterial(), shared);
    EXPECT_EQ(second.GetMaterial(), shared);
}

TEST_F(ParticleEmitterTest, AnEmitterMadeAfterAnotherHasEndedStartsWithNoParticles) {
    const ParticleSettings settings{.bursts = {{20}}, .radius = 0.5f, .lifetime = 100};
    // The two emitters are 100 units apart, so a particle left over from the first would be easy
    // to tell by its position.
    ParticleEmitter& ended = AddEmitter(settings, {50, 0, 0});
    Step();
    ASSERT_EQ(ended.ParticleCount(), 20);
    ended.Object().Destroy();
    Step();

    ParticleSettings waiting = settings;
    waiting.playOnEnable = false;
    ParticleEmitter& emitter = AddEmitter(waiting, {-50, 0, 0});
    Step();
    EXPECT_EQ(emitter.ParticleCount(), 0);
    EXPECT_TRUE(emitter.Particles().empty());
    // With no particles the bounds shrink to the object's position. A leftover near x 50 would
    // push the maximum far from -50.
    EXPECT_EQ(emitter.WorldBounds().max, vec3(-50, 0, 0));

    emitter.Play();
    Step();
    ASSERT_EQ(emitter.ParticleCount(), 20);
    for (const Particle& particle : emitter.Particles())
        EXPECT_LT(glm::distance(particle.position, vec3(-50, 0, 0)), 1.0f);
}

TEST_F(ParticleEmitterTest, ParticlesFlyByTheirOwnSpeedPlusTheDrift) {
    // The object stands at x 10 and is turned by 90 degrees, so its forward is world +x. A second
    // at speed 2 gives 10 + 2 = 12 in world space, and the drift of 3 adds to z when it is in
    // world axes or to x when it turns with the object. In local space world +z is -x, hence (-3,
    // 0, 2).
    const struct {
        bool worldSpace, driftInWorld;
        vec3 position;
    } cases[] = {
        {true, true, {12, 0, 3}}, {true, false, {15, 0, 0}}, {false, true, {-3, 0, 2}}, {false, false, {0, 0, 5}}};
    for (const auto& [worldSpace, driftInWorld, position] : cases) {
        ParticleEmitter& emitter = AddEmitter(
            {.lifetime = 9, .speed = 2, .drift = vec3(0, 0, 3), .driftInWorld = driftInWorld, .worldSpace = worldSpace},
            {10, 0, 0});
        emitter.Object().SetEuler({0, 90, 0});
        emitter.Emit(1);
        // This step brings the particle into play without moving it, so that Advance covers
        // exactly one second of flight. One frame more would be off by more than the tolerance.
        Step();
        Advance(1);
        EXPECT_THAT(emitter.Particles()[0].position, IsAt(position, 0.01f)) << worldSpace << driftInWorld;
    }
}

TEST_F(ParticleEmitterTest, ParticlesFlyTheSameWhetherReadEveryFrameOrNot) {
    // One is read every frame, the other only at the end: the drift changes, gravity and drag set in on the way, and
    // a quarter of them die in between.
    const ParticleSettings settings{
        .lifetime = {0.3f, 3}, .speed = {1, 4}, .spin = {-90, 90}, .drift = vec3(0, 0, 1), .driftInWorld = true};
    ParticleEmitter* emitters[2];
    for (ParticleEmitter*& emitter : emitters) {
        // Reseeding before each one gives both emitters the same 40 particles.
        Random::Shared() = Random(7);
        emitter = &AddEmitter(settings, {3, 1, 0});
        emitter->Emit(40);
    }
    Step();
    // A copy is needed because the span shows the live particles, which go on changing.
    const std::vector<Particle> born(emitters[0]->Particles().begin(), emitters[0]->Particles().end());
    // Reads the particles of the first emitter alone after each frame. The second is left unread
    // until the comparison at the end.
    const auto step = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            (void)emitters[0]->Particles();
        }
    };
    // 25 frames with the drift, 24 without it and 1 with gravity and drag make up one second.
    step(25);
    for (ParticleEmitter* emitter : emitters)
        emitter->settings.drift = vec3(0);
    step(24);
    for (ParticleEmitter* emitter : emitters) {
        emitter->settings.gravity = 10;
        emitter->settings.drag = 2;
    }
    step(1);

    // The whole second worked out in one go: 0.98 seconds at constant velocity, with 0.5 seconds
    // of drift along z. In the last frame the drag scales the velocity by exp(-2 * 0.02), gravity
    // takes off 10 * 0.02 = 0.2, and the new velocity then moves the particle for 0.02 seconds.
    std::vector<Particle> expected;
    for (Particle particle : born) {
        particle.remaining -= 1;
        if (particle.remaining <= 0)
            continue;
        particle.position += particle.velocity * 0.98f + vec3(0, 0, 0.5f);
        particle.velocity = particle.velocity * std::exp(-0.04f) - kUp * 0.2f;
        particle.position += particle.velocity * 0.02f;
        particle.rotation.z += particle.spin;
        expected.push_back(particle);
    }
    // Both limits keep the test meaningful: some particles must survive to be compared, and some
    // must have died on the way.
    ASSERT_GT(expected.size(), 5U);
    ASSERT_LT(expected.size(), born.size());
    for (const ParticleEmitter* emitter : emitters) {
        ASSERT_EQ(emitter->ParticleCount(), int(expected.size()));
        // Comparing by index also demands that the survivors stay in the order of their birth.
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const Particle& particle = emitter->Particles()[i];
            EXPECT_THAT(particle.position, IsAt(expected[i].position)) << i;
            EXPECT_THAT(particle.velocity, IsAt(expected[i].velocity)) << i;
            EXPECT_NEAR(particle.rotation.z, expected[i].rotation.z, 0.01f) << i;
            EXPECT_NEAR(particle.remaining, expected[i].remaining, 0.001f) << i;
        }
    }
}

TEST_F(ParticleEmitterTest, AFastEmitterLeavesAnEvenTrail) {
    // 201 a second is 4.02 a frame, so four are born in each frame, with a little to spare against
    // rounding.
    ParticleEmitter& emitter = AddEmitter({.loop = true, .rate = 201});
    for (const float x : {0.0f, 4.0f, 8.0f}) {
        emitter.Object().SetPosition({x, 0, 0});
        Step();
    }
    // The object moves 4 units a frame, and the four born in that time must be spread along the
    // way: 1 to 4 in the second frame and 5 to 8 in the third.
    float x = 0;
    for (const Particle& particle : emitter.Particles().last(8))
        EXPECT_NEAR(particle.position.x, ++x, 0.001f);
}

TEST_F(ParticleEmitterTest, AFlashShorterThanAFrameIsStillDrawnOnce) {
    ParticleEmitter& emitter = AddEmitter({.lifetime = 0.001f});
    emitter.Emit(1);
    // The frame in which a particle appears does not age it, so even a life of 0.001 seconds lasts
    // until the next one.
    Step();
    EXPECT_EQ(emitter.ParticleCount(), 1);
    Step();
    EXPECT_EQ(emitter.ParticleCount(), 0);
}

TEST_F(ParticleEmitterTest, BoundsFollowTheParticlesTheSettingsAndTheObject) {
    ParticleEmitter& emitter = AddEmitter({.lifetime = 100, .size = 0.2f, .worldSpace = false});
    emitter.Emit(1);
    Step();
    // Asks for the bounds anew each time. Most changes below have no step before the question, so
    // bounds kept from an earlier one would be wrong.
    const auto expectAlongX = [&](float min, float max, const char* after) {
        const Bounds bounds = emitter.WorldBounds();
        EXPECT_NEAR(bounds.min.x, min, 0.001f) << after;
        EXPECT_NEAR(bounds.max.x, max, 0.001f) << after;
    };
    expectAlongX(-0.2f, 0.2f, "born");
    // The particle is moved through the span, without any call that tells the emitter about it.
    // The bounds reach the full size of 0.2 to each side of it.
    emitter.Particles()[0].position.x = 5;
    expectAlongX(4.8f, 5.2f, "moved in place");
    // Growth to three times the size widens the margin to 0.6 around x 5.
    emitter.settings.growth = 3;
    expectAlongX(4.4f, 5.6f, "growth");
    // The new particle is born at the origin, so the lower end becomes -0.6 while the first one
    // still sets the upper end.
    emitter.Emit(1);
    expectAlongX(-0.6f, 5.6f, "emitted");
    Step();
    expectAlongX(-0.6f, 5.6f, "advanced");
    emitter.Particles()[1].velocity.x = 2;
    expectAlongX(-0.6f, 5.6f, "no streak");
    // A velocity of 2 with a streak of 1 second reaches back to 0 - 2 = -2, past the margin of
    // -0.6.
    emitter.settings.streak = 1;
    expectAlongX(-2, 5.6f, "streak");
    // The particles are in local space, so the bounds move by the same 10 units as the object.
    emitter.Object().SetPosition({10, 0, 0});
    expectAlongX(8, 15.6f, "object moved");
}

} // namespace
} // namespace qv
