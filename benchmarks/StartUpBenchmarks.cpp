#include "content/Content.h"
#include "content/levels/Levels.h"
#include "gameplay/app/SceneNames.h"
#include "gameplay/battle/Game.h"
#include "platform/core/Settings.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Window.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace qv {
namespace {

/// The offline game in a window and on the machine's clock, up to the first picture of its main screen.
class OfflineGame {
public:
    OfflineGame() {
        Folders::SetData(m_data.path);
        Settings::Current() = Settings::Load(Folders::Assets() / "settings.json");
        content::RegisterContent();
        Scenes::LoadFirst();
        DrawUntil([] { return Scenes::CurrentName() == SceneNames::kMain; });
    }

    /// Ends with one more frame, which has been rasterised when this returns.
    void DrawUntil(const std::function<bool()>& done) {
        while (!done())
            m_engine.Step();
        m_engine.Step();
        benchmark::DoNotOptimize(Graphics::ReadScreen());
    }

private:
    struct DataFolder {
        ~DataFolder() { std::filesystem::remove_all(path); }
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / fmt::format("quorvane-bench-{}", getpid());
    };

    DataFolder m_data;
    Engine m_engine;
    Window m_window{{"Benchmark", {1280, 720}, true}};
};

/// About 0.7 s of this is waiting: the lobby is served every 0.35 s, once to connect and once to sign in.
void LaunchToMainScreen(benchmark::State& state) {
    std::optional<OfflineGame> game;
    for (auto _ : state)
        game.emplace();
}
BENCHMARK(LaunchToMainScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void FrameOfMainScreen(benchmark::State& state) {
    OfflineGame game;
    for (auto _ : state)
        game.DrawUntil([] { return true; });
    state.counters["draws"] = Graphics::LastFrameStats().draws;
    state.counters["triangles"] = Graphics::LastFrameStats().triangles;
}
BENCHMARK(FrameOfMainScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60);

/// From the main screen to the first picture with the player in it, with nothing of the level cached.
void MainScreenToLevel(benchmark::State& state) {
    const std::string_view level = content::BattleLevels()[state.range(0)];
    state.SetLabel(std::string(level));
    OfflineGame game;
    GameSettings::SetIsLocalGame(true);
    Game::Instance().Init({});
    for (auto _ : state) {
        Scenes::Load(level);
        game.DrawUntil([] { return Game::Instance().LocalPlayer() != nullptr; });
    }
}
BENCHMARK(MainScreenToLevel)
    ->DenseRange(0, int(content::BattleLevels().size()) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace
} // namespace qv
