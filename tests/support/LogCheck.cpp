/*
 * Collects failures from the log, from child processes and from sanitizers, and weighs them
 * against the test's declarations. Begin clears the state and sets Report as the log's observer;
 * Report then marks each declaration that covers a failure, or keeps the failure as unexpected.
 * ReportOutput turns text back into log entries and sends them the same way. End puts together
 * what is left over. A declaration has to come before its failure, since a failure is judged once,
 * on arrival.
 */
#include "support/LogCheck.h"

#include <unistd.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <regex>

namespace qv::test {

namespace {

// Without a pattern, `text` is compared exactly; with one, it serves the message in End. The
// functions below fill the fields by position, so their order matters.
struct Declaration {
    std::string text;
    std::optional<std::regex> pattern;
    bool required = true;
    bool met = false;

    // A message may carry a back trace after its first line, and the transport pads that line.
    bool Covers(const std::string& message) const {
        // "Lost  \r\n at x" becomes "Lost". A message without a line break is taken whole, and one
        // of spaces alone becomes empty.
        std::string firstLine = message.substr(0, message.find_first_of("\r\n"));
        firstLine.erase(firstLine.find_last_not_of(' ') + 1);
        return pattern ? std::regex_match(message, *pattern) || std::regex_match(firstLine, *pattern)
                       : message == text || firstLine == text;
    }
};

// Guards the declarations and the unexpected failures, as Report may run on any thread.
std::mutex s_mutex;
std::vector<Declaration> s_declarations;
std::string s_unexpected;

// A sanitizer that goes on after a report (ThreadSanitizer does) calls this with the report's summary. It runs inside
// the sanitizer's runtime, so it only counts and copies.
std::atomic<int> s_sanitizerReports{0};
int s_sanitizerReportsAtBegin = 0;
char s_firstSanitizerReport[512];

void Declare(Declaration declaration) {
    const std::lock_guard lock(s_mutex);
    s_declarations.push_back(std::move(declaration));
}

bool IsSanitizerHeadline(std::string_view line) {
    // The line's start matters: "==12==ERROR: AddressSanitizer: ..." counts, while the "SUMMARY:
    // AddressSanitizer: ..." that closes the same report does not, so one report is one failure.
    return line.find("runtime error: ") != std::string_view::npos ||
           (line.find("Sanitizer: ") != std::string_view::npos &&
            (line.starts_with("ERROR: ") || line.starts_with("WARNING: ") || line.starts_with("==")));
}

} // namespace

} // namespace qv::test

extern "C" void __sanitizer_report_error_summary(const char* summary) {
    using namespace qv::test;
    // fetch_add gives the count before this report, so the first one alone is copied. The copy
    // stops a byte short, which leaves the array's closing zero in place.
    if (s_sanitizerReports.fetch_add(1) == 0)
        std::strncpy(s_firstSanitizerReport, summary, sizeof s_firstSanitizerReport - 1);
    // What the sanitizer itself would print.
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, summary, std::strlen(summary));
    [[maybe_unused]] const ssize_t ended = write(STDERR_FILENO, "\n", 1);
}

namespace qv::test {

void LogCheck::Expect(std::string text) {
    Declare({std::move(text), std::nullopt});
}

void LogCheck::ExpectMatching(std::string pattern) {
    // Compiled before the text is moved away on the next line.
    std::regex compiled(pattern);
    Declare({std::move(pattern), std::move(compiled)});
}

void LogCheck::AllowMatching(std::string pattern) {
    std::regex compiled(pattern);
    Declare({std::move(pattern), std::move(compiled), false});
}

void LogCheck::Report(const platform::LogEntry& entry) {
    if (!entry.IsFailure())
        return;
    const std::lock_guard lock(s_mutex);
    bool covered = false;
    // Goes through all declarations without stopping, so one failure can meet several, and one
    // declaration can cover many failures.
    for (Declaration& declaration : s_declarations)
        if (declaration.Covers(entry.message))
            covered = declaration.met = true;
    if (!covered)
        s_unexpected += entry.message + "\n" + entry.trace;
}

void LogCheck::ReportOutput(std::string_view source, std::string_view output) {
    std::optional<platform::LogEntry> entry;
    // Sends the open entry, if there is one, and empties it, so that no entry is sent twice.
    const auto report = [&] {
        if (entry)
            Report(*std::exchange(entry, std::nullopt));
    };
    while (!output.empty()) {
        // A last line without a newline ends at the size, and the clamp below keeps remove_prefix
        // within the text.
        const std::size_t end = std::min(output.find('\n'), output.size());
        const std::string_view line = output.substr(0, end);
        output.remove_prefix(std::min(end + 1, output.size()));
        // Trace lines belong to the entry above them, which is why an entry stays open until some
        // other line comes.
        if (entry && line.starts_with("    at ")) {
            entry->trace += std::string(line) + "\n";
            continue;
        }
        report();
        // The terminal folds a line that keeps coming into a count, after showing it once.
        const bool count = line.ends_with(" times)") && line.find(" (repeated ") != std::string_view::npos;
        // "Error: Lost (repeated 3 times)" would otherwise be a new failure, which an exact
        // declaration of "Lost" does not cover.
        if (count)
            continue;
        if (line.starts_with("Error: "))
            entry = {platform::LogKind::Error, std::string(line.substr(7)), fmt::format("    in {}\n", source)};
        else if (IsSanitizerHeadline(line))
            entry = {platform::LogKind::Assert, std::string(line), fmt::format("    in {}\n", source)};
    }
    report();
}

std::string LogCheck::Unexpected() {
    const std::lock_guard lock(s_mutex);
    return s_unexpected;
}

void LogCheck::Begin() {
    {
        const std::lock_guard lock(s_mutex);
        s_declarations.clear();
        s_unexpected.clear();
        // The counter runs on for the whole process, so End subtracts this to get the test's own
        // reports.
        s_sanitizerReportsAtBegin = s_sanitizerReports;
    }
    platform::Log::SetObserver(&Report);
}

std::string LogCheck::End() {
    const std::lock_guard lock(s_mutex);
    std::string problems;
    if (!s_unexpected.empty())
        problems += "The log holds failures that the test did not declare:\n" + s_unexpected;
    for (const Declaration& declaration : s_declarations)
        if (declaration.required && !declaration.met)
            problems += fmt::format("The test declared {} \"{}\", which never came.\n",
                                    declaration.pattern ? "a failure matching" : "the failure", declaration.text);
    if (const int reports = s_sanitizerReports - s_sanitizerReportsAtBegin; reports > 0)
        problems += fmt::format("{} sanitizer report(s), the first: {}\n", reports, s_firstSanitizerReport);
    return problems;
}

} // namespace qv::test
