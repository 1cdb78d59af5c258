#pragma once

#include "platform/graphics/Shader.h"

namespace platform {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// Vertex alphas that mark the zones which "VC_Standard_Spec" paints with "_FirstColor" and "_SecondColor".
inline constexpr std::uint8_t kFirstPaintAlpha = 170;
inline constexpr std::uint8_t kSecondPaintAlpha = 85;

/// A shader with values for its properties. What the material leaves unset comes from the globals, then from the
/// shader's defaults. Shared by the renderers that use it; main thread only.
///
/// Every stock material multiplies the vertex colours by "_Color" and, when set, by "_MainTex"; the keyword "NO_FOG"
/// exempts it from fog. Each call makes a new material.
class Material : public Properties {
public:
    static MaterialPtr Create(ShaderPtr shader);
    static MaterialPtr Create(std::string_view shaderName) { return Create(Shader::Find(shaderName)); }

    /// Opaque and lit; casts and receives shadows. Once set, it also shows the vector "_DeadZoneParams" (centre x, 0,
    /// centre z, radius) and a shadow area ("_GlobalShadowMap", "_GlobalShadowMtx").
    static MaterialPtr Lit(const Color& tint = kWhite, TexturePtr texture = {});
    static MaterialPtr Unlit(const Color& tint = kWhite, TexturePtr texture = {});
    /// Unlit and two-sided; the float "_Alpha" fades these two.
    static MaterialPtr Transparent(const Color& tint = kWhite, TexturePtr texture = {});
    static MaterialPtr Additive(const Color& tint = kWhite, TexturePtr texture = {});

    explicit Material(ShaderPtr shader);
    MaterialPtr Copy() const { return std::make_shared<Material>(*this); }

    const ShaderPtr& GetShader() const { return m_shader; }
    /// Whether the shader declares it.
    bool HasProperty(ShaderName name) const { return m_shader->HasProperty(name); }

    /// Starts as the shader's.
    RenderState state;
    /// Opaque materials are drawn before blended ones; within each group, a lower order comes first.
    int order = 0;

private:
    ShaderPtr m_shader;
};

} // namespace platform
