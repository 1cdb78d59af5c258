#pragma once

#include "framework/core/Core.h"
#include "framework/web/ConnectionUtils.h"
#include "framework/web/Loader.h"

namespace qv::Fenwix {

/// A `Loader` that holds the current T: the one last loaded or set, else the stored copy, else a default.
template <class T>
class ObjectLoader : public Loader {
public:
    using InitDefaultHandler = std::function<std::shared_ptr<T>()>;

    using Loader::Load;
    using Loader::Loader;

    std::shared_ptr<T> InitDefault() const { return InitDefaultCallback ? InitDefaultCallback() : nullptr; }

    /// Also replaces the stored copy.
    void SetObj(std::shared_ptr<T> object) {
        m_obj = std::move(object);
        SaveToCache(m_obj);
    }

    /// Null when there is no object, no stored copy and no default.
    std::shared_ptr<T> Get() {
        Load();
        return m_obj;
    }

    void Load() {
        if (!m_obj)
            m_obj = LoadFromCache<T>();
        if (!m_obj)
            SetObj(InitDefault());
    }

    /// Raises `LoadedEvent` with the new object, or with none when the server cannot be reached. When the server is
    /// there but the load fails, nothing changes and nothing is raised.
    void LoadFromServer() {
        Core::Instance().Debug(TypeName(typeid(T)) + " start loading from server");
        RenewExpireTime();
        ConnectionUtils::IsInternetAccessAvailable({this, &ObjectLoader::OnInternetChecked}, kInternetCheckTimeout);
    }

    InitDefaultHandler InitDefaultCallback;
    Callback<std::shared_ptr<T>> LoadedEvent;

private:
    static constexpr float kInternetCheckTimeout = 15;

    void OnInternetChecked(bool available) {
        if (available)
            return Loader::Load<T>({this, &ObjectLoader::OnLoaded});
        Core::Instance().Debug("internet - NOT Available");
        LoadedEvent(nullptr);
    }

    void OnLoaded(const std::shared_ptr<T>& object, bool error) {
        if (error)
            return;
        SetObj(object);
        LoadedEvent(object);
    }

    std::shared_ptr<T> m_obj;
};

} // namespace qv::Fenwix
