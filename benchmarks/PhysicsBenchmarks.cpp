/*
 * Times characters moving through a crowded physics scene, first by themselves and then together
 * with ray casts and whole engine frames; a separate benchmark covers the menu music. The scene is
 * laid out from a fixed random seed, and the same generator then drives the walking and the rays,
 * so the order of the calls decides what each of them draws.
 */
#include "content/sounds/MenuMusic.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Engine.h"
#include "support/PhysicsScene.h"

#include <benchmark/benchmark.h>

namespace qv {
namespace {

/// 50 characters, each with a head and a body zone, wandering through 3,000 blocks and 200 pick-up areas.
class Crowd {
public:
    Crowd() {
        // From here on time advances only by what StepEngine sleeps, so a frame covers the same
        // game time however long it takes to compute.
        Time::SetSource(std::make_unique<ManualClock>());
        AddGround();
        for (int i = 0; i < 3000; ++i)
            AddBlock(Somewhere(), {m_random.Range(0.5f, 3.0f), m_random.Range(0.3f, 6.0f), m_random.Range(0.5f, 3.0f)},
                     {0, m_random.Range(0.0f, 90.0f), 0});
        for (int i = 0; i < 200; ++i)
            ObjectAt(Somewhere()).Add<SphereCollider>(2).SetTrigger(true);
        for (int i = 0; i < 50; ++i) {
            SceneObject& avatar = ObjectAt(Somewhere() + kUp * 4.0f);
            avatar.Add<RigidBody>();
            SceneObject& spine = avatar.AddChild("Spine", kUp);
            spine.Add<BoxCollider>(vec3(0.6f, 1.2f, 0.4f));
            spine.AddChild("Head", kUp * 0.7f).Add<SphereCollider>(0.25f);
            m_characters.push_back(&avatar.Add<CharacterController>());
        }
        Walk();
    }

    void Walk() {
        for (CharacterController* character : m_characters) {
            SceneObject& avatar = character->Object();
            // With 50 characters, a chance of 0.02 turns about one of them in each call. Dropping
            // the height of the avatar's position keeps the new direction level, as the target
            // lies at height 0.
            if (m_random.Chance(0.02f))
                avatar.SetRotation(Facing(Somewhere() - avatar.Position() * vec3(1, 0, 1)));
            character->Move(avatar.Forward() * 0.14f - kUp * 0.2f);
        }
    }

    void Shoot(int rays) {
        // The rays start 1 above the ground, and their vertical part is cut to a twentieth, so
        // most run nearly level among the blocks instead of leaving into the sky.
        for (int i = 0; i < rays; ++i)
            benchmark::DoNotOptimize(Physics::CastRay(Somewhere() + kUp, m_random.OnSphere() * vec3(1, 0.05f, 1), 100));
    }

    void StepEngine() {
        Time::Source().Sleep(Time::kFixedStep);
        m_engine.Step();
    }

private:
    vec3 Somewhere() { return {m_random.Range(-100.0f, 100.0f), 0, m_random.Range(-100.0f, 100.0f)}; }

    Engine m_engine;
    Random m_random{1};
    std::vector<CharacterController*> m_characters;
};

// The engine is not stepped here, so the figure holds the characters' moves without the rest of a
// frame.
void FiftyCharactersAmong3000Colliders(benchmark::State& state) {
    Crowd crowd;
    for ([[maybe_unused]] auto frame : state)
        crowd.Walk();
}
BENCHMARK(FiftyCharactersAmong3000Colliders)->Unit(benchmark::kMillisecond);

void FiftyCharactersWith100RaysAndTriggers(benchmark::State& state) {
    Crowd crowd;
    for ([[maybe_unused]] auto frame : state) {
        crowd.Walk();
        crowd.Shoot(100);
        crowd.StepEngine();
    }
}
BENCHMARK(FiftyCharactersWith100RaysAndTriggers)->Unit(benchmark::kMillisecond);

void SynthesiseMenuMusic(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state)
        benchmark::DoNotOptimize(content::MakeMenuMusic()->Samples().data());
}
BENCHMARK(SynthesiseMenuMusic)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qv
