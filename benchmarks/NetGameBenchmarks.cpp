/*
 * Times how a received move gets from its bytes to the listeners of the item it names. The
 * datagrams are written beforehand, one for each avatar, and are then received in turn while the
 * listeners count.
 */
#include "AllocationCount.h"
#include "platform/scene/Engine.h"
#include "support/DirectGame.h"

#include <benchmark/benchmark.h>

namespace qv {
namespace {

/// From the bytes of one datagram to the item's listener, with 100 avatars in the cache.
void ItemMovedDatagramToItem(benchmark::State& state) {
    using namespace MMO;
    constexpr int kAvatars = 100;

    Engine engine;
    test::DirectGame direct;
    direct.Enter();
    std::vector<Bytes> datagrams;
    benchmark::IterationCount moves = 0;
    for (int id = 1000; id < 1000 + kAvatars; ++id) {
        direct.AddAvatar(id);
        direct.game->TryGetItem(Common::EItemType::Avatar, id)->Moved.Add([&](auto&, const auto&) { ++moves; });
        const Common::Events::ItemMoved moved(id, 0, 0.7f, 1.3f, Common::Vec3(float(id) / 7, 1.1f, -52.3f));
        datagrams.push_back(Network::Datagram::Write(Network::EventData(moved)));
    }

    // Taken after the setup, so that only receiving is counted.
    const std::size_t allocations = AllocationCount();
    std::size_t next = 0;
    for (auto _ : state)
        direct.Receive(datagrams[next++ % kAvatars]);
    state.counters["allocations"] = double(AllocationCount() - allocations) / double(state.iterations());
    // From the 101st round on the same moves come again with unchanged positions, and each must
    // still raise Moved.
    if (moves != state.iterations())
        state.SkipWithError("A move did not reach its item");
}
BENCHMARK(ItemMovedDatagramToItem);

} // namespace
} // namespace qv
