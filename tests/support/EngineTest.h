#pragma once

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "support/LogCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

namespace qv {

/// Collects the log while it lives. Every failure that a test logs fails it, unless the test has declared it before it
/// comes (test::LogCheck); a declaration that nothing meets fails it too.
class LogRecorder : public Tracked {
public:
    LogRecorder() { Listen(); }

    /// Needed again after the engine has been restarted.
    void Listen();
    const std::vector<LogEntry>& Entries();
    /// How many entries contain `part`.
    int Count(std::string_view part);
    bool Contains(std::string_view part) { return Count(part) > 0; }
    /// The errors and exceptions, one to a line, so that EXPECT_EQ(log.Errors(), "") shows them.
    std::string Errors();
    /// Declares an error, assert or exception whose message is exactly `text`, which the test provokes.
    static void Expect(std::string text) { test::LogCheck::Expect(std::move(text)); }
    /// The same for messages that match the regular expression `pattern` as a whole.
    static void ExpectMatching(std::string pattern) { test::LogCheck::ExpectMatching(std::move(pattern)); }
    /// The same for failures that may or may not come, as random input decides.
    static void AllowMatching(std::string pattern) { test::LogCheck::AllowMatching(std::move(pattern)); }
    /// The failures so far that the test did not declare, from every thread and child process.
    static std::string Unexpected() { return test::LogCheck::Unexpected(); }
    void Clear() { m_entries.clear(); }

private:
    std::vector<LogEntry> m_entries;
};

/// A folder of its own under the system's temporary folder, removed with its contents.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

/// A fresh engine with no screen, a manual clock and an empty data folder. Set QV_TEST_LOG=1 to see the log.
class EngineTest : public testing::Test {
public:
    static constexpr double kFrameTime = 1.0 / 50;

    EngineTest() { StartEngine(); }

    void Step(int frames = 1, double frameTime = kFrameTime);
    /// Steps through that much game time.
    void Advance(double seconds, double frameTime = kFrameTime);
    /// Steps until `done`, for at most that much game time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& done, double gameSeconds = 60);
    /// Steps until `done`, for something that another thread or a socket has to do. Game time runs at about twenty
    /// times real time; gives up after half a minute of real time.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& done);
    /// Quits and starts again on the same data folder and settings.
    void RestartEngine();

    TemporaryFolder dataFolder;
    LogRecorder log;
    std::optional<Engine> engine;

private:
    void StartEngine();
};

} // namespace qv
