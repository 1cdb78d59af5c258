/*
 * Stores shader values in two parallel lists, where a name and its value share an index, and the
 * enabled keywords in a third. Getters go through Find, a linear search, and fall back to a
 * default.
 */
#include "platform/graphics/Properties.h"

#include <algorithm>

namespace platform {
namespace {

// std::get_if gives null both for a null pointer and for another held type, so a matrix read as a
// vector yields the fallback instead of throwing.
template <class T>
T ValueOr(const Properties::Value* value, T fallback) {
    const T* held = std::get_if<T>(value);
    return held ? *held : fallback;
}

} // namespace

vec4 Properties::GetVector(ShaderName name) const {
    return ValueOr(Find(name), vec4(0));
}

Color Properties::GetColor(ShaderName name) const {
    const vec4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

mat4 Properties::GetMatrix(ShaderName name) const {
    return ValueOr(Find(name), mat4(1));
}

TexturePtr Properties::GetTexture(ShaderName name) const {
    return ValueOr(Find(name), TexturePtr());
}

const Properties::Value* Properties::Find(ShaderName name) const {
    const auto found = std::ranges::find(m_names, name);
    return found != m_names.end() ? &m_values[found - m_names.begin()] : nullptr;
}

void Properties::Set(ShaderName name, Value value) {
    if (const auto found = std::ranges::find(m_names, name); found != m_names.end()) {
        m_values[found - m_names.begin()] = std::move(value);
        return;
    }
    // Both lists must grow together, or later names would find the wrong values.
    m_names.push_back(name);
    m_values.push_back(std::move(value));
}

void Properties::Clear() {
    m_names.clear();
    m_values.clear();
    m_keywords.clear();
}

void Properties::SetKeyword(ShaderName keyword, bool enabled) {
    // Erasing first keeps a keyword enabled twice from being listed twice.
    std::erase(m_keywords, keyword);
    if (enabled)
        m_keywords.push_back(keyword);
}

bool Properties::IsKeywordEnabled(ShaderName keyword) const {
    return std::ranges::find(m_keywords, keyword) != m_keywords.end();
}

} // namespace platform
