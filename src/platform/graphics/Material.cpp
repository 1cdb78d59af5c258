/*
 * Builds materials from a shader and gives the stock ones their tint and texture. The four stock
 * factories differ only in the shader name they pass to Stock.
 */
#include "platform/graphics/Material.h"

#include "platform/core/Failure.h"

namespace platform {
namespace {

MaterialPtr Stock(std::string_view shaderName, const Color& tint, TexturePtr texture) {
    MaterialPtr material = Material::Create(shaderName);
    material->SetColor("_Color", tint);
    material->SetTexture("_MainTex", std::move(texture));
    return material;
}

} // namespace

Material::Material(ShaderPtr shader) : m_shader(std::move(shader)) {
    // Tests the member, because the parameter has been moved from.
    if (!m_shader)
        throw Failure("A material needs a shader");
    // Assigned here and not in the initialiser list: state is declared before m_shader and would
    // be initialised too early to read it.
    state = m_shader->State();
}

MaterialPtr Material::Create(ShaderPtr shader) {
    return std::make_shared<Material>(std::move(shader));
}

MaterialPtr Material::Lit(const Color& tint, TexturePtr texture) {
    return Stock("Lit", tint, std::move(texture));
}

MaterialPtr Material::Unlit(const Color& tint, TexturePtr texture) {
    return Stock("Unlit", tint, std::move(texture));
}

MaterialPtr Material::Transparent(const Color& tint, TexturePtr texture) {
    return Stock("Transparent", tint, std::move(texture));
}

MaterialPtr Material::Additive(const Color& tint, TexturePtr texture) {
    return Stock("Additive", tint, std::move(texture));
}

} // namespace platform
