#pragma once

#include "platform/core/Log.h"

#include <string>
#include <string_view>

namespace qv::test {

/// The failures that the running test has logged, checked against what it declared it expects. The test runner starts
/// it afresh before each test and, once the fixture has gone, fails the test on each error, assert, exception or
/// sanitizer report that no declaration made before it covers, and on each declaration that nothing met. It sees every
/// thread, the engine's whole life and the output of child processes.
namespace LogCheck {

/// A failure whose message, or its first line, is exactly `text`.
void Expect(std::string text);
/// A failure whose whole message, or its first line, matches the regular expression `pattern`.
void ExpectMatching(std::string pattern);

/// The same, but the failure need not come: for a test whose random input decides what goes wrong.
void AllowMatching(std::string pattern);

/// Takes a failure from elsewhere, such as a child process, as though it had been logged.
void Report(const platform::LogEntry& entry);
/// Reports the failures that a process's output shows: its log's error lines and sanitizer reports.
void ReportOutput(std::string_view source, std::string_view output);

/// The failures so far that no declaration covered, one to a line with their back traces.
std::string Unexpected();

/// Forgets everything and watches the log from now on.
void Begin();
/// What fails the test that began last: its unexpected failures and unmet declarations, or nothing.
std::string End();

} // namespace LogCheck

} // namespace qv::test
