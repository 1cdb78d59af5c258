#include "EngineFrames.h"
#include "platform/scene/Component.h"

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

} // namespace
} // namespace qv
