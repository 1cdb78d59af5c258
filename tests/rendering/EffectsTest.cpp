/*
 * Steps a small scene through simulated time and checks when sound, particle and motion effects
 * start, stop or change their objects. The sound looper has its own fixture, which counts starts
 * by stopping the source after each look at it. The other tests put an effect on a fresh object,
 * advance the clock and read the result. Many expected values depend on the exact times passed to
 * Advance, so changing one usually means working out the others again.
 */
#include "platform/graphics/Renderer.h"
#include "rendering/effects/MotionEffects.h"
#include "rendering/effects/ParticleEffects.h"
#include "rendering/effects/SoundEffects.h"
#include "support/EngineTest.h"
#include "support/PhysicsScene.h"

namespace qv::Utils {
namespace {

// Carries a length but no sound data; the tests need to know just how long a clip plays.
SoundClipPtr ClipOf(float seconds) {
    return std::make_shared<SoundClip>("Silence", seconds, nullptr);
}

class SoundLooperTest : public EngineTest {
protected:
    SoundLooperTest() {
        // Lives until the constructor ends, so the looper is added and its fields are set within
        // this scope.
        const BuildScope wiring;
        looper = object.Add<SoundLooper>();
        looper->m_loop = false;
        looper->m_randomClips = {ClipOf(1), ClipOf(1)};
    }

    void SetUp() override { Advance(10); }

    /// Whether a sound was started since the last call.
    bool Played() {
        const bool played = source.IsPlaying();
        // Stopping the source makes the next call report a new start and not the rest of this
        // sound.
        source.Stop();
        return played;
    }

    // Includes a sound that is already playing on entry. It looks once a frame, so several starts
    // within one frame would count as one.
    int CountPlays(double seconds) {
        int plays = Played();
        for (double time = 0; time < seconds; time += kFrameTime) {
            Step();
            plays += Played();
        }
        return plays;
    }

    SceneObject& object = SceneObject::Create("Sounds");
    SoundSource& source = object.Add<SoundSource>();
    Handle<SoundLooper> looper;
};

TEST_F(SoundLooperTest, PlayOnceHeedsBothOfItsGuards) {
    looper->PlayOnce(true, 0);
    EXPECT_TRUE(Played());
    // Refused although the interval is 0, because a sound was already started in this frame.
    looper->PlayOnce(true, 0);
    EXPECT_FALSE(Played()) << "in the same frame";
    Advance(3.9);
    // 3.9 seconds after the last start is less than the 4 asked for; the 0.2 added next make it
    // 4.1, and the sound plays.
    looper->PlayOnce(false, 4);
    EXPECT_FALSE(Played());
    Advance(0.2);
    looper->PlayOnce(false, 4);

    // The clip lasts one second. The first round restarts it at 0.6, so it still plays at 1.2; the
    // second leaves it running, so it ends at 1.6 and is silent at 1.8.
    for (const bool restart : {true, false}) {
        Advance(0.6);
        ASSERT_TRUE(source.IsPlaying());
        looper->PlayOnce(restart, 0);
    }
    Advance(0.6);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundLooperTest, TheClipLoopFollowsThePitchAndLetsItsLastClipFinish) {
    source.pitch = 2;
    looper->StartLoop();
    looper->StartLoop();
    // At pitch 2 the clip lasts half a second, so starts fall at 0, 0.5, 1, 1.5 and 2. The second
    // StartLoop adds no loop of its own.
    EXPECT_EQ(CountPlays(2.25), 5);

    ASSERT_TRUE(StepUntil([&] { return source.IsPlaying(); }, 1));
    looper->StopLoop();
    EXPECT_TRUE(Played());
    EXPECT_EQ(CountPlays(2), 0);
}

TEST_F(SoundLooperTest, StopEndsTheLoopsAndCutsTheSoundOnlyWhenForced) {
    source.repeat = true;
    looper->StartLoop();
    looper->Stop();
    // Ends the repetition on the source too, or the sound would go on forever; the current pass is
    // still allowed to finish.
    EXPECT_FALSE(source.repeat);
    EXPECT_TRUE(Played());
    looper->StartLoop();
    EXPECT_EQ(CountPlays(3), 0) << "only StopLoop lets the loop start again";

    looper->m_forceStop = true;
    looper->PlayOnce(true, 0);
    looper->Stop();
    EXPECT_FALSE(Played());
}

TEST_F(SoundLooperTest, WithoutClipsOnlyTheTimedLoopPlaysAndItPlaysTheSourcesOwn) {
    looper->m_randomClips.clear();
    source.clip = ClipOf(1);
    looper->PlayOnce(true, 0);
    looper->StartLoop();
    EXPECT_FALSE(Played());

    looper->m_loop = true;
    looper->m_loopTime = 2;
    // Switching the looper off and on begins the wait of two seconds anew, so one second after
    // each time nothing has played yet.
    for (int i = 0; i < 2; ++i) {
        looper->SetEnabled(false);
        looper->SetEnabled(true);
        EXPECT_EQ(CountPlays(1), 0);
    }
    // One second has already passed, so the starts come one and three seconds into this span. A
    // loop left over from the earlier switching would add to them.
    EXPECT_EQ(CountPlays(4), 2);
}

using EffectsTest = EngineTest;

TEST_F(EffectsTest, AHitSoundsOnlyOnItsLayers) {
    SceneObject& ground = AddGround().Object();
    for (const int layer : {0, 5}) {
        ground.SetLayer(layer);
        // The layer also serves as the x position, so that the second crate does not land on the
        // first. What counts for the mask is the layer of the ground that is hit, not the crate's.
        SceneObject& crate = ObjectAt({layer, 0.6f, 0});
        crate.Add<BoxCollider>();
        crate.Add<RigidBody>();
        auto& hitSound = crate.Add<Sound::PhysHitSound>();
        hitSound.m_player = crate.Add<SoundSource>();
        hitSound.m_sound = ClipOf(5);
        hitSound.m_collisionMask = LayerBit(5);
        Advance(1);
        EXPECT_EQ(hitSound.m_player->IsPlaying(), layer == 5);
    }
}

TEST_F(EffectsTest, AlignToDirTurnsTheFirst64ParticlesAlongTheirVelocityOrTheDrift) {
    auto& emitter = ObjectAt({}).Add<ParticleEmitter>();
    auto& align = emitter.Object().Add<Particles::AlignToDir>();
    align.m_particlesSystem = emitter;
    align.m_addYrotation = 10;
    emitter.Emit(100);
    for (Particle& particle : emitter.Particles())
        particle.velocity = kRight;
    // Too slow to have a direction of its own, so it keeps yaw 0 while there is no drift. The
    // others head along x, which is 90 degrees plus the added 10; particle 64 is past the limit.
    emitter.Particles()[0].velocity = kRight * 0.05f;
    Step();
    for (const auto& [index, yaw] : {std::pair(0, 0.0f), {1, 100.0f}, {63, 100.0f}, {64, 0.0f}})
        EXPECT_NEAR(emitter.Particles()[index].rotation.y, yaw, 0.01f) << index;

    emitter.settings.drift = -kRight;
    Step();
    // The slow particle now follows the drift: the opposite direction is 270 degrees, plus 10.
    EXPECT_NEAR(emitter.Particles()[0].rotation.y, 280, 0.01f);
}

TEST_F(EffectsTest, DyingParticlesPlayOneSoundAFrameOnTheSourcesInTurn) {
    auto& emitter = ObjectAt({}).Add<ParticleEmitter>(ParticleSettings{.lifetime = 0.1f});
    SoundSource* sources[] = {&emitter.Object().Add<SoundSource>(ClipOf(9)),
                              &emitter.Object().Add<SoundSource>(ClipOf(9))};
    emitter.Object().Add<Particles::PlaySoundOnParticleDeath>().m_particles = emitter;
    // An object without sources must pass over the deaths quietly, which the empty error log at
    // the end confirms.
    ObjectAt({}, "Without sources").Add<Particles::PlaySoundOnParticleDeath>().m_particles = emitter;
    for (const int turn : {0, 1, 0}) {
        // The ten particles die together. If each played a sound in turn, both sources would be
        // running, not just the one whose turn it is.
        emitter.Emit(10);
        Advance(0.3);
        EXPECT_TRUE(sources[turn]->IsPlaying());
        EXPECT_FALSE(sources[1 - turn]->IsPlaying());
        sources[turn]->Stop();
    }
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(EffectsTest, ASnapshotFreezesItsEffectAndThenDestroysIt) {
    const Handle<ParticleEmitter> emitter =
        ObjectAt({}).Add<ParticleEmitter>(ParticleSettings{.loop = false, .rate = 50, .bursts = {{1}}, .drift = kUp});
    auto& snapshot = ObjectAt({}).Add<Particles::Snapshot>();
    snapshot.m_particles = emitter;
    snapshot.m_lifeTime = 3;
    Advance(2.9);
    // A running emitter would have added 50 particles a second and let this one drift upwards. A
    // single particle at its starting point shows that the effect is frozen.
    ASSERT_EQ(emitter->ParticleCount(), 1);
    EXPECT_THAT(emitter->Particles()[0].position, IsAt({}));
    Advance(0.2);
    // The handle turns false once its object is destroyed, here after the lifetime of 3 seconds.
    EXPECT_FALSE(emitter);
}

TEST_F(EffectsTest, ConstRotationRestsOffScreenAndLosesNothingByIt) {
    SceneObject& fan = ObjectAt({});
    fan.SetLocalEuler({0, 20, 0});
    // A renderer that is never drawn makes the fan count as off screen.
    auto& unseen = fan.Add<MeshRenderer>();
    fan.Add<ConstRotation>(0, 30, 0);
    Advance(1);
    EXPECT_NEAR(fan.LocalEuler().y, 20, 0.01f);
    unseen.Destroy();
    Advance(1);
    // Both seconds are made up for once the renderer is gone: 20 + 2 * 30 = 80. The tolerance
    // allows for a frame or so of turning.
    EXPECT_NEAR(fan.LocalEuler().y, 80, 1.5f);
}

TEST_F(EffectsTest, AnimationHideSwitchesItsContentEachPeriod) {
    auto& blinker = ObjectAt({}).Add<AnimationHide>();
    blinker.m_content = blinker.Object().AddChild("Lamp");
    blinker.m_fTime = 1;
    // Shifts the checks to the middle of each period, away from the moments at which the content
    // switches.
    Advance(0.5);
    for (const bool shown : {true, false, true, false}) {
        EXPECT_EQ(blinker.m_content->IsActive(), shown);
        Advance(1);
    }
}

} // namespace
} // namespace qv::Utils
