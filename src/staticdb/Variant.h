#pragma once

#include "platform/core/Failure.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace qv::SqlTables {

/// One value of a static table: an int, a float or a text, with a null flag. The flag does not travel, so a
/// received cell is never null.
template <class T>
class Variant {
public:
    Variant() = default;
    explicit Variant(T val, bool isNull = false) : m_val(std::move(val)), m_isNull(isNull) {}

    /// The stored value, whatever the flag says.
    const T& Value() const { return m_val; }
    void SetValue(T val) {
        m_val = std::move(val);
        m_isNull = false;
    }
    bool IsNull() const { return m_isNull; }

private:
    T m_val{};
    bool m_isNull = true;
};

/// What a column takes from a table that arrived from outside, declared once beside the column. A value below `least`
/// or above `most`, or a float that is not finite, is not taken, and reads as absent. `mayLack` marks a column that
/// rows leave out in the normal course, so that its absence is no fault to report.
template <class T>
struct Accepts {
    T least = std::numeric_limits<T>::lowest();
    T most = std::numeric_limits<T>::max();
    bool mayLack = false;
};

template <>
struct Accepts<std::string> {
    bool mayLack = false;
};

/// A column of a row: a Variant, or none at all, which is a different state from a null Variant. Rows come from the
/// network too, so code outside the static database reads a cell with `Read()`, which is empty when the cell is absent
/// or holds what its column does not take, and never throws. `->` is for rows the code made itself: following an
/// absent cell throws an AbsentValue, a std::bad_optional_access that says so.
template <class T, Accepts<T> kAccepts = Accepts<T>{}>
class Cell {
public:
    using element_type = Variant<T>;
    static constexpr Accepts<T> kAccepted = kAccepts;

    Cell() = default;
    Cell(std::nullopt_t) {}
    Cell(Variant<T> variant) : m_variant(std::move(variant)) {}
    Cell(T val) : m_variant(std::in_place, std::move(val)) {}
    Cell(const char* val)
        requires std::is_same_v<T, std::string>
        : m_variant(std::in_place, val) {}

    explicit operator bool() const { return m_variant.has_value(); }
    Variant<T>& operator*() { return platform::Present(m_variant, kAbsent); }
    const Variant<T>& operator*() const { return platform::Present(m_variant, kAbsent); }
    Variant<T>* operator->() { return &platform::Present(m_variant, kAbsent); }
    const Variant<T>* operator->() const { return &platform::Present(m_variant, kAbsent); }

    /// Whether the column takes `value`.
    static constexpr bool Takes(const T& value) {
        if constexpr (std::is_floating_point_v<T>)
            return std::isfinite(value) && value >= kAccepts.least && value <= kAccepts.most;
        else if constexpr (std::is_arithmetic_v<T>)
            return value >= kAccepts.least && value <= kAccepts.most;
        else
            return true;
    }
    /// Present and taken by its column.
    bool IsSound() const { return m_variant && Takes(m_variant->Value()); }
    /// The value when the cell is sound, else nothing.
    std::optional<T> Read() const {
        if (!IsSound())
            return std::nullopt;
        return m_variant->Value();
    }
    /// The value when the cell is sound, else `fallback`.
    T ReadOr(T fallback) const { return IsSound() ? m_variant->Value() : std::move(fallback); }

private:
    static constexpr std::string_view kAbsent = "A row lacks a cell that is read";

    std::optional<Variant<T>> m_variant;
};

} // namespace qv::SqlTables
