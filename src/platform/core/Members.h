#pragma once

#include "platform/core/Base.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

/// Lists a type's fields once, in order, for the wire encoding, the JSON mapping and replication by name.
/// Write it in a public section, beside the fields; walk it with platform::ForEachMember.
///
///     struct Seat {
///         int m_id = -1;
///         std::string m_name;
///         QV_MEMBERS(m_id, m_name)
///     };
#define QV_MEMBERS(...) QV_MEMBERS_WITH_BASE(void __VA_OPT__(, ) __VA_ARGS__)

/// As QV_MEMBERS, for a type whose base has a list too: its own fields come first, then the base's.
#define QV_MEMBERS_WITH_BASE(Base, ...)                                                                                \
    using MemberBase = Base;                                                                                           \
    static constexpr std::string_view kMemberNames = #__VA_ARGS__; /* NOLINT(readability-redundant-string-init) */     \
    template <class Function>                                                                                          \
    constexpr decltype(auto) ApplyToMembers(Function&& function) {                                                     \
        return function(__VA_ARGS__);                                                                                  \
    }                                                                                                                  \
    template <class Function>                                                                                          \
    constexpr decltype(auto) ApplyToMembers(Function&& function) const {                                               \
        return function(__VA_ARGS__);                                                                                  \
    }

namespace platform {

template <class T>
concept HasMembers = requires { std::remove_cvref_t<T>::kMemberNames; };

namespace detail {

template <std::size_t Count>
constexpr std::array<std::string_view, Count> SplitMemberNames(std::string_view list) {
    std::array<std::string_view, Count> names;
    std::size_t start = 0;
    for (auto& name : names) {
        start = list.find_first_not_of(", ", start);
        name = list.substr(start, list.find_first_of(", ", start) - start);
        start += name.size();
    }
    return names;
}

template <class T, std::size_t Count>
inline constexpr auto kSplitMemberNames = SplitMemberNames<Count>(T::kMemberNames);

} // namespace detail

/// Calls `visit(name, field)` for every listed field of `object`, in order.
template <HasMembers T, class Visit>
constexpr void ForEachMember(T& object, Visit&& visit) {
    using Plain = std::remove_const_t<T>;
    object.ApplyToMembers([&](auto&... fields) {
        [[maybe_unused]] std::size_t index = 0;
        (visit(detail::kSplitMemberNames<Plain, sizeof...(fields)>[index++], fields), ...);
    });
    using Base = typename Plain::MemberBase;
    if constexpr (!std::is_void_v<Base>)
        ForEachMember(static_cast<std::conditional_t<std::is_const_v<T>, const Base, Base>&>(object), visit);
}

} // namespace platform
