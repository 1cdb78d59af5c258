/*
 * Takes log entries from any thread and passes them to an observer, the terminal and the
 * listeners. Write does the first two at once under one mutex, which also keeps the output of
 * different threads apart. Listeners are called outside that mutex: directly for the main thread,
 * through a queue that Flush empties for the others.
 */
#include "platform/core/Log.h"

#include "platform/core/LineFolder.h"
#include "platform/core/RunLocal.h"

#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

namespace platform {

namespace {

constexpr std::size_t kMostWaiting = 1000;

// Set during static initialisation, so the main thread is the one that runs this file's
// initialisers.
const std::thread::id s_mainThread = std::this_thread::get_id();
RunLocal<Signal<const LogEntry&>> s_written;
bool s_delivering = false;

// Shared between threads, under the mutex.
std::mutex s_mutex;
LineFolder s_folder;
std::vector<LogEntry> s_waiting;
bool s_toTerminal = true;
std::function<void(const LogEntry&)> s_observer;

// A steady clock, so that setting the system time cannot upset the ages LineFolder compares.
double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Print(const std::string& output) {
    if (output.empty())
        return;
    std::fwrite(output.data(), 1, output.size(), stdout);
    std::fflush(stdout);
}

// Asserts and exceptions are also labelled "Error: ". The cast keeps UTF-8 bytes from 0x80 up,
// which a signed char would make negative and turn into '?'.
std::string TerminalLine(const LogEntry& entry) {
    std::string line = entry.kind == LogKind::Log ? "" : entry.kind == LogKind::Warning ? "Warning: " : "Error: ";
    // Messages quote names from the network, which must not be able to steer the terminal.
    for (const char c : entry.message)
        if (c != '\r')
            line += static_cast<unsigned char>(c) < ' ' && c != '\n' && c != '\t' ? '?' : c;
    return line;
}

void Deliver(const LogEntry& entry) {
    // What a listener logs goes to the terminal only; it would otherwise call itself for ever.
    if (!s_written.Peek() || std::exchange(s_delivering, true))
        return;
    s_written->RaiseGuarded(entry);
    s_delivering = false;
}

} // namespace

void Log::Write(LogKind kind, std::string_view message, std::string trace) {
    LogEntry entry{kind, std::string(message), std::move(trace)};
    if (entry.IsFailure() && entry.trace.empty())
        entry.trace = BackTrace();

    const bool onMainThread = std::this_thread::get_id() == s_mainThread;
    {
        const std::lock_guard lock(s_mutex);
        if (s_observer)
            s_observer(entry);
        // A plain error prints without its trace; asserts, exceptions and warnings that carry one
        // show it with their first line.
        if (s_toTerminal)
            Print(s_folder.Add(TerminalLine(entry), kind == LogKind::Error ? "" : entry.trace, Seconds()));
        // Past 1000 waiting entries, further ones reach the observer and the terminal but not the
        // listeners.
        if (!onMainThread && s_waiting.size() < kMostWaiting)
            s_waiting.push_back(entry);
    }
    // Outside the lock, because a listener may log and the mutex is not recursive.
    if (onMainThread)
        Deliver(entry);
}

Signal<const LogEntry&>& Log::Written() {
    return *s_written;
}

void Log::Flush() {
    std::vector<LogEntry> entries;
    {
        const std::lock_guard lock(s_mutex);
        // Swapping empties the queue and lets the listeners run unlocked; what other threads write
        // meanwhile waits for the next Flush.
        entries.swap(s_waiting);
        Print(s_folder.Due(Seconds()));
    }
    for (const LogEntry& entry : entries)
        Deliver(entry);
}

void Log::SetTerminalOutput(bool on) {
    const std::lock_guard lock(s_mutex);
    s_toTerminal = on;
}

void Log::SetObserver(std::function<void(const LogEntry&)> observer) {
    // Write calls the observer under this lock, so once this returns no thread is still inside the
    // previous one.
    const std::lock_guard lock(s_mutex);
    s_observer = std::move(observer);
}

} // namespace platform
