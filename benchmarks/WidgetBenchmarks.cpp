#include "content/ui/Ui.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Window.h"
#include "platform/scene/Engine.h"

#include <benchmark/benchmark.h>

namespace qv::content {
namespace {

/// A hundred tiles of a card, an icon and a number that changes in every frame. The argument is whether they are drawn.
void FrameOf300Widgets(benchmark::State& state) {
    Engine engine;
    std::optional<Window> window;
    if (state.range(0))
        window.emplace(WindowOptions{"Widgets", {1280, 720}, true});
    const auto grid = MakeScreen("Screen").GridList("Tiles", {110, 56}, 10, 8);
    std::vector<Handle<Label>> labels;
    for (int i = 0; i < 100; ++i) {
        const auto tile = grid.Card("Tile");
        tile.Icon("Icon", Glyph(i % int(Glyph::Count))).At(Anchor::Left, {8, 0});
        labels.push_back(tile.Text("Count", {}).Fill({48, 0, 4, 0}));
    }

    int frame = 0;
    for (auto _ : state) {
        for (const auto& label : labels)
            label->SetText(std::to_string(++frame % 1000));
        engine.Step();
        // Reading back waits for the rasteriser, which would otherwise run behind.
        if (window)
            benchmark::DoNotOptimize(Graphics::ReadScreen());
    }
    state.counters["draws"] = Graphics::LastFrameStats().draws;
    state.counters["triangles"] = Graphics::LastFrameStats().triangles;
}
BENCHMARK(FrameOf300Widgets)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace qv::content
