/*
 * Times the turning of protocol records into bytes and back, with no network involved. For
 * decoding, a sample is written once and its bytes are read again in each round; encoding writes
 * one fixed record over and over.
 */
#include "protocol/events/GameEvents.h"

#include <benchmark/benchmark.h>

namespace qv::MMO::Common::Events {
namespace {

ItemMoved SampleMove() {
    return {1234, 0, 0.8F, 137.3F, Vec3(412.37F, 18.21F, -96.44F)};
}

/// Into a new record each time, as when an event arrives.
template <class Record>
void Decode(benchmark::State& state, const Record& sample) {
    Bytes payload = sample.To();
    for ([[maybe_unused]] auto _ : state) {
        // Lets the pointer escape, so that after ClobberMemory the compiler must read the bytes
        // afresh and cannot reuse the last round's result.
        benchmark::DoNotOptimize(payload.data());
        ByteReader reader(payload);
        Record record;
        record.ReadFrom(reader);
        benchmark::DoNotOptimize(&record);
        benchmark::ClobberMemory();
    }
}

void DecodeItemMoved(benchmark::State& state) {
    Decode(state, SampleMove());
}
BENCHMARK(DecodeItemMoved);

/// Into a buffer that is already there.
void EncodeItemMoved(benchmark::State& state) {
    const ItemMoved move = SampleMove();
    ByteWriter writer;
    for ([[maybe_unused]] auto _ : state) {
        // Without this the output would grow with each round.
        writer.Clear();
        move.WriteTo(writer);
        benchmark::DoNotOptimize(writer.Written().data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(EncodeItemMoved);

void DecodeItemProperties(benchmark::State& state) {
    ItemProperties sample;
    int value = 0;
    // The values differ: 37 for xp, 74 for team, up to 629 for the seventeenth name.
    for (const char* name :
         {"xp", "team", "kills", "deads", "vehicleId", "parId", "hatId", "hp", "hp.max", "move_speed", "move_speed.max",
          "damage_mult", "damage_mult.max", "arm_h", "arm_b", "$wpn_atv", "$weapon_0"})
        sample.m_properties->SetInt(name, value += 37);
    Decode(state, sample);
}
BENCHMARK(DecodeItemProperties);

} // namespace
} // namespace qv::MMO::Common::Events
