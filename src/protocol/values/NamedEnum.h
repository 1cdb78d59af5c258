#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

/// The name of `value` in an enumerator list such as "A, B = 5, C", or the number when it has none.
std::string EnumName(std::string_view enumerators, int value);

} // namespace qv

/// Declares an enum class and `ToString(value)` for it. Values are given as decimal literals.
#define QV_NAMED_ENUM(Name, Base, ...) QV_ENUM_WITH_NAMES(inline, Name, Base, __VA_ARGS__)
/// The same inside a class.
#define QV_NESTED_ENUM(Name, Base, ...) QV_ENUM_WITH_NAMES(friend, Name, Base, __VA_ARGS__)

#define QV_ENUM_WITH_NAMES(linkage, Name, Base, ...)                                                                   \
    enum class Name : Base;                                                                                            \
    linkage std::string ToString(Name value) {                                                                         \
        return ::qv::EnumName(#__VA_ARGS__, static_cast<int>(value));                                                  \
    }                                                                                                                  \
    enum class Name : Base { __VA_ARGS__ }
