#pragma once

#include "platform/core/Members.h"
#include "protocol/values/Dictionary.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace qv {

/// Walks every value of a record and writes them down exactly, absent ones and counts included, so two records read
/// alike when their text is equal. With `fill`, it first gives each value one of its own.
struct Walker {
    template <class T>
    void operator()(T& value) {
        if constexpr (HasMembers<T>) {
            ForEachMember(value, [this](std::string_view, auto& member) { (*this)(member); });
        } else if constexpr (requires { value.ticks; }) {
            (*this)(value.ticks);
        } else if constexpr (std::is_enum_v<T>) {
            value = fill ? static_cast<T>(next += 37) : value;
            seen += fmt::format("{} ", static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_arithmetic_v<T>) {
            value = fill ? static_cast<T>(next += 37) : value;
            seen += fmt::format("{} ", value);
        }
    }
    void operator()(std::string& text) {
        text = fill ? "текст" + std::to_string(++next) : text;
        seen += '"' + text + "\" ";
    }
    template <class T>
    void operator()(std::optional<T>& value) {
        if (fill)
            value = T();
        if (value)
            (*this)(*value);
        else
            seen += "null ";
    }
    template <class T>
    void operator()(std::vector<T>& list) {
        list.resize(fill ? 2 : list.size());
        seen += fmt::format("[{}] ", list.size());
        for (T& element : list)
            (*this)(element);
    }
    template <class K, class V>
    void operator()(Dictionary<K, V>& dictionary) {
        std::vector<std::pair<K, V>> entries(dictionary.begin(), dictionary.end());
        entries.resize(fill ? 2 : entries.size());
        seen += fmt::format("{{{}}} ", entries.size());
        dictionary = {};
        for (auto& [key, value] : entries) {
            (*this)(key);
            (*this)(value);
            dictionary.Add(key, value);
        }
    }

    bool fill = false;
    int next = 0;
    std::string seen;
};

/// The values of a record as Walker writes them down.
template <class T>
std::string Values(T record) {
    Walker walker;
    walker(record);
    return walker.seen;
}

} // namespace qv
