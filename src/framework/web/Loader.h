#pragma once

#include "framework/json/TryCatchPrefs.h"
#include "framework/timers/LongPeriodExpireTimer.h"

namespace platform {
class HttpRequest;
}

namespace qv::Fenwix {

enum class DataLocation { Reserved = 0, Url = 1, File = 2, Resource = 3, Prefs = 4 };

/// The address, the data and an error code: one of `Loader::kNoError`, `kWebError` and `kStartError`. With an error
/// the data is its description.
using DataEvent = Callback<const std::string&, const std::string&, int>;

/// Loads one JSON object from the framework's server and keeps the last good copy, with the moment at which it
/// expires, in the preference store. A load whose loader is destroyed ends silently. Main thread only.
class Loader : public Tracked {
public:
    static constexpr int kNoError = 0;
    static constexpr int kWebError = 1;
    static constexpr int kStartError = 2;

    /// `cacheKey` names the stored copy and the file on the server. Without a key or an interval nothing expires.
    Loader(std::string cacheKey, std::optional<TimeSpan> expireInterval);
    virtual ~Loader() = default;

    bool LoadInProgress() const { return m_loadInProgress; }
    bool Expired() const { return m_expireTime && m_expireTime->expired(); }

    /// `complete` gets the object and false, or the stored copy and true when the load failed.
    /// A call made while another load is in progress is dropped.
    template <class T>
    void Load(Callback<std::shared_ptr<T>, bool> complete) {
        const auto loaded = std::make_shared<std::shared_ptr<T>>();
        const auto store = [this, loaded](const std::string& data) {
            *loaded = JSON::Parse<T>(data);
            if (!*loaded)
                throw JsonError("The response holds no JSON object");
            SaveToCache(*loaded);
        };
        StartLoad(store,
                  [this, loaded, complete](bool error) { complete(error ? LoadFromCache<T>() : *loaded, error); });
    }

    template <class T>
    std::shared_ptr<T> LoadFromCache() const {
        return m_serializeCacheKey.empty() ? nullptr : TryCatchPrefs::LoadObject<T>(m_serializeCacheKey);
    }

    template <class T>
    void SaveToCache(const T& object) const {
        if (!m_serializeCacheKey.empty())
            TryCatchPrefs::SaveObject(m_serializeCacheKey, object);
    }

    void SaveExpireTime() const;
    /// Ends in a changing query, so that no cache on the way answers it.
    std::string GetPlatformUrl() const;

    /// Only `DataLocation::Url` is served; any other location never calls back. The answer is always empty.
    static std::string LoadData(const std::string& address, DataLocation location, const DataEvent& callback);
    /// There is no time limit.
    static void LoadFromWeb(const std::string& address, const DataEvent& callback);

    Signal<> TimerExpiredEvent;

protected:
    virtual void ExpireTimeIntervalExpired();
    /// Moves the expiry to one interval from now; only a successful load stores it.
    void RenewExpireTime();

private:
    using StoreStep = std::function<void(const std::string& data)>;

    void StartLoad(StoreStep store, std::function<void(bool error)> complete);
    bool TakeResponse(const StoreStep& store, const std::string& data, int error) const;
    static Routine LoadWWW(std::shared_ptr<HttpRequest> request, DataEvent callback);

    std::string m_serializeCacheKey;
    std::string m_serializeExpireTimeKey;
    std::optional<LongPeriodExpireTimer> m_expireTime;
    std::optional<TimeSpan> m_expireInterval;
    bool m_loadInProgress = false;
};

} // namespace qv::Fenwix
