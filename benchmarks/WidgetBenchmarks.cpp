#include "content/ui/Ui.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Window.h"
#include "platform/scene/Engine.h"

#include <benchmark/benchmark.h>

namespace qv::content {
namespace {

/// Tiles of a card, an icon and a number that changes in every frame. With no widgets it shows what an empty frame
/// costs.
void FrameOfWidgets(benchmark::State& state) {
    Engine engine;
    const Window window({"Widgets", {1280, 720}, true});
    const auto grid = MakeScreen("Screen").GridList("Tiles", {110, 56}, 10, 8);
    std::vector<Handle<Label>> labels;
    for (int i = 0; i < state.range(0) / 3; ++i) {
        const auto tile = grid.Card("Tile");
        tile.Icon("Icon", Glyph(i % int(Glyph::Count))).At(Anchor::Left, {8, 0});
        labels.push_back(tile.Text("Count", {}).Fill({48, 0, 4, 0}));
    }

    auto drawFrame = [&, count = 0]() mutable {
        for (const auto& label : labels)
            label->SetText(std::to_string(++count % 1000));
        engine.Step();
        // Reading back waits for the rasteriser, which would otherwise run behind.
        benchmark::DoNotOptimize(Graphics::ReadScreen());
    };
    for (int warmUp = 0; warmUp < 10; ++warmUp)
        drawFrame();
    for (auto _ : state)
        drawFrame();
    state.counters["draws"] = Graphics::LastFrameStats().draws;
    state.counters["triangles"] = Graphics::LastFrameStats().triangles;
}
BENCHMARK(FrameOfWidgets)->Arg(0)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace qv::content
