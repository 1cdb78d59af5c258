#pragma once

#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace qv {

/// A map that enumerates its (key, value) pairs in the order they were added, which is their order on the wire.
template <class K, class V>
class Dictionary {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    Dictionary() = default;
    Dictionary(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries)
            Add(key, value);
    }

    /// Throws std::invalid_argument when the key is taken.
    void Add(K key, V value) {
        if (contains(key))
            throw std::invalid_argument("An item with the same key has already been added.");
        Append(std::move(key), std::move(value));
    }

    /// Null when the key is not there.
    const V* Find(const K& key) const {
        const size_t position = PositionOf(key);
        return position < size() ? &m_entries[position].second : nullptr;
    }

    /// Adds a default value when the key is not there.
    V& operator[](const K& key) {
        const size_t position = PositionOf(key);
        if (position == size())
            Append(key, V{});
        return m_entries[position].second;
    }

    /// Throws std::out_of_range, naming the key, when it is not there.
    const V& at(const K& key) const {
        const size_t position = PositionOf(key);
        if (position == size()) {
            if constexpr (std::is_arithmetic_v<K>)
                throw std::out_of_range("The dictionary has no key " + std::to_string(key));
            else if constexpr (std::is_convertible_v<K, std::string>)
                throw std::out_of_range("The dictionary has no key \"" + std::string(key) + "\"");
            else
                throw std::out_of_range("The dictionary has no such key");
        }
        return m_entries[position].second;
    }

    bool contains(const K& key) const { return PositionOf(key) < size(); }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    void reserve(size_t count) { m_entries.reserve(count); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    bool operator==(const Dictionary& other) const { return m_entries == other.m_entries; }

private:
    /// Nearly every table is this small. Only the entries beyond pay for an index, which keeps a hostile payload
    /// from costing quadratic time.
    static constexpr size_t kScanned = 32;

    /// Names of equal length often differ in their first letter, which spares the call that compares them.
    static bool SameKey(const K& a, const K& b) {
        if constexpr (std::is_same_v<K, std::string>)
            return a.size() == b.size() && (a.empty() || (a.front() == b.front() && a == b));
        else
            return a == b;
    }

    size_t PositionOf(const K& key) const {
        for (size_t i = 0; i < size() && i < kScanned; ++i) {
            if (SameKey(m_entries[i].first, key))
                return i;
        }
        if (m_index.empty())
            return size();
        const auto found = m_index.find(key);
        return found == m_index.end() ? size() : found->second;
    }

    void Append(K key, V value) {
        if (size() >= kScanned)
            m_index.emplace(key, size());
        m_entries.emplace_back(std::move(key), std::move(value));
    }

    std::vector<value_type> m_entries;
    std::map<K, size_t> m_index;
};

} // namespace qv
