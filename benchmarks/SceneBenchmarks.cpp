#include "EngineFrames.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace qv {
namespace {

class Accumulator : public Component {
    void WhenStarted() override {
        if (Object().Tag() == "Waiting")
            StartRoutine(Count());
    }
    void EachFrame() override { m_time += Time::Delta(); }
    void LateFrame() override { ++m_frames; }

    Routine Count() {
        for (;; ++m_frames)
            co_await Wait::Seconds(0.1);
    }

    float m_time = 0;
    int m_frames = 0;
};

void FrameOf10000Components(benchmark::State& state) {
    Time::SetSource(std::make_unique<ManualClock>());
    Engine engine;
    for (int i = 0; i < 10'000; ++i) {
        SceneObject& object = SceneObject::Create("Object");
        object.SetTag(i % 20 == 0 ? "Waiting" : "");
        object.Add<Accumulator>();
    }
    MeasureEngineFrames(state, engine, 2);
}
BENCHMARK(FrameOf10000Components)->Unit(benchmark::kMillisecond);

class Pulse : public Component {
    void WhenCreated() override { StartRoutine(Beat()); }

    Routine Beat() {
        for (;; ++m_beats)
            co_await Wait::NextFrame();
    }

    int m_beats = 0;
};

/// Destroys last frame's copy of a template and makes a new one, as a weapon does with its fire effect.
class Reloader : public Component {
public:
    explicit Reloader(Template<> volley) : m_volley(std::move(volley)) {}

private:
    void EachFrame() override {
        if (m_copy)
            m_copy->Destroy();
        m_copy = m_volley.Instantiate(vec3(1, 2, 3), kNoRotation);
    }

    Template<> m_volley;
    Handle<SceneObject> m_copy;
};

/// One copy of a template with children, components, a routine, long names and a tag, made and destroyed each frame:
/// after the first copies it must allocate nothing.
void InstantiateAgain(benchmark::State& state) {
    Time::SetSource(std::make_unique<ManualClock>());
    Engine engine;
    const Template<> volley("Volley of the left barrel", [](SceneObject& root) {
        root.SetTag("Short lived effects");
        root.Add<Accumulator>();
        root.Add<Pulse>();
        for (const char* name : {"Muzzle flash of the barrel", "Smoke trail behind the shot", "Spark"}) {
            SceneObject& child = root.AddChild(name, vec3(0, 0, 1));
            child.Add<Accumulator>();
            child.AddChild("Glow around the flash").Add<Pulse>();
        }
    });
    SceneObject::Create("Gun").Add<Reloader>(volley);
    MeasureEngineFrames(state, engine, 4);
}
BENCHMARK(InstantiateAgain)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qv
