/*
 * Answers typed settings from one map into which a background download is merged lazily. Fetch
 * only starts the request; nothing is merged until a read goes through Find, which notices that
 * the request is done and has TakeFetched store its values through Set. Until then reads answer
 * from the values already in the map.
 */
#include "platform/services/RemoteSettings.h"

#include "platform/core/Log.h"
#include "platform/services/Http.h"

#include <limits>

namespace platform {
namespace {

/// A number of either kind that T can hold, cut to a T.
template <class T>
T NumberOr(const SettingValue* value, T fallback) {
    // NaN fails both comparisons below, so a null pointer, a bool or a string ends at the
    // fallback. For an int, 2.9 becomes 2, while 3000000000 is out of range and gives the
    // fallback.
    double number = std::numeric_limits<double>::quiet_NaN();
    if (const auto* whole = std::get_if<std::int64_t>(value))
        number = static_cast<double>(*whole);
    else if (const auto* real = std::get_if<double>(value))
        number = *real;
    const bool fits = number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
    return fits ? static_cast<T>(number) : fallback;
}

} // namespace

std::unique_ptr<RemoteSettings> RemoteSettings::CreateDefault() {
    const Settings& settings = Settings::Current();
    auto remote = std::make_unique<RemoteSettings>();
    remote->m_values = settings.remoteSettings;
    if (!settings.remoteSettingsUrl.empty())
        remote->Fetch(settings.remoteSettingsUrl);
    return remote;
}

bool RemoteSettings::GetBool(std::string_view key, bool fallback) {
    const auto* value = std::get_if<bool>(Find(key));
    return value ? *value : fallback;
}

int RemoteSettings::GetInt(std::string_view key, int fallback) {
    return NumberOr(Find(key), fallback);
}

float RemoteSettings::GetFloat(std::string_view key, float fallback) {
    return NumberOr(Find(key), fallback);
}

std::string RemoteSettings::GetString(std::string_view key, std::string_view fallback) {
    const auto* value = std::get_if<std::string>(Find(key));
    return value ? *value : std::string(fallback);
}

void RemoteSettings::Fetch(const std::string& url) {
    m_fetch = Http::Instance().GetOrFailed(url);
}

const SettingValue* RemoteSettings::Find(std::string_view key) {
    if (m_fetch && m_fetch->IsDone())
        TakeFetched();
    return ValueAt(m_values, key);
}

void RemoteSettings::TakeFetched() {
    // Clearing m_fetch first means a response is handled once, whether it succeeded or failed.
    const std::shared_ptr<HttpRequest> fetched = std::exchange(m_fetch, nullptr);
    if (!fetched->Error().empty())
        return Log::Warning("Remote settings were not fetched: {}", fetched->Error());
    try {
        // Parsing finishes before the first Set, so a response that cannot be parsed changes
        // nothing. Fetched values also replace those set by hand while the request was running.
        for (auto& [key, value] : ParseSettingValues(fetched->Text()))
            Set(key, std::move(value));
    } catch (const SettingsError& error) {
        Log::Warning("Remote settings were not taken from the response: {}", error.what());
    }
}

} // namespace platform
