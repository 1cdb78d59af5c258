#pragma once

#include "framework/json/TryCatchPrefs.h"
#include "platform/core/DateTime.h"
#include "platform/core/Signal.h"
#include "protocol/values/Dictionary.h"

namespace qv::Fenwix {

template <class T>
class ObjectLoader;

struct FenwixConfig {
    int version = 0;
    bool enableAnalitics = false;
    std::optional<Dictionary<std::string, std::string>> keys;

    QV_MEMBERS(version, enableAnalitics, keys)
    static constexpr std::string_view kJsonName = "Fenwix.FenwixConfig";
};

/// The framework's core: its server address, its log, its configuration, and whole objects in the preference store.
/// `FenwixBehaviour` initialises it; `Save`, `Load` and the log work before that too. Main thread only.
class Core : public Tracked {
public:
    static constexpr TimeSpan DayInterval{kTicksPerDay};

    static Core& Instance();
    Core();
    ~Core();

    void Init(std::string serverUrl, std::string appName, std::string userData, TimeSpan cacheInterval);

    const std::string& Url() const { return m_serverUrl; }
    const std::string& AppName() const { return m_appName; }
    const std::string& UserData() const { return m_userData; }
    /// The name under which the servers keep this client's files.
    static std::string_view PlatformStr() { return "Android"; }

    /// Logged only in debug mode.
    void Debug(std::string_view text) const;
    static void Error(std::string_view text);

    /// Stores the object (see `JSON` for what its type needs) and saves the store. Throws when that fails.
    template <class T>
    static void Save(std::string_view key, const T& object) {
        TryCatchPrefs::SaveObject(key, object);
    }
    /// Null when nothing readable is stored.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view key) {
        return TryCatchPrefs::LoadObject<T>(key);
    }

    bool IsCfgKeyValid(std::string_view name) const { return FindCfg(name).has_value(); }
    std::string GetCfgStr(std::string_view name, std::string_view fallback) const;
    /// These two throw when the value is not a number.
    int GetCfgInt(std::string_view name, int fallback) const;
    float GetCfgFloat(std::string_view name, float fallback) const;

    void OnConfigLoaded(const std::shared_ptr<FenwixConfig>& config);

    bool DebugMode = false;
    /// Whether the web loader asks for each platform's own files.
    bool DifferentPlatforms = false;
    bool IsCfgLoaded = false;
    Signal<> onCfgLoadCompete;

private:
    std::optional<std::string> FindCfg(std::string_view name) const;

    std::string m_appName;
    std::string m_userData;
    std::string m_serverUrl;
    std::unique_ptr<ObjectLoader<FenwixConfig>> m_config;
};

} // namespace qv::Fenwix
