/*
 * Keeps named values in one dictionary per type and converts the whole set to and from a single
 * mixed table. Setters, getters and conversions all reach a dictionary through the local Present,
 * so an absent one fails the same way everywhere. FromHashtable stores through the setters, and
 * ToHashtable merges the dictionaries back in a fixed order.
 */
#include "protocol/values/ItemCustomProperties.h"

#include "platform/core/Failure.h"

namespace qv::MMO::Common {
namespace {

// Supplies the dictionary's name for the failure message. The last branch takes whatever is left,
// so a new stored type needs its own branch or it is reported as "flags".
template <class Stored>
constexpr const char* DictionaryName() {
    if constexpr (std::is_same_v<Stored, float>)
        return "floats";
    else if constexpr (std::is_same_v<Stored, int32_t>)
        return "integers";
    else if constexpr (std::is_same_v<Stored, OptionalText>)
        return "texts";
    else if constexpr (std::is_same_v<Stored, std::optional<Vec4>>)
        return "four-vectors";
    else if constexpr (std::is_same_v<Stored, std::optional<Vec3>>)
        return "three-vectors";
    else if constexpr (std::is_same_v<Stored, uint8_t>)
        return "bytes";
    else
        return "flags";
}

// Deduces constness from the argument, so the same helper serves the setters and the const
// getters.
template <class Values>
auto& Present(Values& values) {
    using Stored = typename std::remove_cvref_t<Values>::value_type::mapped_type;
    return platform::Present(values, "The property set has no ", DictionaryName<Stored>());
}

template <class Stored, class T>
T Get(const ItemCustomProperties::Values<Stored>& values, const std::string& name, const T& fallback) {
    const Stored* found = Present(values).Find(name);
    // Wrapping the entry in std::optional<T> treats plain and optional storage alike: a plain
    // value is always returned, while an entry that is itself empty gives the fallback, just as a
    // missing name does.
    return found ? std::optional<T>(*found).value_or(fallback) : fallback;
}

template <class T>
PropertyValue ToValue(const T& value) {
    return value;
}

// Overload resolution prefers this more specialised form for optionals; an empty one becomes
// std::monostate, so its name still appears in the table.
template <class T>
PropertyValue ToValue(const std::optional<T>& value) {
    return value ? PropertyValue(*value) : PropertyValue();
}

template <class Stored>
void AddAll(Hashtable& table, const ItemCustomProperties::Values<Stored>& values) {
    for (const auto& [name, value] : Present(values))
        table.Add(name, ToValue(value));
}

} // namespace

// Every dictionary starts present but empty. A default-constructed optional would be absent, and
// the first setter would throw.
ItemCustomProperties::ItemCustomProperties()
    : m_floats(std::in_place),
      m_ints(std::in_place),
      m_strings(std::in_place),
      m_vec4(std::in_place),
      m_vec3(std::in_place),
      m_bytes(std::in_place),
      m_bools(std::in_place) {}

// Delegating first creates the dictionaries that FromHashtable writes into.
ItemCustomProperties::ItemCustomProperties(const Hashtable& table) : ItemCustomProperties() {
    FromHashtable(table);
}

void ItemCustomProperties::SetFloat(const std::string& name, float f) {
    // An existing name keeps its position and gets the new value. The other dictionaries are not
    // searched, so setting a name under a second type leaves both entries.
    Present(m_floats)[name] = f;
}

void ItemCustomProperties::SetInt(const std::string& name, int32_t i) {
    Present(m_ints)[name] = i;
}

void ItemCustomProperties::SetString(const std::string& name, std::string s) {
    Present(m_strings)[name] = std::move(s);
}

void ItemCustomProperties::SetVec4(const std::string& name, const Vec4& v) {
    Present(m_vec4)[name] = v;
}

void ItemCustomProperties::SetVec3(const std::string& name, const Vec3& v) {
    Present(m_vec3)[name] = v;
}

void ItemCustomProperties::SetByte(const std::string& name, uint8_t i) {
    Present(m_bytes)[name] = i;
}

void ItemCustomProperties::SetBool(const std::string& name, bool i) {
    Present(m_bools)[name] = i;
}

float ItemCustomProperties::GetFloat(const std::string& name, float def) const {
    return Get(m_floats, name, def);
}

int32_t ItemCustomProperties::GetInt(const std::string& name, int32_t def) const {
    return Get(m_ints, name, def);
}

std::string ItemCustomProperties::GetStr(const std::string& name, const std::string& def) const {
    return Get(m_strings, name, def);
}

uint8_t ItemCustomProperties::GetByte(const std::string& name, uint8_t def) const {
    return Get(m_bytes, name, def);
}

bool ItemCustomProperties::GetBool(const std::string& name, bool def) const {
    return Get(m_bools, name, def);
}

Vec4 ItemCustomProperties::GetVec4(const std::string& name) const {
    return Get(m_vec4, name, Vec4::ZERO);
}

Vec3 ItemCustomProperties::GetVec3(const std::string& name) const {
    return Get(m_vec3, name, Vec3::ZERO);
}

Hashtable ItemCustomProperties::ToHashtable() const {
    Hashtable table;
    // The order of these calls is the order of entries in the table; the three-vectors come before
    // the four-vectors, unlike in the member list.
    AddAll(table, m_floats);
    AddAll(table, m_ints);
    AddAll(table, m_strings);
    AddAll(table, m_vec3);
    AddAll(table, m_vec4);
    AddAll(table, m_bytes);
    AddAll(table, m_bools);
    return table;
}

void ItemCustomProperties::FromHashtable(const Hashtable& table) {
    for (const auto& [name, value] : table) {
        // get_if matches the exact alternative without converting, so the order of the tests does
        // not affect the result. Nothing is cleared beforehand: entries are merged into what is
        // already stored.
        if (const auto* integer = std::get_if<int32_t>(&value))
            SetInt(name, *integer);
        else if (const auto* real = std::get_if<float>(&value))
            SetFloat(name, *real);
        else if (const auto* text = std::get_if<std::string>(&value))
            SetString(name, *text);
        else if (const auto* point = std::get_if<Vec3>(&value))
            SetVec3(name, *point);
        else if (const auto* colour = std::get_if<Vec4>(&value))
            SetVec4(name, *colour);
        else if (const auto* byte = std::get_if<uint8_t>(&value))
            SetByte(name, *byte);
        else if (const auto* flag = std::get_if<bool>(&value))
            SetBool(name, *flag);
        else
            throw std::invalid_argument("unknown property type! TYPE:" + std::string(TypeName(value)));
    }
}

} // namespace qv::MMO::Common
