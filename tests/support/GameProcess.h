#pragma once

#include "support/EngineTest.h"

#include <sys/types.h>

namespace qv {

/// A child process whose output is collected. It is killed if it still runs when this goes. The error lines of its log
/// and its sanitizer reports count as the test's own failures (test::LogCheck).
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Reads until the output contains `text`; false when it ends or stays silent for `patience` milliseconds first.
    bool ReadUntil(std::string_view text, int patience = 60'000);
    const std::string& Output() const { return m_output; }
    void Terminate() const;
    /// Reads to the end and answers the exit code; -1 when a signal ended it.
    int Wait();

private:
    bool ReadSome(int patience);
    /// Hands the lines that have come since the last call to the check; with `all`, an unfinished last line too.
    void CheckOutput(bool all);

    std::string m_name;
    pid_t m_process = 0;
    int m_pipe = -1;
    std::string m_output;
    std::size_t m_checked = 0;
};

/// The real executable, drawing offscreen, with a data folder of its own.
class GameProcess : private TemporaryFolder, public ChildProcess {
public:
    explicit GameProcess(const std::vector<std::string>& arguments);
};

} // namespace qv
