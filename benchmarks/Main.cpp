/*
 * Counts what goes through `new` and runs the benchmarks under a reporter that watches the log.
 * The replaced global operators raise two counts, one for the calling thread and one for the
 * process, and a benchmark takes the difference across the work it measures. The reporter collects
 * the log's problems at each report, and main turns them into the exit code.
 */
#include "AllocationCount.h"
#include "platform/core/Log.h"
#include "support/LogCheck.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

thread_local std::size_t t_allocations = 0;
std::atomic<std::size_t> g_allocations = 0;

/// Shows what the chosen reporter shows, but fails a benchmark whose log holds a failure that it did not declare, as a
/// test would: its runs are reported as errors, and the program ends with 1.
class LogCheckingReporter final : public benchmark::BenchmarkReporter {
public:
    explicit LogCheckingReporter(benchmark::BenchmarkReporter* shown) : m_shown(shown) {}

    bool Failed() const { return m_failed; }

    bool ReportContext(const Context& context) override {
        qv::test::LogCheck::Begin();
        return m_shown->ReportContext(context);
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        const std::string problems = qv::test::LogCheck::End();
        // Starts the next check at once, so that what later benchmarks log is not charged to these
        // runs.
        qv::test::LogCheck::Begin();
        if (problems.empty())
            return m_shown->ReportRuns(runs);
        m_failed = true;
        std::vector<Run> failed = runs;
        for (Run& run : failed) {
            run.error_occurred = true;
            run.error_message = problems;
        }
        m_shown->ReportRuns(failed);
    }

    void Finalize() override { m_shown->Finalize(); }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> m_shown;
    bool m_failed = false;
};

} // namespace

std::size_t qv::AllocationCount() {
    return t_allocations;
}

std::size_t qv::AllocationCountAllThreads() {
    return g_allocations.load(std::memory_order_relaxed);
}

// The standard library's default array and nothrow forms end up here and are counted too; those
// for over-aligned types are not.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++t_allocations;
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure, while `new` of zero bytes must
    // give a real pointer.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

int main(int argc, char** argv) {
    // The last 0 leaves a variable alone if it is already set, so another driver can be chosen
    // from outside.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    platform::Log::SetTerminalOutput(std::getenv("QV_TEST_LOG") != nullptr);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    LogCheckingReporter reporter(benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.Failed() ? 1 : 0;
}
