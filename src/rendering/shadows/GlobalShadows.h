#pragma once

#include "platform/graphics/Camera.h"

#include <optional>

namespace qv {

/// A shadow area's prepared top-down picture (white is lit) and where it lies. The place is taken once, at creation,
/// from the orthographic camera on the same object, which need not be enabled.
class GlobalShadowRender : public Component {
public:
    enum class TextureSize {
        Size64 = 64,
        Size128 = 128,
        Size256 = 256,
        Size512 = 512,
        Size1024 = 1024,
        Size2048 = 2048,
        Size4096 = 4096
    };

    /// From the camera's space to the picture's coordinates.
    static mat4 CalculateUVProjectionMatrix(const Camera& camera);

    TextureSize shadowSize() const { return m_shadowSize; }
    const TexturePtr& shadowTexture() const { return m_shadowTexture; }
    void SetShadowTexture(TexturePtr texture) { m_shadowTexture = std::move(texture); }
    /// From the world to the picture's coordinates.
    const mat4& shadowMatrix() const { return m_shadowMatrix; }

    /// How the picture is made; not read while the game runs.
    ShaderPtr m_renderShadowShader;
    Color m_shadowColor = kBlack;
    TextureSize m_shadowSize = TextureSize::Size1024;

private:
    void WhenCreated() override { CalcShadowMatrix(); }
    void CalcShadowMatrix();

    TexturePtr m_shadowTexture;
    mat4 m_shadowMatrix{1};
};

/// On a trigger volume: tells the receivers on and above whatever enters or leaves which area they are in.
class GlobalShadowTrigger : public Component {
public:
    mat4 GetShadowMatrix() const { return m_shadowRender ? m_shadowRender->shadowMatrix() : mat4(1); }
    TexturePtr GetShadowTexture() const { return m_shadowRender ? m_shadowRender->shadowTexture() : nullptr; }

    void WhenTriggerEntered(Collider& other) override;
    void WhenTriggerLeft(Collider& other) override;

    /// May be empty.
    Handle<GlobalShadowRender> m_shadowRender;
};

/// Keeps the volumes that an object is in, and shows the area of the one entered last.
class ShadowAreaReceiver : public Component {
public:
    void OnShadowTriggerEnter(GlobalShadowTrigger& trigger);
    void OnShadowTriggerExit(const GlobalShadowTrigger& trigger);
    /// Null shows no area.
    virtual void Apply(const GlobalShadowTrigger* trigger) = 0;

protected:
    static void WriteArea(Material& material, const GlobalShadowTrigger* trigger);

private:
    /// Oldest first, once for each collider that is inside.
    std::vector<Handle<GlobalShadowTrigger>> m_shadowTriggers;
};

/// Writes the area into the materials of the renderers on its object and below, inactive ones included.
///
/// By default these are their shared materials, collected when it first enters an area, so that whatever else uses
/// them darkens too. With `m_ownMaterials` the object darkens alone: each renderer's drawn material is replaced by a
/// copy of its own, and the renderers are looked for afresh at each change, as an avatar's model and weapons come and
/// go.
class GlobalShadowReceiver : public ShadowAreaReceiver {
public:
    void Apply(const GlobalShadowTrigger* trigger) override;
    std::vector<MaterialPtr> CollectMaterials() const;

    bool m_ownMaterials = false;

private:
    std::optional<std::vector<MaterialPtr>> m_materials;
};

/// Writes the area into its own copy of the material of the projector on its object.
class GlobalShadowProjectorReceiver : public ShadowAreaReceiver {
public:
    void Apply(const GlobalShadowTrigger* trigger) override;

private:
    MaterialPtr m_material;
};

} // namespace qv
