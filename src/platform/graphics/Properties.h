#pragma once

#include "platform/graphics/Texture.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// The name of a shader property, keyword or tag, reduced to a number. Texts convert by themselves.
class ShaderName {
public:
    constexpr ShaderName() = default;
    constexpr ShaderName(std::string_view text) : m_hash(14695981039346656037ULL) {
        for (const char letter : text)
            m_hash = (m_hash ^ static_cast<unsigned char>(letter)) * 1099511628211ULL;
    }
    constexpr ShaderName(const char* text) : ShaderName(std::string_view(text)) {}
    ShaderName(const std::string& text) : ShaderName(std::string_view(text)) {}

    constexpr bool operator==(const ShaderName&) const = default;

private:
    std::uint64_t m_hash = 0;
};

/// Named values and keywords for shaders: a material's own, or the global ones of Graphics::Globals().
/// A value that is not set reads as zero, the identity or no texture.
class Properties {
public:
    /// Floats, vectors and colours are all kept as four floats.
    using Value = std::variant<vec4, mat4, TexturePtr>;

    void SetFloat(ShaderName name, float value) { Set(name, vec4(value, 0, 0, 0)); }
    void SetVector(ShaderName name, const vec4& value) { Set(name, value); }
    void SetColor(ShaderName name, const Color& value) { Set(name, value.ToVec4()); }
    void SetMatrix(ShaderName name, const mat4& value) { Set(name, value); }
    void SetTexture(ShaderName name, TexturePtr value) { Set(name, std::move(value)); }

    float GetFloat(ShaderName name) const { return GetVector(name).x; }
    vec4 GetVector(ShaderName name) const;
    Color GetColor(ShaderName name) const;
    mat4 GetMatrix(ShaderName name) const;
    TexturePtr GetTexture(ShaderName name) const;
    /// Null when not set; valid until the next change.
    const Value* Find(ShaderName name) const;

    void SetKeyword(ShaderName keyword, bool enabled);
    void EnableKeyword(ShaderName keyword) { SetKeyword(keyword, true); }
    void DisableKeyword(ShaderName keyword) { SetKeyword(keyword, false); }
    bool IsKeywordEnabled(ShaderName keyword) const;

    /// Forgets every value and keyword, keeping the room they took.
    void Clear();

private:
    void Set(ShaderName name, Value value);

    std::vector<ShaderName> m_names;
    std::vector<Value> m_values;
    std::vector<ShaderName> m_keywords;
};

} // namespace platform
