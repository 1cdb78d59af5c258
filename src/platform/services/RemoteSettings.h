#pragma once

#include "platform/core/Settings.h"
#include "platform/services/Service.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class HttpRequest;

/// Values that can change without a new build: `RemoteSettings::Instance().GetBool("ChatEnable", true)`.
/// They start as the settings file's `remoteSettings`; when the setting `remoteSettingsUrl` is given, the JSON object
/// fetched from there is laid over them as soon as it arrives. A read answers its fallback when the key is missing
/// or its value is not of the kind asked for. A test may simply `Set` what it needs.
class RemoteSettings final : public Service<RemoteSettings> {
public:
    static std::unique_ptr<RemoteSettings> CreateDefault();

    bool HasKey(std::string_view key) { return Find(key) != nullptr; }
    bool GetBool(std::string_view key, bool fallback = false);
    int GetInt(std::string_view key, int fallback = 0);
    float GetFloat(std::string_view key, float fallback = 0);
    std::string GetString(std::string_view key, std::string_view fallback = {});

    void Set(std::string_view key, SettingValue value) { m_values[std::string(key)] = std::move(value); }

    /// Starts the background fetch. A failure is logged and leaves the values as they are.
    void Fetch(const std::string& url);

private:
    const SettingValue* Find(std::string_view key);
    void TakeFetched();

    SettingValues m_values;
    std::shared_ptr<HttpRequest> m_fetch;
};

} // namespace platform
