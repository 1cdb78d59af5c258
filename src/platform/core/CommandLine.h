#pragma once

#include "platform/core/Base.h"

#include <optional>

namespace platform {

/// The exit code for a bad option or a bad settings file.
inline constexpr int kUsageError = 2;

/// Reads the game's command line and puts its settings file and data folder into effect. Answers an exit code when
/// the program should stop instead of running, after printing the help, the version or one line about what is wrong.
std::optional<int> ApplyCommandLine(int argc, const char* const* argv);

} // namespace platform
