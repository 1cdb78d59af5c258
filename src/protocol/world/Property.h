#pragma once

#include "platform/core/Signal.h"

#include <any>
#include <string>

// Observed values. A listener is removed by the id that AddListener returned. Main thread only.
namespace qv::MMO::Common::World::SceneObjectTypes {

class IProperty {
public:
    virtual ~IProperty() = default;
    virtual void SetValue(const std::any& val) = 0;
};

/// A named value whose listeners hear of every change.
template <class T>
class Property final : public IProperty {
public:
    using Listener = Callback<const std::string&, const T&>;

    Property(std::string strName, T val) : m_name(std::move(strName)), m_value(std::move(val)) {}

    const std::string& Name() const { return m_name; }
    const T& Value() const { return m_value; }

    void SetValue(const T& val) {
        if (val == m_value)
            return;
        m_value = val;
        m_listeners.Raise(m_name, m_value);
    }
    /// An empty `val` sets T's own empty value; anything but a T throws std::bad_any_cast.
    void SetValue(const std::any& val) override { SetValue(val.has_value() ? std::any_cast<T>(val) : T()); }

    ListenerId AddListener(Listener action, bool bInitCall = false) {
        const ListenerId id = m_listeners.Add(action);
        if (bInitCall)
            action(m_name, m_value);
        return id;
    }
    void RemoveListener(ListenerId id) { m_listeners.Remove(id); }

private:
    std::string m_name;
    T m_value;
    Signal<const std::string&, const T&> m_listeners;
};

} // namespace qv::MMO::Common::World::SceneObjectTypes

namespace qv::MMO::Common::Utils {

/// A value whose listeners hear of every assignment, changed or not.
template <class T>
class PropValue {
public:
    const T& Value() const { return m_value; }
    void SetValue(T val) {
        m_value = std::move(val);
        m_listeners.Raise(m_value);
    }

    ListenerId AddListener(Callback<const T&> action, bool bInitCall = false) {
        const ListenerId id = m_listeners.Add(action);
        if (bInitCall)
            action(m_value);
        return id;
    }
    void RemoveListener(ListenerId id) { m_listeners.Remove(id); }

private:
    T m_value{};
    Signal<const T&> m_listeners;
};

} // namespace qv::MMO::Common::Utils
