/*
 * Checks and converts what arrives on the wire before the engine uses it: a number that is not
 * finite, or a point too far out, throws instead of spreading through later calculations.
 */
#include "netclient/game/WireValues.h"

#include <fmt/core.h>

namespace qv::MMO::Client {

float Finite(float value) {
    if (!std::isfinite(value))
        throw Failure("The record holds a number that is not finite");
    return value;
}

vec3 Finite(vec3 value) {
    // Distances between points much farther out than this would not be finite.
    constexpr float kFarthest = 1e8f;
    for (const float coordinate : {value.x, value.y, value.z})
        if (std::abs(Finite(coordinate)) > kFarthest)
            throw Failure("The record holds a point beyond any world");
    return value;
}

Hashtable FiniteTable(const std::optional<Common::ItemCustomProperties>& properties) {
    Hashtable table = Present(properties, "properties").ToHashtable();
    for (const auto& [name, value] : table) {
        if (const auto* number = std::get_if<float>(&value))
            Finite(*number);
        else if (const auto* vector = std::get_if<Common::Vec3>(&value))
            Finite(ToVector(*vector));
    }
    return table;
}

std::string TextProperty(const Hashtable& table, const std::string& name) {
    const auto* value = FindProperty<std::string>(table, name);
    return value ? *value : std::string();
}

std::string PropertyText(const PropertyValue& value) {
    return std::visit(
        [&]<class T>(const T& held) {
            // Numbers and texts print their value, so an int 5 gives "5"; anything else prints
            // just its type name.
            if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>)
                return fmt::format("{}", held);
            else
                return std::string(Common::TypeName(value));
        },
        value);
}

} // namespace qv::MMO::Client
