#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A file sealed with AES-256-GCM under a random key kept beside it, both readable by the user alone.
/// A write replaces the content as a whole or not at all, whenever the process dies. Failures are thrown.
class SealedFile {
public:
    /// The files are `name`.dat and `name`.key in `folder`.
    SealedFile(const std::filesystem::path& folder, const std::string& name);

    /// Empty when nothing was written yet.
    std::optional<std::string> Read() const;
    void Write(std::string_view content) const;

    /// Moves the file and its key to unused names, so that both can still be recovered. Answers the file's new path.
    std::filesystem::path SetAside() const;

private:
    std::optional<std::string> ReadKey() const;

    std::filesystem::path m_path;
    std::filesystem::path m_keyPath;
};

} // namespace platform
