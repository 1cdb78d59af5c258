#pragma once

#include "platform/core/Members.h"

#include <algorithm>
#include <concepts>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

/// Names the fields of a component that content must set: handles, templates, callbacks, shared pointers, a range of
/// them (which must not be empty), or a struct of them with a member list, whose members are all required. Write it
/// beside the fields; a single field of a field is written as it reads, `m_row.icon`.
///
///     Handle<Label> m_title;
///     Template<Row> m_row;
///     Handle<Image> m_badge;  // may be left empty
///     QV_REQUIRED(m_title, m_row)
///
/// The engine checks the list once, when the builder that made the component has finished and before its creation
/// callback, and logs each field that is still empty.
#define QV_REQUIRED(...) QV_REQUIRED_WITH_BASE(::platform::Component, __VA_ARGS__)

/// As QV_REQUIRED, for a component whose base has a list too.
#define QV_REQUIRED_WITH_BASE(Base, ...)                                                                               \
    void CheckBindings(::platform::BindingCheck& check) const override {                                               \
        Base::CheckBindings(check);                                                                                    \
        check.Require(#__VA_ARGS__, __VA_ARGS__);                                                                      \
    }

namespace platform {

class Component;

/// Something that reads as false while it is not set. Numbers and raw pointers are not bindings.
template <class T>
concept Binding =
    std::is_class_v<T> && !std::ranges::range<T> && requires(const T& field) { static_cast<bool>(field); };

template <class T>
concept BindingRange = std::ranges::range<T> && Binding<std::ranges::range_value_t<T>>;

template <class T>
concept BindingGroup = HasMembers<T> || (std::ranges::range<T> && HasMembers<std::ranges::range_value_t<T>>);

/// Walks one component's list of required fields; see QV_REQUIRED.
class BindingCheck {
public:
    explicit BindingCheck(const Component& component) : m_component(component) {}

    template <class... Fields>
    void Require(std::string_view names, const Fields&... fields) {
        const auto split = detail::SplitMemberNames<sizeof...(Fields)>(names);
        std::size_t index = 0;
        (Check(split[index++], fields), ...);
    }

    /// Every missing binding reported in this run of the engine, once each, as logged.
    static const std::vector<std::string>& Reported();

private:
    template <class T>
    void Check(std::string_view name, const T& field) {
        if constexpr (HasMembers<T>) {
            ForEachMember(field, [&](std::string_view member, const auto& value) {
                Check(std::string(name).append(".").append(member), value);
            });
        } else if constexpr (BindingGroup<T>) {
            if (std::ranges::empty(field))
                Missing(name);
            for (const auto& element : field)
                Check(name, element);
        } else {
            static_assert(Binding<T> || BindingRange<T>, "QV_REQUIRED takes handles, templates, callbacks, shared "
                                                         "pointers, ranges of them and structs of them");
            if (!IsSet(field))
                Missing(name);
        }
    }
    template <Binding T>
    static bool IsSet(const T& field) {
        return static_cast<bool>(field);
    }
    template <BindingRange T>
    static bool IsSet(const T& fields) {
        return !std::ranges::empty(fields) &&
               std::ranges::all_of(fields, [](const auto& field) { return static_cast<bool>(field); });
    }
    void Missing(std::string_view field) const;

    const Component& m_component;
};

} // namespace platform
