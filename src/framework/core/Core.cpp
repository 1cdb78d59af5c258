/*
 * Holds the framework's settings and answers look-ups in a configuration that an `ObjectLoader`
 * fetches. `Init` stores the names and address and starts the load; `OnConfigLoaded` then marks
 * the configuration as loaded and tells the listeners. The typed getters all go through `FindCfg`,
 * which asks the loader anew each time, so they can be called at any stage and give their fallback
 * while there is nothing to find.
 */
#include "framework/core/Core.h"

#include "framework/web/ObjectLoader.h"
#include "platform/core/Log.h"
#include "platform/core/RunLocal.h"
#include "platform/core/Text.h"

namespace qv::Fenwix {
namespace {

constexpr std::string_view kLogPrefix = "FenwixAPI: ";

RunLocal<Core> s_core;

} // namespace

Core& Core::Instance() {
    return *s_core;
}

// Defined here because the header only declares `ObjectLoader`, and destroying the `unique_ptr` to
// it needs the complete type.
Core::Core() = default;
Core::~Core() = default;

void Core::Init(std::string serverUrl, std::string appName, std::string userData, TimeSpan cacheInterval) {
    m_appName = std::move(appName);
    m_userData = std::move(userData);
    m_serverUrl = std::move(serverUrl);
    Debug("Load config form " + m_serverUrl);

    m_config = std::make_unique<ObjectLoader<FenwixConfig>>("FenwixConfig", cacheInterval);
    m_config->Load();
    m_config->LoadedEvent = {this, &Core::OnConfigLoaded};
}

void Core::Debug(std::string_view text) const {
    if (DebugMode)
        Log::Info("{}{}", kLogPrefix, text);
}

void Core::Error(std::string_view text) {
    Log::Warning("{}{}", kLogPrefix, text);
}

std::string Core::GetCfgStr(std::string_view name, std::string_view fallback) const {
    return FindCfg(name).value_or(std::string(fallback));
}

int Core::GetCfgInt(std::string_view name, int fallback) const {
    const std::optional<std::string> value = FindCfg(name);
    if (!value)
        return fallback;
    // The fallback covers only a missing key. A value that is present but unusable throws,
    // including one beyond the range of int: "3000000000" does not fit a 32-bit int and is
    // refused, not cut down.
    if (const auto number = text::ParseInt(*value); number && std::in_range<int>(*number))
        return static_cast<int>(*number);
    throw Failure(fmt::format("The configuration value {} is not an integer", name));
}

float Core::GetCfgFloat(std::string_view name, float fallback) const {
    const std::optional<std::string> value = FindCfg(name);
    if (!value)
        return fallback;
    if (const auto number = text::ParseNumber(*value))
        return static_cast<float>(*number);
    throw Failure(fmt::format("The configuration value {} is not a number", name));
}

void Core::OnConfigLoaded(const std::shared_ptr<FenwixConfig>& config) {
    // Set before the signal is raised, so listeners already see it as true. Both happen even when
    // `config` is null, so the signal alone does not prove that there are any keys.
    IsCfgLoaded = true;
    onCfgLoadCompete.Raise();
    if (config && config->keys)
        for (const auto& [key, value] : *config->keys)
            Debug(fmt::format("{} = {}", key, value));
}

std::optional<std::string> Core::FindCfg(std::string_view name) const {
    const std::shared_ptr<FenwixConfig> config = m_config ? m_config->Get() : nullptr;
    const std::string* value = config && config->keys ? config->keys->Find(std::string(name)) : nullptr;
    // Returns a copy, since the pointer refers into a configuration that this function holds only
    // until it returns.
    return value ? std::optional(*value) : std::nullopt;
}

} // namespace qv::Fenwix
