/*
 * Turns the command line into settings and a data folder, or into an exit code. The options write
 * into local strings that keep their defaults when absent, and nothing takes effect until parsing
 * has succeeded. Errors from parsing, loading and folder creation end in the same handler.
 */
#include "platform/core/CommandLine.h"

#include "platform/core/Settings.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace platform {

std::optional<int> ApplyCommandLine(int argc, const char* const* argv) {
    std::string settingsFile = Folders::Assets() / "settings.json";
    std::string dataFolder;
    CLI::App options("Quorvane, a multiplayer battle game.", "quorvane");
    options.set_version_flag("--version", fmt::format("{} {}", kApplicationName, kApplicationVersion));
    // The parser would take a following option for the value: "--settings --version" is a missing file name.
    const auto notAnOption = [](std::string kind) {
        // An empty result accepts the value. A file whose name begins with a dash can still be
        // given as ./-name.
        return [missing = "1 required " + kind + " missing"](const std::string& value) {
            return value.starts_with('-') ? missing : std::string();
        };
    };
    options.add_option("--settings", settingsFile, "Use this settings file instead of the shipped one")
        ->type_name("FILE")
        ->check(notAnOption("FILE"), "");
    options.add_option("--data-dir", dataFolder, "Keep the player's data in this folder")
        ->type_name("DIR")
        ->check(notAnOption("DIR"), "");

    try {
        options.parse(argc, argv);
        Settings::Current() = Settings::Load(settingsFile);
        if (!dataFolder.empty()) {
            std::filesystem::create_directories(dataFolder);
            Folders::SetData(std::filesystem::absolute(dataFolder));
        }
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as exceptions derived from std::exception, so they must
        // be caught before the general handler.
        return options.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "quorvane: {}\n", error.what());
        return kUsageError;
    }
}

} // namespace platform
