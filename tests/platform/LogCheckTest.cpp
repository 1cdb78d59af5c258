/*
 * Checks the check that fails a test for log errors it did not declare, and for declared ones that
 * never came. Problems runs a body between LogCheck::Begin and End and returns the text that End
 * would report, so failures can be tested without failing this test. The first test goes through
 * ways to declare and write entries, the second feeds in the output of child processes.
 */
#include "support/GameProcess.h"

#include <gmock/gmock.h>

#include <thread>

namespace qv {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Runs `body` under a check of its own, and answers what would fail it; the running test's own check starts afresh.
std::string Problems(const std::function<void()>& body) {
    test::LogCheck::Begin();
    body();
    std::string problems = test::LogCheck::End();
    // Starting again keeps whatever the body logged or declared out of the running test's own
    // result.
    test::LogCheck::Begin();
    return problems;
}

TEST(LogCheck, FailsOnWhatWasNotDeclaredBeforeAndOnWhatNeverCame) {
    const struct {
        const char* name;
        std::function<void()> body;
        std::vector<std::string> shown; // empty: nothing fails
    } cases[] = {
        {"undeclared error", [] { Log::Error("boom"); }, {"did not declare", "boom"}},
        {"exact",
         [] {
             // One declaration covers the same error however often it comes.
             LogRecorder::Expect("boom 12");
             Log::Error("boom 12");
             Log::Error("boom 12");
         },
         {}},
        {"exact is whole",
         [] {
             // A part of the text does not count as a match. This fails twice over, once for the
             // error nobody declared and once for the declaration nothing met.
             LogRecorder::Expect("boom");
             Log::Error("boom 12");
         },
         {"boom 12\n", "\"boom\", which never came"}},
        {"pattern",
         [] {
             LogRecorder::ExpectMatching("bo+m \\d+");
             Log::Error("boom 12");
         },
         {}},
        {"pattern is whole",
         [] {
             // A pattern must match the whole text too: "bo+m" leaves " 12" over.
             LogRecorder::ExpectMatching("bo+m");
             Log::Error("boom 12");
         },
         {"boom 12\n", "matching \"bo+m\""}},
        {"declared too late",
         [] {
             // A declaration does not reach back to errors written before it, so both complaints
             // appear.
             Log::Error("boom");
             LogRecorder::Expect("boom");
         },
         {"did not declare", "never came"}},
        {"declared, never came", [] { LogRecorder::Expect("boom"); }, {"\"boom\", which never came"}},
        {"allowed, never came", [] { LogRecorder::AllowMatching("boom"); }, {}},
        {"allowed, came",
         [] {
             // Allowing differs from expecting in that the error may stay away, as the case above
             // shows.
             LogRecorder::AllowMatching("boo+m");
             Log::Error("booom");
         },
         {}},
        {"first line",
         [] {
             // Only the first line is compared, and the carriage return at its end does not count.
             LogRecorder::Expect("boom");
             Log::Error("boom\r\n    at Somewhere");
         },
         {}},
        {"warnings and lines pass",
         [] {
             Log::Warning("careful");
             Log::Info("fine");
         },
         {}},
        {"exception with its trace",
         [] { Log::Write(LogKind::Exception, "thrown", "    at Somewhere\n"); },
         {"thrown\n    at Somewhere"}},
        {"assert", [] { Log::Write(LogKind::Assert, "not so"); }, {"not so"}},
        {"another thread, unflushed", [] { std::thread([] { Log::Error("from afar"); }).join(); }, {"from afar"}},
    };
    for (const auto& [name, body, shown] : cases) {
        SCOPED_TRACE(name);
        const std::string problems = Problems(body);
        // An empty list demands an empty report. Otherwise the parts are looked for one by one,
        // wherever they stand in the text.
        if (shown.empty()) {
            EXPECT_EQ(problems, "");
        }
        for (const std::string& part : shown)
            EXPECT_THAT(problems, HasSubstr(part));
    }
}

TEST(LogCheck, ReadsErrorsAndSanitizerReportsFromAChildsOutput) {
    // The folded repeat is not reported a second time, and "Error:" counts only at the start of a
    // line, so the warning passes. The trace below an error is kept, while a sanitizer report is
    // shown by its headline alone.
    const std::string output = "Error: lost the thread\n"
                               "    at Somewhere\n"
                               "Error: lost the thread (repeated 9 times)\n"
                               "Warning: Error: only a warning\n"
                               "==12==ERROR: AddressSanitizer: heap-use-after-free on address 0x1\n"
                               "    #0 0x1 in Somewhere\n"
                               "a.cpp:3:4: runtime error: signed integer overflow\n"
                               "WARNING: ThreadSanitizer: data race (pid=12)\n"
                               "plain line\n";
    const std::string problems = Problems([&] { test::LogCheck::ReportOutput("child", output); });
    EXPECT_EQ(problems, "The log holds failures that the test did not declare:\n"
                        "lost the thread\n    in child\n    at Somewhere\n"
                        "==12==ERROR: AddressSanitizer: heap-use-after-free on address 0x1\n    in child\n"
                        "a.cpp:3:4: runtime error: signed integer overflow\n    in child\n"
                        "WARNING: ThreadSanitizer: data race (pid=12)\n    in child\n");

    // The child writes to its error stream, which shows that this stream is checked as well.
    EXPECT_THAT(Problems([] { ChildProcess({"sh", "-c", "echo 'Error: from the child' >&2"}).Wait(); }),
                HasSubstr("from the child"));
    EXPECT_EQ(Problems([] {
                  LogRecorder::Expect("from the child");
                  ChildProcess child({"sh", "-c", "echo 'Error: from the child'; sleep 10"});
                  // The child is still asleep when it goes out of scope, so its output must be
                  // checked without it ending by itself. Waiting for the text first makes sure
                  // that the declared error has been read.
                  ASSERT_TRUE(child.ReadUntil("child\n"));
              }),
              "");
}

} // namespace
} // namespace qv
