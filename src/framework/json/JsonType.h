#pragma once

#include "framework/json/JsonNode.h"
#include "platform/core/Members.h"

#include <memory>
#include <tuple>
#include <typeinfo>

namespace qv::Fenwix {

/// Enumerations are read and written by name for values below this.
inline constexpr int kNamedEnumValues = 256;

/// What is known of a mapped class at run time, so that an object behind a pointer to its base keeps its own class.
/// The list of types is filled before `main` and never changes after that, so any thread may read it.
struct JsonType {
    std::string_view fullName;
    const std::type_info* type;
    // Objects are passed as pointers to this very class.
    std::shared_ptr<void> (*create)();
    std::shared_ptr<void> (*clone)(const void* object);
    JsonNode (*write)(const void* object);
    void (*read)(void* object, const JsonNode& node, bool skipErrors);
    /// The object as `base`, which is this class or one of its bases; else null.
    void* (*castTo)(void* object, const std::type_info& base);
    bool (*derivesFrom)(const std::type_info& base);

    static bool Add(const JsonType& added);
    static std::vector<const JsonType*> AllNamed(std::string_view fullName);
    /// Throws `JsonError` for a class that is not known.
    static const JsonType& Of(const std::type_info& type);
    /// The class that the node names, or `requested` when it names none. Throws `JsonError` unless that is one known
    /// class that derives from `requested`.
    static const JsonType& NamedIn(const JsonNode& node, const std::type_info& requested);

    template <class Base>
    std::shared_ptr<Base> As(const std::shared_ptr<void>& object) const {
        return {object, static_cast<Base*>(castTo(object.get(), typeid(Base)))};
    }

    template <class Base>
    std::shared_ptr<Base> Clone(const Base& object) const {
        return As<Base>(clone(dynamic_cast<const void*>(&object)));
    }
};

template <HasMembers T>
void CopyListedMembers(const T& source, T& target) {
    const auto tie = [](auto&... members) { return std::tie(members...); };
    target.ApplyToMembers(tie) = source.ApplyToMembers(tie);
    if constexpr (!std::is_void_v<typename T::MemberBase>)
        CopyListedMembers<typename T::MemberBase>(source, target);
}

template <HasMembers T>
std::shared_ptr<T> CloneListedMembers(const T& source) {
    auto copy = std::make_shared<T>();
    CopyListedMembers(source, *copy);
    return copy;
}

} // namespace qv::Fenwix
