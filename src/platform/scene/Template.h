#pragma once

#include "platform/scene/Component.h"

#include <functional>

namespace platform {

/// A named builder function; see Template. Copies share the builder and the prototype, which goes with the last copy.
class AnyTemplate {
public:
    /// Fills in the root object, which already has the template's name and its parent.
    using Builder = std::function<void(SceneObject& root)>;

    AnyTemplate() = default;
    AnyTemplate(std::string name, Builder build);

    explicit operator bool() const { return m_shared != nullptr; }
    bool operator==(const AnyTemplate&) const = default;

    // These throw a Failure when the template is empty.
    const std::string& Name() const;
    /// With the local transform that the builder gives it.
    SceneObject& InstantiateObject(SceneObject* parent = nullptr) const;
    /// Placed in the world before its creation callbacks run.
    SceneObject& InstantiateObject(vec3 position, quat rotation, SceneObject* parent = nullptr) const;
    /// One copy that never becomes active, built on first use, for reading the template's fields.
    SceneObject& PrototypeObject() const;

    /// Every template made in this run of the engine that something still holds, oldest first; copies count once.
    static std::vector<AnyTemplate> Held();

protected:
    [[noreturn]] void ThrowMissingComponent() const;

private:
    struct Shared;
    Shared& Checked() const;

    std::shared_ptr<Shared> m_shared;
};

/// A template whose root carries a T; Template<> hands out the root object itself.
///
///     Template<Crate> crate("Crate", [](SceneObject& root) { root.Add<Crate>().m_weight = 3; });
///     Crate& copy = crate.Instantiate(position, kNoRotation);
template <class T = SceneObject>
class Template : public AnyTemplate {
public:
    using AnyTemplate::AnyTemplate;
    Template() = default;
    Template(const AnyTemplate& other) : AnyTemplate(other) {}

    T& Instantiate(SceneObject* parent = nullptr) const { return Pick(InstantiateObject(parent)); }
    T& Instantiate(vec3 position, quat rotation, SceneObject* parent = nullptr) const {
        return Pick(InstantiateObject(position, rotation, parent));
    }
    const T& Prototype() const { return Pick(PrototypeObject()); }

private:
    T& Pick(SceneObject& root) const {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return root;
        } else {
            T* component = root.Get<T>();
            if (!component)
                ThrowMissingComponent();
            return *component;
        }
    }
};

} // namespace platform
