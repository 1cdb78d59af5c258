/*
 * Fetches a JSON file over HTTP and tracks when the stored copy expires. `StartLoad` builds the
 * address and starts `LoadFromWeb`, whose routine polls the request once a frame and passes the
 * outcome on to `TakeResponse`; that runs the caller's store step and saves the expiry, and
 * `complete` hears last. The in-progress flag spans the whole path and admits one load at a time.
 */
#include "framework/web/Loader.h"

#include "framework/core/Core.h"
#include "platform/core/Failure.h"
#include "platform/core/Time.h"
#include "platform/services/Http.h"

#include <fmt/format.h>

namespace qv::Fenwix {

Loader::Loader(std::string cacheKey, std::optional<TimeSpan> expireInterval)
    : m_serializeCacheKey(std::move(cacheKey)), m_expireInterval(expireInterval) {
    // Without both, `m_expireTime` stays empty, which turns expiry checks, renewal and saving into
    // no-ops.
    if (m_serializeCacheKey.empty() || !m_expireInterval)
        return;

    m_serializeExpireTimeKey = m_serializeCacheKey + "_expireTime";
    m_expireTime.emplace();
    if (TryCatchPrefs::HasKey(m_serializeExpireTimeKey))
        m_expireTime->SetExpireTime(TryCatchPrefs::GetDouble(m_serializeExpireTimeKey));
    else
        SaveExpireTime();
    m_expireTime->timerIntervalExpireEvent.Add(this, &Loader::ExpireTimeIntervalExpired);
}

void Loader::SaveExpireTime() const {
    if (m_expireTime)
        TryCatchPrefs::SetDoubleAndSave(m_serializeExpireTimeKey, m_expireTime->expireTime());
}

std::string Loader::GetPlatformUrl() const {
    const Core& core = Core::Instance();
    // For the key "shop" the address ends in "/shop.json?" and the current ticks.
    return fmt::format("{}{}/{}.json?{}", core.Url(), core.DifferentPlatforms ? Core::PlatformStr() : "",
                       m_serializeCacheKey, Time::LocalNow().ticks);
}

std::string Loader::LoadData(const std::string& address, DataLocation location, const DataEvent& callback) {
    if (location == DataLocation::Url)
        LoadFromWeb(address, callback);
    return {};
}

void Loader::LoadFromWeb(const std::string& address, const DataEvent& callback) {
    Core::Instance().Debug("Load url: " + address);
    try {
        TimeController::RunCoroutine(LoadWWW(Http::Instance().Get(address), callback));
    } catch (const std::exception& error) {
        Core::Instance().Debug(std::string("Load failed - ") + error.what());
        // A request that cannot be started is reported at once, before this method returns.
        callback(address, error.what(), kStartError);
    }
}

void Loader::ExpireTimeIntervalExpired() {
    GeneralExtensions::SafeCall(TimerExpiredEvent);
}

void Loader::RenewExpireTime() {
    if (m_expireTime)
        m_expireTime->SetExpireTimeByInterval(*m_expireInterval);
}

void Loader::StartLoad(StoreStep store, std::function<void(bool error)> complete) {
    // The flag is set before the load starts, because a start error calls `onData` inside
    // `LoadData`.
    if (std::exchange(m_loadInProgress, true))
        return;
    const auto onData = [this, store = std::move(store),
                         complete = std::move(complete)](const std::string&, const std::string& data, int error) {
        const bool stored = TakeResponse(store, data, error);
        // Cleared before `complete`, so that it may start the next load.
        m_loadInProgress = false;
        complete(!stored);
    };
    LoadData(GetPlatformUrl(), DataLocation::Url, {this, onData});
}

bool Loader::TakeResponse(const StoreStep& store, const std::string& data, int error) const {
    Core::Instance().Debug("Load compete");
    if (error != kNoError) {
        Core::Error(fmt::format("Error:{}", error));
        Core::Instance().Debug("Load compete");
        return false;
    }
    bool stored = false;
    Swallow(
        [&] {
            // If storing throws, the expiry is not saved and `stored` stays false, so the load
            // counts as failed.
            store(data);
            SaveExpireTime();
            stored = true;
        },
        LogException);
    return stored;
}

Routine Loader::LoadWWW(std::shared_ptr<HttpRequest> request, DataEvent callback) {
    // Waits at least one frame, so the callback is not raised from within the try block of
    // `LoadFromWeb`.
    do {
        co_await Wait::NextFrame();
    } while (!request->IsDone());

    if (request->Error().empty())
        callback(request->Url(), request->Text(), kNoError);
    else
        callback(request->Url(), "Web error: " + request->Error(), kWebError);
}

} // namespace qv::Fenwix
