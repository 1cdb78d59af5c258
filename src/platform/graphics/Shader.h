#pragma once

#include "platform/graphics/Properties.h"

#include <memory>

namespace platform {

enum class BlendMode { Opaque, Alpha, Add };

struct RenderState {
    BlendMode blend = BlendMode::Opaque;
    bool cullBackFaces = true;
    bool depthTest = true;
    bool depthWrite = true;
    /// Slope-scaled and constant depth offset.
    vec2 depthOffset{0};

    bool operator==(const RenderState&) const = default;
};

class Shader;
using ShaderPtr = std::shared_ptr<const Shader>;

/// One file of `assets/shaders/`, with both stages (`#ifdef VERTEX`, `#ifdef FRAGMENT`). Its variants are compiled
/// when first drawn with; one that fails is logged with the shader's name and draws nothing. The file may hold:
///
///     #include "include/Fog.glsl"        from the shader folder
///     #pragma keywords A B               defined while enabled on the material or globally
///     #pragma optional _MainTex          defines HAS_MainTex while that property is set
///     #pragma property _Color 1 1 1 1    a property and its default
///     #pragma tags ShadowCaster          the replacement passes that draw it
///     #pragma passes 2                   compiled once for each value of PASS
///     #pragma blend alpha|add, cull off, depthtest off, depthwrite off, depthoffset 2 2
class Shader {
public:
    /// A preprocessor symbol that chooses between variants.
    struct Switch {
        std::string define;
        ShaderName name;
        /// On while the property of that name is set, rather than the keyword.
        bool followsProperty = false;
    };

    /// By its path in the shader folder without ".glsl", loaded once. Throws Failure when there is none.
    static ShaderPtr Find(std::string_view name);
    static ShaderPtr FromSource(std::string name, std::string_view source);

    const std::string& Name() const { return m_name; }
    /// Counts the shaders in the order they were made, which is the same in every run.
    std::uint32_t Serial() const { return m_serial; }
    const std::string& Source() const { return m_source; }
    const RenderState& State() const { return m_state; }
    const Properties& Defaults() const { return m_defaults; }
    const std::vector<Switch>& Switches() const { return m_switches; }
    int PassCount() const { return m_passCount; }
    bool HasProperty(ShaderName name) const;
    bool HasTag(ShaderName tag) const;

private:
    void Read(std::string_view source, int includeDepth);
    void ReadPragma(std::istream& words);

    std::string m_name;
    std::uint32_t m_serial = 0;
    std::string m_source;
    RenderState m_state;
    Properties m_defaults;
    std::vector<Switch> m_switches;
    std::vector<ShaderName> m_tags;
    int m_passCount = 1;
};

} // namespace platform
