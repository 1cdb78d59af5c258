#pragma once

#include "protocol/values/Dictionary.h"
#include "protocol/values/Mathv.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qv::MMO::Common {

namespace World {
/// A reference to a scene object; -1 refers to none.
struct SceneObjectId {
    int32_t id = 0;
    bool operator==(const SceneObjectId&) const = default;
};
} // namespace World

/// The value of a named property; std::monostate is none. The last two kinds exist only in scene objects and cannot
/// travel in a property set.
using PropertyValue = std::variant<std::monostate, int32_t, float, std::string, Vec3, Vec4, uint8_t, bool,
                                   std::vector<int32_t>, World::SceneObjectId>;

using Hashtable = Dictionary<std::string, PropertyValue>;

/// Null unless the table has the name with exactly this type.
template <class T>
const T* FindProperty(const Hashtable& table, const std::string& name) {
    return std::get_if<T>(table.Find(name));
}

/// The name that XML Schema or the scene description gives to the type of the value; empty for none.
inline std::string_view TypeName(const PropertyValue& value) {
    constexpr std::string_view kNames[] = {"",     "int",          "float",   "string",     "Vec3",
                                           "Vec4", "unsignedByte", "boolean", "ArrayOfInt", "SceneObjectId"};
    static_assert(std::size(kNames) == std::variant_size_v<PropertyValue>);
    return kNames[value.index()];
}

} // namespace qv::MMO::Common
