/*
 * Gives each test an engine with its own data folder, log record and hand-driven clock. Step is
 * the basis of the other ways to pass time: it moves the clock, then runs a frame. Advance and
 * StepUntil measure game time, whereas WaitUntil measures real time for work done outside the
 * engine.
 */
#include "support/EngineTest.h"

#include "platform/core/Settings.h"
#include "platform/core/Time.h"

#include <chrono>
#include <thread>

namespace qv {

void LogRecorder::Listen() {
    Log::Written().Add(this, [this](const LogEntry& entry) { m_entries.push_back(entry); });
}

const std::vector<LogEntry>& LogRecorder::Entries() {
    // Entries still on their way are brought in before anyone reads or counts them.
    Log::Flush();
    return m_entries;
}

int LogRecorder::Count(std::string_view part) {
    return int(std::ranges::count_if(
        Entries(), [part](const LogEntry& entry) { return entry.message.find(part) != std::string::npos; }));
}

std::string LogRecorder::Errors() {
    std::string errors;
    for (const LogEntry& entry : Entries())
        if (entry.IsFailure())
            errors += entry.message + "\n" + (entry.kind == LogKind::Exception ? entry.trace : "");
    return errors;
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp overwrites the six X's in place, so the string must be writable and holds the real
    // path only afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "quorvane-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw Failure("Cannot create " + pattern);
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all does not throw on a file it cannot delete, which a destructor
    // must not do.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void EngineTest::StartEngine() {
    // The folder and the clock come first, so the engine finds them when it is constructed.
    Folders::SetData(dataFolder.Path());
    Time::SetSource(std::make_unique<ManualClock>());
    engine.emplace();
}

void EngineTest::RestartEngine() {
    // A copy, taken before the old engine goes. Listening and settings are restored before the new
    // one starts, so its first messages are recorded and it starts with the old settings.
    const Settings settings = Settings::Current();
    engine.reset();
    log.Listen();
    Settings::Current() = settings;
    StartEngine();
}

void EngineTest::Step(int frames, double frameTime) {
    for (int i = 0; i < frames; ++i) {
        Time::Source().Sleep(frameTime);
        engine->Step();
    }
}

void EngineTest::Advance(double seconds, double frameTime) {
    // Rounds up to whole frames, with a little slack for division errors: 0.05 seconds is 2.5
    // frames and runs three.
    Step(int(std::ceil(seconds / frameTime - 1e-4)), frameTime);
}

bool EngineTest::StepUntil(const std::function<bool()>& done, double gameSeconds) {
    // `done` is checked before the limit, so nothing runs if it already holds, and success in the
    // last frame counts.
    for (double passed = 0; !done(); passed += kFrameTime) {
        if (passed >= gameSeconds)
            return false;
        Step();
    }
    return true;
}

bool EngineTest::WaitUntil(const std::function<bool()>& done) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + seconds(30);
    while (!done()) {
        if (steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(milliseconds(1));
        Step();
    }
    return true;
}

} // namespace qv
