#pragma once

#include "platform/core/Base.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

namespace detail {

template <auto Value>
constexpr auto EnumeratorName() {
    // Both compilers end the signature with "Value = Type::Name]", or with a cast number for a nameless value.
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_suffix(1);
    name.remove_prefix(name.find_last_of(": )") + 1);
    return name[0] >= '0' && name[0] <= '9' ? std::string_view() : name;
}

template <class Enum, int... Values>
constexpr auto EnumeratorNames(std::integer_sequence<int, Values...>) {
    return std::array{EnumeratorName<static_cast<Enum>(Values)>()...};
}

} // namespace detail

/// The name of a scoped enumeration's value in 0..Count-1; its number when it has none.
template <class Enum, int Count = 64>
std::string EnumName(Enum value) {
    static constexpr auto kNames = detail::EnumeratorNames<Enum>(std::make_integer_sequence<int, Count>());
    const auto number = static_cast<long long>(value);
    if (number < 0 || number >= Count || kNames[static_cast<std::size_t>(number)].empty())
        return std::to_string(number);
    return std::string(kNames[static_cast<std::size_t>(number)]);
}

/// The value in 0..Count-1 that has exactly this name.
template <class Enum, int Count = 64>
std::optional<Enum> EnumFromName(std::string_view name) {
    static constexpr auto kNames = detail::EnumeratorNames<Enum>(std::make_integer_sequence<int, Count>());
    for (std::size_t number = 0; number < kNames.size() && !name.empty(); ++number)
        if (kNames[number] == name)
            return static_cast<Enum>(number);
    return std::nullopt;
}

} // namespace platform
