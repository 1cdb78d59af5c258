#pragma once

#include "platform/core/Failure.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qv::StaticData {

/// A look-up of an id that the table lacks. It keeps the stack of the look-up, which says who asked.
class RowMissing : public std::out_of_range, public platform::ThrowSite {
public:
    using std::out_of_range::out_of_range;
};

/// Rows by id, enumerated as (id, row) pairs in the order they were added. Rows are shared, so a reader that
/// keeps one keeps its values after the table has been replaced.
template <class Row>
class Table {
public:
    using key_type = std::int64_t;
    using mapped_type = std::shared_ptr<Row>;
    using value_type = std::pair<key_type, mapped_type>;

    /// Throws std::invalid_argument when the id is taken.
    void Add(key_type id, mapped_type row) {
        if (!m_positions.emplace(id, m_entries.size()).second)
            throw std::invalid_argument("Duplicate row id " + std::to_string(id));
        m_entries.emplace_back(id, std::move(row));
    }

    void Clear() {
        m_entries.clear();
        m_positions.clear();
    }

    /// The row, or null when the table has none under this id.
    mapped_type Find(key_type id) const {
        const auto found = m_positions.find(id);
        return found == m_positions.end() ? nullptr : m_entries[found->second].second;
    }

    /// Never null: throws RowMissing, a std::out_of_range, when the table has no row under this id.
    mapped_type operator[](key_type id) const {
        mapped_type row = Find(id);
        if (!row)
            throw RowMissing("No row with id " + std::to_string(id));
        return row;
    }

    bool ContainsKey(key_type id) const { return m_positions.contains(id); }
    int Count() const { return static_cast<int>(m_entries.size()); }

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::vector<value_type> m_entries;
    std::unordered_map<key_type, std::size_t> m_positions;
};

} // namespace qv::StaticData
