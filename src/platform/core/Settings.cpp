/*
 * Turns a JSON settings file into a Settings value and finds the folders the game uses. Load
 * parses the file and hands the result to FromJson, which reads it key by key through Section; a
 * wrong type or range ends in a SettingsError that Load prefixes with the file's name. Load leaves
 * Current() untouched, so its result takes effect only when the caller stores it there.
 */
#include "platform/core/Settings.h"

#include "platform/core/RunLocal.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace platform {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr int kSmallestWindow = 64;
constexpr int kLargestWindow = 16384;

RunLocal<Settings> s_current;
// Empty until Data() or SetData() fills it; Data() takes an empty path to mean that no folder was
// chosen.
RunLocal<fs::path> s_dataFolder;

/// Reads the keys of one JSON object into fields.
class Section {
public:
    // Keeps a reference to `object`, which must outlive this Section. The prefix, such as
    // "window.", names the key in full in messages.
    Section(const Json& object, std::string prefix) : m_object(object), m_prefix(std::move(prefix)) {}

    void Read(const char* key, std::string& field) const {
        if (const Json* value = Find(key, &Json::is_string, "a text"))
            field = value->get<std::string>();
    }

    void Read(const char* key, int& field, int min, int max) const {
        const std::string expected = fmt::format("a whole number from {} to {}", min, max);
        if (const Json* value = Find(key, &Json::is_number_integer, expected)) {
            // Compares the JSON number before narrowing it, so 4294967396 is refused; read as an
            // int first, it would wrap to 100 and pass for a width.
            if (*value < min || *value > max)
                Refuse(key, expected);
            field = value->get<int>();
        }
    }

    SettingValues Values() const {
        SettingValues field;
        for (const auto& [name, value] : m_object.items()) {
            if (value.is_boolean())
                field[name] = value.get<bool>();
            else if (value.is_number_integer())
                field[name] = value.get<std::int64_t>();
            else if (value.is_number())
                field[name] = value.get<double>();
            else if (value.is_string())
                field[name] = value.get<std::string>();
            else
                Refuse(name, "true, false, a number or a text");
        }
        return field;
    }

    Section Child(const char* key) const {
        // Stands in for an absent key, so that reads from the child find nothing and the fields
        // keep their defaults. It is static because the returned Section refers to it.
        static const Json kEmpty = Json::object();
        const Json* value = Find(key, &Json::is_object, "an object");
        return {value ? *value : kEmpty, m_prefix + key + "."};
    }

    [[noreturn]] void Refuse(std::string_view key, std::string_view expected) const {
        throw SettingsError(fmt::format("\"{}{}\" must be {}", m_prefix, key, expected));
    }

private:
    // Null means that the key is absent, which is no error. A value of the wrong type throws, and
    // so does a JSON null.
    const Json* Find(const char* key, bool (Json::*hasType)() const noexcept, std::string_view expected) const {
        const auto found = m_object.find(key);
        if (found == m_object.end())
            return nullptr;
        if (!((*found).*hasType)())
            Refuse(key, expected);
        return &*found;
    }

    const Json& m_object;
    std::string m_prefix;
};

Settings FromJson(const Json& json) {
    if (!json.is_object())
        throw SettingsError("it must hold a JSON object");
    Settings settings;
    const Section root(json, "");
    root.Read("lobbyAddress", settings.lobbyAddress);
    root.Read("connectionKey", settings.connectionKey);
    if (settings.connectionKey.size() != 2)
        root.Refuse("connectionKey", "two characters");
    const Section window = root.Child("window");
    window.Read("width", settings.windowWidth, kSmallestWindow, kLargestWindow);
    window.Read("height", settings.windowHeight, kSmallestWindow, kLargestWindow);
    settings.remoteSettings = root.Child("remoteSettings").Values();
    root.Read("remoteSettingsUrl", settings.remoteSettingsUrl);
    root.Read("adsGameId", settings.adsGameId);
    root.Read("rateUrl", settings.rateUrl);
    root.Read("developerUrl", settings.developerUrl);
    root.Read("videosUrl", settings.videosUrl);
    root.Read("supportMail", settings.supportMail);
    return settings;
}

// A relative XDG_DATA_HOME is passed over, as the XDG rules demand. Without HOME the path starts
// at the working directory.
fs::path StandardDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fs::path(data) / "quorvane";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/quorvane";
}

} // namespace

SettingValues ParseSettingValues(std::string_view json) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object,
    // so it ends in the same error as a JSON array.
    const Json object = Json::parse(json, nullptr, false);
    if (!object.is_object())
        throw SettingsError("it must hold a JSON object");
    return Section(object, "").Values();
}

Settings& Settings::Current() {
    return *s_current;
}

Settings Settings::Load(const fs::path& file) {
    try {
        std::ifstream stream(file);
        if (!stream)
            throw SettingsError("it cannot be read");
        return FromJson(Json::parse(stream));
    } catch (const Json::parse_error& error) {
        // The line reads better without the library's own tag, such as "[json.exception.parse_error.101] ".
        const std::string_view message = error.what();
        const std::size_t tagEnd = message.starts_with('[') ? message.find("] ") : std::string_view::npos;
        throw SettingsError(fmt::format("settings file {}: {}", file.string(),
                                        tagEnd == std::string_view::npos ? message : message.substr(tagEnd + 2)));
    } catch (const std::exception& error) {
        // Catches the SettingsErrors thrown in the try block too, so a bad key is reported with
        // both the file and the key.
        throw SettingsError(fmt::format("settings file {}: {}", file.string(), error.what()));
    }
}

fs::path Folders::Assets() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "assets";
}

fs::path Folders::Data() {
    if (s_dataFolder->empty())
        *s_dataFolder = StandardDataFolder();
    // Whoever writes there reports the failure.
    std::error_code ignored;
    fs::create_directories(*s_dataFolder, ignored);
    return *s_dataFolder;
}

void Folders::SetData(fs::path folder) {
    *s_dataFolder = std::move(folder);
}

} // namespace platform
