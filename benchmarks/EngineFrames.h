#pragma once

#include "AllocationCount.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"

#include <benchmark/benchmark.h>

namespace qv {

/// Times one engine frame of a fixed step for each iteration, after `warmUp` frames, and counts what the frames
/// allocate. `between` runs before each frame, untimed. The clock must be a ManualClock.
inline void MeasureEngineFrames(benchmark::State& state, Engine& engine, int warmUp, void (*between)() = nullptr) {
    const auto step = [&engine] {
        Time::Source().Sleep(Time::kFixedStep);
        engine.Step();
    };
    for (int frame = 0; frame < warmUp; ++frame)
        step();

    std::size_t allocations = 0;
    for (auto _ : state) {
        if (between) {
            state.PauseTiming();
            between();
            state.ResumeTiming();
        }
        const std::size_t before = AllocationCount();
        step();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = double(allocations);
}

} // namespace qv
