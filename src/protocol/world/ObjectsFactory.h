#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <string_view>

namespace qv::MMO::Common::Utils {

/// Enters a class into the factory of its base T under a short name.
template <class T>
struct RegInFactoryAttribute {
    template <class Class>
    static constexpr RegInFactoryAttribute Of(std::string_view className) {
        return {className, []() -> std::unique_ptr<T> { return std::make_unique<Class>(); }};
    }

    std::string_view name;
    std::unique_ptr<T> (*create)();
};

/// The code that defines T specialises this as a std::array of its classes. The client registers none.
template <class T>
inline constexpr std::span<const RegInFactoryAttribute<T>> kRegisteredClasses;

/// Makes the registered classes of T by name. An unknown name gives null.
template <class T>
class ObjectsFactory {
public:
    static constexpr const RegInFactoryAttribute<T>* Find(std::string_view strTypeName) {
        const auto found = std::ranges::find(kRegisteredClasses<T>, strTypeName, &RegInFactoryAttribute<T>::name);
        return found == kRegisteredClasses<T>.end() ? nullptr : &*found;
    }

    static std::unique_ptr<T> Produce(std::string_view strTypeName) {
        static_assert(
            std::ranges::all_of(kRegisteredClasses<T>, [](const auto& entry) { return Find(entry.name) == &entry; }),
            "Two registered classes have the same name");
        const auto* entry = Find(strTypeName);
        return entry ? entry->create() : nullptr;
    }
};

} // namespace qv::MMO::Common::Utils
