#include "platform/core/Handle.h"

#include "platform/core/Failure.h"

#include <vector>

namespace platform {

namespace {

struct SlotTable {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> free;
};

// Never destroyed: a handle may be checked by any static destructor.
SlotTable& Slots() {
    static auto* const s_table = new SlotTable;
    return *s_table;
}

} // namespace

Tracked::Tracked() {
    MainThread::Expect("Made a tracked object");
    SlotTable& table = Slots();
    if (table.free.empty()) {
        table.free.push_back(std::uint32_t(table.generations.size()));
        table.generations.push_back(1);
        Lifetime::s_generations = table.generations.data();
    }
    m_life.m_slot = table.free.back();
    m_life.m_generation = table.generations[m_life.m_slot];
    table.free.pop_back();
}

void Tracked::Expire() {
    MainThread::Expect("Destroyed a tracked object");
    if (!m_life.IsAlive())
        return;
    SlotTable& table = Slots();
    // A slot whose generation has wrapped round is retired, so that no old handle comes back to life.
    if (++table.generations[m_life.m_slot] != 0)
        table.free.push_back(m_life.m_slot);
}

void ThrowEmptyHandle() {
    throw Failure("Followed a handle that is empty or whose target is gone");
}

} // namespace platform
