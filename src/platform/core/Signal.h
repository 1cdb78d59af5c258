#pragma once

#include "platform/core/BlockPool.h"
#include "platform/core/Failure.h"
#include "platform/core/Handle.h"
#include "platform/core/SmallFunction.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

/// One function that may belong to an owner; calling it does nothing when it is empty or its owner is gone.
///
///     Callback<int> a{this, &Shop::OnBought};
///     Callback<int> b{this, [this](int id) { ... }};
///     Callback<int> c = [](int id) { ... };   // no owner: must capture nothing that can die first
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class F>
        requires(!std::same_as<std::remove_cvref_t<F>, Callback> && std::invocable<F&, Args...>)
    Callback(F&& function) : m_function(std::forward<F>(function)) {}
    template <class Owner, class F>
    Callback(Owner* owner, F function) : m_owner(owner->Life()) {
        if constexpr (std::is_member_function_pointer_v<F>)
            m_function = [owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); };
        else
            m_function = std::move(function);
    }

    explicit operator bool() const { return m_function && (!m_owner.IsSet() || m_owner.IsAlive()); }
    bool BelongsTo(const Tracked& owner) const { return m_owner == owner.Life(); }

    void operator()(Args... args) const {
        if (*this)
            m_function(std::forward<Args>(args)...);
    }

private:
    Lifetime m_owner;
    SmallFunction<Args...> m_function;
};

enum class ListenerId : std::uint32_t { None };

/// A multicast event. Listeners run in the order added and are skipped once their owner is gone. While it is being
/// raised, listeners may be added (they first hear the next raise) or removed, and the signal itself may be
/// destroyed. Main thread only.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(Signal&& other) noexcept : m_list(std::exchange(other.m_list, nullptr)) {}
    Signal& operator=(Signal&& other) noexcept {
        if (this != &other)
            Release(std::exchange(m_list, std::exchange(other.m_list, nullptr)));
        return *this;
    }
    ~Signal() { Release(m_list); }

    /// `function` is a method of `owner` or any callable.
    template <class Owner, class F>
    ListenerId Add(Owner* owner, F function) {
        return Add(Callback<Args...>(owner, std::move(function)));
    }

    ListenerId Add(Callback<Args...> callback) {
        MainThread::Expect("Added a listener to a signal");
        if (!m_list)
            m_list = MakePooled<List>().release();
        // Sweeping only once the list has doubled keeps adding to a long list cheap.
        if (m_list->listeners.size() >= 2 * m_list->sweptSize)
            m_list->Sweep();
        const auto id = ListenerId(++m_list->lastId);
        m_list->listeners.push_back(MakePooled<Listener>(Listener{std::move(callback), id}));
        return id;
    }

    /// Removes every listener of `owner`.
    void Remove(const Tracked* owner) {
        RemoveIf([owner](const Listener& listener) { return listener.callback.BelongsTo(*owner); });
    }
    void Remove(ListenerId id) {
        RemoveIf([id](const Listener& listener) { return listener.id == id; });
    }
    void Clear() {
        RemoveIf([](const Listener&) { return true; });
    }

    bool HasListeners() const {
        if (m_list)
            for (const auto& listener : m_list->listeners)
                if (listener->IsLive())
                    return true;
        return false;
    }

    /// What a listener throws reaches the caller, and the later listeners do not run.
    void Raise(Args... args) const {
        Walk([&](const Callback<Args...>& callback) { callback(args...); });
    }
    /// What a listener throws is logged, and the later listeners still run.
    void RaiseGuarded(Args... args) const {
        Walk([&](const Callback<Args...>& callback) { Guarded([&] { callback(args...); }); });
    }

private:
    struct Listener {
        Callback<Args...> callback;
        ListenerId id;

        bool IsLive() const { return id != ListenerId::None && callback; }
    };

    // Kept by the signal and by each raise in progress, so that a listener may destroy the signal. The count is a
    // plain one: signals belong to the main thread.
    struct List {
        std::vector<Pooled<Listener>, PoolAllocator<Pooled<Listener>>> listeners;
        std::uint32_t lastId = 0;
        int walkers = 0;
        int holders = 1;
        std::size_t sweptSize = 0;

        void Sweep() {
            if (walkers != 0)
                return;
            std::erase_if(listeners, [](const auto& listener) { return !listener->IsLive(); });
            sweptSize = listeners.size();
        }
    };

    struct Walker {
        explicit Walker(List* walked) : list(walked) {
            ++list->walkers;
            ++list->holders;
        }
        ~Walker() {
            --list->walkers;
            Release(list);
        }
        Walker(const Walker&) = delete;
        Walker& operator=(const Walker&) = delete;
        List* list;
    };

    static void Release(List* list) noexcept {
        if (list && --list->holders == 0)
            PooledDelete<List>()(list);
    }

    template <class Visit>
    void Walk(Visit visit) const {
        MainThread::Expect("Raised a signal");
        if (!m_list)
            return;
        const Walker walker(m_list);
        const auto& listeners = walker.list->listeners;
        for (std::size_t i = 0, count = listeners.size(); i < count; ++i)
            if (listeners[i]->id != ListenerId::None)
                visit(listeners[i]->callback);
    }

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        MainThread::Expect("Removed a listener from a signal");
        if (!m_list)
            return;
        for (auto& listener : m_list->listeners)
            if (matches(*listener))
                listener->id = ListenerId::None;
        m_list->Sweep();
    }

    List* m_list = nullptr;
};

} // namespace platform
