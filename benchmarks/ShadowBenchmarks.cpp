/*
 * Times whole frames of a lit sample village, drawn into an offscreen window at three quality
 * levels. The engine and the window are set up before the scene is built, and the triangles and
 * draws of the timed frames are reported as averages.
 */
#include "content/lighting/SceneLighting.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Window.h"
#include "platform/scene/Engine.h"
#include "support/SampleVillage.h"

#include <benchmark/benchmark.h>

namespace qv {
namespace {

void VillageFrameDrawn(benchmark::State& state, QualityLevel quality) {
    Engine engine;
    const Window window({.title = "Benchmark", .offscreen = true});
    Graphics::SetQualityLevel(int(quality));
    content::AddBattleLighting(BuildSampleVillage());
    AddVillageCamera();
    // Untimed, so that work done just once in the first frames stays out of the figures.
    for (int warmUp = 0; warmUp < 5; ++warmUp)
        engine.Step();

    double triangles = 0;
    double draws = 0;
    for (auto _ : state) {
        engine.Step();
        triangles += Graphics::LastFrameStats().triangles;
        draws += Graphics::LastFrameStats().draws;
    }
    state.counters["triangles"] = {triangles, benchmark::Counter::kAvgIterations};
    state.counters["draws"] = {draws, benchmark::Counter::kAvgIterations};
}
// Goes by elapsed time, as the main thread's processor time would miss drawing done elsewhere.
BENCHMARK_CAPTURE(VillageFrameDrawn, Best, QualityLevel::Best)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(VillageFrameDrawn, Good, QualityLevel::Good)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(VillageFrameDrawn, Fastest, QualityLevel::Fastest)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace qv
