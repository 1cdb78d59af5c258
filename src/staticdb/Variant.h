#pragma once

#include "platform/core/Failure.h"

#include <optional>
#include <string>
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

/// A column of a row: a Variant, or none at all, which is a different state from a null Variant. Read it as
/// `row->price->Value()`. Rows come from the network too, so following an absent cell throws a std::bad_optional_access
/// that says so.
template <class T>
class Cell {
public:
    using element_type = Variant<T>;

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

private:
    static constexpr std::string_view kAbsent = "A row lacks a cell that is read";

    std::optional<Variant<T>> m_variant;
};

} // namespace qv::SqlTables
