#pragma once

#include <filesystem>
#include <string_view>

namespace platform {
class Engine;
}

namespace qv::content {

/// Builds a battle level and writes what a server needs of it into `folder`: its scene description
/// "<level>.scene.xml" and its hex grid "<level>.xml". The description numbers its objects from a counter that lasts as
/// long as the engine, so give each level a fresh one. Throws Failure.
void ExportLevel(platform::Engine& engine, std::string_view level, const std::filesystem::path& folder);

} // namespace qv::content
