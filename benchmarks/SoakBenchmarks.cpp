#include "gameplay/battle/Game.h"
#include "platform/graphics/GpuObject.h"
#include "platform/graphics/Window.h"
#include "platform/scene/SceneObject.h"
#include "support/GameTest.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace qv {
namespace {

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    statm >> pages >> pages;
    return pages * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// What the heap has handed out and not had back, as against the resident figure, which also counts freed pages that
/// the allocator still keeps.
double HeapInUseMegabytes() {
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

int CountObjects(const SceneObject::List& objects) {
    int count = 0;
    for (const SceneObject* object : objects)
        count += 1 + CountObjects(object->Children());
    return count;
}

/// The offline game in a window, played through its widgets.
class Soak : public GameTest {
public:
    Soak() { m_window.emplace(WindowOptions{"Soak", {1280, 720}, true}); }

    static std::string Errors() { return LogRecorder::Unexpected(); }

    /// From the main screen into "Map", a few seconds of walking, and out through the battle menu.
    bool PlayOneBattle() {
        ui.PressAt({1280 * 0.88f, 720 * 0.12f}); // 88% across and 88% down; y counts from the bottom
        if (!WaitForScene("Map") || !WaitUntil([] { return Game::Instance().LocalPlayer() != nullptr; })) {
            Shot("soak-stuck");
            return false;
        }
        ui.SetKey(Key::W, true);
        Advance(2);
        ui.SetKey(Key::W, false);
        ui.Press("Hud/Menu");
        ui.Press("Battle menu/Leave");
        if (!WaitForScene("DiveVarid"))
            return false;
        Advance(1);
        // Now and then the main screen asks for a rating, as it would a player.
        if (ui.Shows("RatePrompt"))
            ui.Press("RatePrompt/Close");
        return true;
    }

private:
    void TestBody() override {}

    std::optional<Window> m_window;
};

/// Twenty battles in a row: what is still held after the last, against after the first, would be a leak of memory,
/// scene objects or GL objects.
void TwentyOfflineBattles(benchmark::State& state) {
    for (auto _ : state) {
        Soak game;
        game.StartOffline();
        for (int battle = 1; battle <= 20; ++battle) {
            if (!game.PlayOneBattle()) {
                state.SkipWithError(fmt::format("battle {} did not go round: {}", battle, game.Errors()).c_str());
                return;
            }
            if (battle == 1 || battle == 20) {
                const std::string suffix = battle == 1 ? "after_1" : "after_20";
                state.counters["resident_mb_" + suffix] = ResidentMegabytes();
                state.counters["heap_mb_" + suffix] = HeapInUseMegabytes();
                state.counters["objects_" + suffix] = CountObjects(SceneObject::Roots());
                state.counters["gl_objects_" + suffix] = gl::GpuObject::LiveCount();
            }
        }
        if (const std::string errors = game.Errors(); !errors.empty())
            state.SkipWithError(errors.c_str());
    }
}
BENCHMARK(TwentyOfflineBattles)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

} // namespace
} // namespace qv
