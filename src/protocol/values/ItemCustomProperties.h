#pragma once

#include "protocol/encoding/PlexaRecord.h"
#include "protocol/values/PropertyValue.h"

namespace qv::MMO::Common {

/// The named values of an item or a scene object. The dictionary that a name sits in is its type, and a reader that
/// asks for another type finds nothing. Touching a dictionary that arrived absent throws a std::bad_optional_access
/// that names it.
struct ItemCustomProperties {
    template <class T>
    using Values = std::optional<Dictionary<std::string, T>>;

    ItemCustomProperties();
    explicit ItemCustomProperties(const Hashtable& table);

    void SetFloat(const std::string& name, float f);
    void SetInt(const std::string& name, int32_t i);
    void SetString(const std::string& name, std::string s);
    void SetVec4(const std::string& name, const Vec4& v);
    void SetVec3(const std::string& name, const Vec3& v);
    void SetByte(const std::string& name, uint8_t i);
    void SetBool(const std::string& name, bool i);

    float GetFloat(const std::string& name, float def) const;
    int32_t GetInt(const std::string& name, int32_t def) const;
    std::string GetStr(const std::string& name, const std::string& def) const;
    uint8_t GetByte(const std::string& name, uint8_t def) const;
    bool GetBool(const std::string& name, bool def) const;
    /// Zero when the name is not there.
    Vec4 GetVec4(const std::string& name) const;
    Vec3 GetVec3(const std::string& name) const;

    /// Throws std::invalid_argument when a name is in two dictionaries.
    Hashtable ToHashtable() const;
    /// Throws std::invalid_argument at a value that no dictionary takes; the entries before it stay stored.
    void FromHashtable(const Hashtable& table);

    Values<float> m_floats;
    Values<int32_t> m_ints;
    Values<OptionalText> m_strings;
    Values<std::optional<Vec4>> m_vec4;
    Values<std::optional<Vec3>> m_vec3;
    Values<uint8_t> m_bytes;
    Values<bool> m_bools;
    QV_MEMBERS(m_floats, m_ints, m_strings, m_vec4, m_vec3, m_bytes, m_bools)
};

} // namespace qv::MMO::Common
