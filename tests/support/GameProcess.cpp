/*
 * Runs a program with its output and errors joined in one pipe, and gathers what it writes in
 * m_output. ReadUntil and Wait both pull through ReadSome, which passes finished lines on to the
 * log check as they come. Reading happens inside these calls alone, with no thread behind it.
 */
#include "support/GameProcess.h"

#include "platform/core/Settings.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace qv {

namespace {

std::vector<std::string> GameCommand(const std::filesystem::path& data, const std::vector<std::string>& arguments) {
    // `env` sets the variable for the child and leaves this process's environment as it is.
    std::vector<std::string> command{"env", "SDL_VIDEODRIVER=offscreen", Folders::Assets().parent_path() / "quorvane",
                                     "--data-dir", data};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

} // namespace

ChildProcess::ChildProcess(std::vector<std::string> command) {
    // These point into the strings of `command`, which outlive the spawn; the list must end in a
    // null pointer.
    std::vector<char*> words;
    for (std::string& word : command) {
        words.push_back(word.data());
        m_name += (m_name.empty() ? "" : " ") + word;
    }
    words.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw Failure("Cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    const int error = posix_spawnp(&m_process, words[0], &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this end stayed open, the pipe would not end when the child does, and Wait would hang.
    close(ends[1]);
    m_pipe = ends[0];
    if (error != 0)
        throw Failure("Cannot start " + command[0]);
}

ChildProcess::~ChildProcess() {
    // Zero means that Wait has reaped it; kill(0) would signal the test's own process group.
    if (m_process != 0) {
        kill(m_process, SIGKILL);
        waitpid(m_process, nullptr, 0);
        while (ReadSome(0)) {
        }
    }
    CheckOutput(true);
    close(m_pipe);
}

bool ChildProcess::ReadUntil(std::string_view text, int patience) {
    while (m_output.find(text) == std::string::npos)
        if (!ReadSome(patience))
            return false;
    return true;
}

void ChildProcess::Terminate() const {
    if (m_process != 0)
        kill(m_process, SIGTERM);
}

int ChildProcess::Wait() {
    // Reads before it waits, since a child that has filled the pipe cannot exit.
    while (ReadSome(-1)) {
    }
    int status = 0;
    // Clearing the id keeps Terminate and the destructor from signalling a process that later gets
    // the same number.
    waitpid(std::exchange(m_process, 0), &status, 0);
    CheckOutput(true);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool ChildProcess::ReadSome(int patience) {
    pollfd watched{m_pipe, POLLIN, 0};
    char buffer[4096];
    // Silence and the end of the pipe both give 0, so callers cannot tell them apart.
    const ssize_t count = poll(&watched, 1, patience) > 0 ? read(m_pipe, buffer, sizeof buffer) : 0;
    if (count > 0) {
        m_output.append(buffer, std::size_t(count));
        CheckOutput(false);
    }
    return count > 0;
}

void ChildProcess::CheckOutput(bool all) {
    // For "ab\ncd" this is 3, which holds "cd" back; with no newline, npos + 1 is 0.
    const std::size_t end = all ? m_output.size() : m_output.rfind('\n') + 1;
    if (end <= m_checked)
        return;
    test::LogCheck::ReportOutput(m_name, std::string_view(m_output).substr(m_checked, end - m_checked));
    m_checked = end;
}

// TemporaryFolder is the first base, so Path() is ready here, and the folder outlasts the child.
GameProcess::GameProcess(const std::vector<std::string>& arguments) : ChildProcess(GameCommand(Path(), arguments)) {}

} // namespace qv
