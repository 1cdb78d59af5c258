#pragma once

#include "platform/core/Base.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

inline constexpr std::string_view kApplicationName = "Quorvane";
inline constexpr std::string_view kApplicationVersion = "1.0";

using SettingValue = std::variant<bool, std::int64_t, double, std::string>;
using SettingValues = std::map<std::string, SettingValue, std::less<>>;

/// Its message is one line for the user that names the file or the key.
struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads a JSON object of flags, numbers and texts. Throws SettingsError.
SettingValues ParseSettingValues(std::string_view json);

/// The settings file. Each field has the key of its name and keeps its default when the key is absent.
struct Settings {
    std::string lobbyAddress = "127.0.0.1";
    /// Two characters, shared with the servers.
    std::string connectionKey = "qv";
    /// "window": {"width", "height"}
    int windowWidth = 1280;
    int windowHeight = 720;
    SettingValues remoteSettings;
    std::string remoteSettingsUrl;
    /// The game's identifier at the video-ad network.
    std::string adsGameId = "quorvane";
    /// The store page on which the game is rated, its maker's page in the store, and the page of its videos.
    std::string rateUrl = "https://store.quorvane.example/game";
    std::string developerUrl = "https://store.quorvane.example/developer";
    std::string videosUrl = "https://videos.quorvane.example/";
    std::string supportMail = "support@quorvane.example";

    /// The settings of this run. Main thread only.
    static Settings& Current();
    /// Throws SettingsError.
    static Settings Load(const std::filesystem::path& file);
};

/// Where the game's files are.
class Folders {
public:
    /// The shipped `assets` folder, found from the executable's own place.
    static std::filesystem::path Assets();
    /// The player's data: the user's standard data folder unless another was set. Created on first use.
    static std::filesystem::path Data();
    static void SetData(std::filesystem::path folder);
};

} // namespace platform
