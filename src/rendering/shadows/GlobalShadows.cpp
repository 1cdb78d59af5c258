/*
 * Shows prepared shadow pictures on objects that enter trigger volumes. A volume looks for
 * receivers from the collider's object upwards and reports entering and leaving to them. The
 * receiver base class remembers the volumes and decides which one shows; its subclasses choose the
 * materials, into which WriteArea puts that volume's matrix and texture.
 */
#include "rendering/shadows/GlobalShadows.h"

#include "platform/graphics/Lighting.h"
#include "platform/graphics/Renderer.h"
#include "platform/physics/Collider.h"

#include <algorithm>

namespace qv {
namespace {

constexpr ShaderName kMapName = "_GlobalShadowMap";
constexpr ShaderName kMatrixName = "_GlobalShadowMtx";

std::vector<ShadowAreaReceiver*> ReceiversOf(const Collider& collider) {
    std::vector<ShadowAreaReceiver*> receivers;
    // Not the root alone: in a battle the avatars are children of the level's rules.
    for (const SceneObject* object = &collider.Object(); object; object = object->Parent())
        for (const auto& component : object->Components())
            if (auto* receiver = dynamic_cast<ShadowAreaReceiver*>(component.get()))
                receivers.push_back(receiver);
    return receivers;
}

} // namespace

mat4 GlobalShadowRender::CalculateUVProjectionMatrix(const Camera& camera) {
    // One scale serves both width and height, so the area is square whatever the camera's aspect.
    // With an `orthographicSize` of 10, positions -10, 0 and 10 across land on 0, 0.5 and 1 in the
    // picture.
    const vec3 scale(vec2(1 / camera.orthographicSize), -2 / (camera.farClip - camera.nearClip));
    return Compose(vec3(0.5f), kNoRotation, scale * 0.5f);
}

void GlobalShadowRender::CalcShadowMatrix() {
    const Handle<Camera> camera = Object().Get<Camera>();
    m_shadowMatrix = CalculateUVProjectionMatrix(*camera) * camera->WorldToCameraMatrix();
}

void GlobalShadowTrigger::WhenTriggerEntered(Collider& other) {
    for (ShadowAreaReceiver* receiver : ReceiversOf(other))
        receiver->OnShadowTriggerEnter(*this);
}

void GlobalShadowTrigger::WhenTriggerLeft(Collider& other) {
    for (ShadowAreaReceiver* receiver : ReceiversOf(other))
        receiver->OnShadowTriggerExit(*this);
}

void ShadowAreaReceiver::WriteArea(Material& material, const GlobalShadowTrigger* trigger) {
    // Null writes the identity and no texture, which removes the area shown before.
    material.SetMatrix(kMatrixName, trigger ? trigger->GetShadowMatrix() : mat4(1));
    material.SetTexture(kMapName, trigger ? trigger->GetShadowTexture() : nullptr);
}

void ShadowAreaReceiver::OnShadowTriggerEnter(GlobalShadowTrigger& trigger) {
    m_shadowTriggers.emplace_back(trigger);
    Apply(&trigger);
}

void ShadowAreaReceiver::OnShadowTriggerExit(const GlobalShadowTrigger& trigger) {
    // Takes the oldest entry of this volume. If two colliders entered A, the list is A, A; the
    // first to leave removes one entry and A stays shown until the second leaves.
    const auto found = std::find(m_shadowTriggers.begin(), m_shadowTriggers.end(), &trigger);
    if (found == m_shadowTriggers.end())
        return;
    // Must be worked out before the erase, which invalidates `found`. With A, B in the list,
    // leaving A changes nothing on screen, while leaving B brings A back.
    const bool wasShown = std::next(found) == m_shadowTriggers.end();
    m_shadowTriggers.erase(found);
    if (wasShown)
        Apply(m_shadowTriggers.empty() ? nullptr : m_shadowTriggers.back().Get());
}

std::vector<MaterialPtr> GlobalShadowReceiver::CollectMaterials() const {
    std::vector<MaterialPtr> materials;
    for (const Renderer* renderer : Object().GetAllInChildren<Renderer>(SceneObject::Search::All))
        for (const MaterialPtr& material : renderer->Materials())
            if (material && material->HasProperty(kMapName))
                materials.push_back(material);
    return materials;
}

void GlobalShadowReceiver::Apply(const GlobalShadowTrigger* trigger) {
    if (m_ownMaterials) {
        for (Renderer* renderer : Object().GetAllInChildren<Renderer>(SceneObject::Search::All)) {
            // The drawn material is tested before OwnMaterial is called, as that call makes the
            // copy; renderers without the shadow map go on sharing theirs.
            if (const MaterialPtr drawn = renderer->GetMaterial(); drawn && drawn->HasProperty(kMapName))
                WriteArea(renderer->OwnMaterial(), trigger);
        }
        return;
    }
    // The optional tells "not collected yet" from "none found", so an empty result is not searched
    // for again. Renderers added after the first collection are not reached.
    if (!m_materials)
        m_materials = CollectMaterials();
    for (const MaterialPtr& material : *m_materials)
        WriteArea(*material, trigger);
}

void GlobalShadowProjectorReceiver::Apply(const GlobalShadowTrigger* trigger) {
    if (!m_material) {
        Projector* projector = Object().Get<Projector>();
        if (!projector || !projector->material)
            return;
        // The projector is switched to the copy at once, so later writes reach what it draws and
        // leave the shared material alone. Without a projector or material nothing is kept, and
        // the next change tries again.
        m_material = projector->material = projector->material->Copy();
    }
    WriteArea(*m_material, trigger);
}

} // namespace qv
