#pragma once

#include "platform/core/Signal.h"

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogKind { Error, Assert, Warning, Log, Exception };

struct LogEntry {
    LogKind kind = LogKind::Log;
    std::string message;
    /// Filled for errors, asserts and exceptions.
    std::string trace;

    bool IsFailure() const { return kind != LogKind::Log && kind != LogKind::Warning; }
};

/// The engine's log: any thread may write. One argument is written as it stands; with more, the first is a format.
class Log {
public:
    static void Write(LogKind kind, std::string_view message, std::string trace = {});

    static void Info(std::string_view message) { Write(LogKind::Log, message); }
    static void Warning(std::string_view message) { Write(LogKind::Warning, message); }
    static void Error(std::string_view message) { Write(LogKind::Error, message); }

    template <class First, class... Rest>
    static void Info(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
    template <class First, class... Rest>
    static void Warning(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
    template <class First, class... Rest>
    static void Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }

    /// Raised on the main thread for every entry; those of other threads arrive with the next Flush.
    static Signal<const LogEntry&>& Written();
    /// Hands other threads' entries to the listeners. The engine calls it every frame.
    static void Flush();
    /// Whether entries also go to the terminal (they do at first).
    static void SetTerminalOutput(bool on);
    /// Sees every entry as it is written, on the writing thread and under the log's lock, so it must not write to the
    /// log itself. Unlike the listeners it outlives the engine; a test harness checks every run with it.
    static void SetObserver(std::function<void(const LogEntry&)> observer);
};

} // namespace platform
