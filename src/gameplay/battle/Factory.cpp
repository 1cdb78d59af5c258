/*
 * Turns row ids and names from the content tables into scene objects. Instance loads the asset, or
 * makes an empty factory, and runs Init, which creates the pools and the name index that the other
 * methods depend on. Effects and bullets come from the two pools, while avatars, interactors and
 * weapon models are instantiated directly. Missing bullets and weapons go through ReportMissing,
 * an unknown object name throws, and a missing interactor or tank just gives null.
 */
#include "gameplay/battle/Factory.h"

#include "gameplay/avatars/TankView.h"
#include "gameplay/battle/Game.h"
#include "gameplay/battle/InteractorView.h"
#include "gameplay/rules/GameRules.h"
#include "gameplay/weapons/WeaponController.h"
#include "platform/core/Log.h"
#include "platform/core/RunLocal.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/scene/Assets.h"

namespace qv {

namespace {

// An id that ElementAt cannot find and an entry left empty both come back as an empty template, so
// callers need a single test for the two cases.
template <class T>
Template<T> TemplateAt(const std::vector<Template<T>>& table, int id) {
    const Template<T>* found = ElementAt(table, id);
    return found ? *found : Template<T>();
}

} // namespace

Factory& Factory::Instance() {
    static RunLocal<std::shared_ptr<Factory>> s_factory;
    if (!*s_factory) {
        // Init must follow at once, whichever way the factory was made: both pools are empty
        // optionals until then, and the spawning methods dereference them without a test.
        const std::shared_ptr<Factory> asset = Assets::Load<Factory>(kAssetName);
        *s_factory = asset ? asset : std::make_shared<Factory>();
        (*s_factory)->Init();
    }
    return **s_factory;
}

void Factory::Init() {
    m_effectsPool.emplace();
    m_bulletsPool.emplace();
    // The first entry of a name wins. A later one with the same name is logged and cannot be
    // reached through InstanceObject.
    for (const ObjectInfo& info : m_arObjects)
        if (!m_arName2Obj.emplace(info.m_strName, info.m_prefab).second)
            Log::Error("Dublicate object name! - {}", info.m_strName);
}

SceneObject& Factory::InstanceObject(std::string_view name, vec3 position, quat rotation) const {
    const Template<>* source = ValueAt(m_arName2Obj, name);
    if (!source)
        throw Failure(fmt::format("The factory has no template \"{}\"", name));
    const GameRules* rules = Game::Instance().Rules();
    return source->Instantiate(position, rotation, rules ? &rules->Object() : nullptr);
}

SceneObject* Factory::InstanceBullet(int bulletId, vec3 position, quat rotation) {
    const Template<> source = TemplateAt(m_bullets, bulletId);
    if (!source) {
        ReportMissing("bullet", bulletId);
        return nullptr;
    }
    return &m_bulletsPool->Instantiate(source, position, rotation)->Object();
}

InteractorView* Factory::InstanceInteractor(int interactorId, int instanceId, SceneObject& parent) const {
    const Template<InteractorView> source = TemplateAt(m_interactors, interactorId);
    if (!source)
        return nullptr;
    InteractorView& view = source.Instantiate(parent.Position(), parent.Rotation(), &parent);
    view.SetInstanceId(instanceId);
    view.SetInteractorId(interactorId);
    return &view;
}

TankView* Factory::InstanceTankView(int vehicleId, SceneObject& parent) const {
    const Template<TankView> own = TemplateAt(m_tanks, vehicleId);
    // The fallback changes the model but not the skin id. With no template for vehicle 7, template
    // 0 is used and material 7 of that model is still looked up; if it has none, the model keeps
    // the material it came with.
    const Template<TankView> source = own ? own : TemplateAt(m_tanks, 0);
    if (!source)
        return nullptr;
    TankView& view = source.Instantiate(&parent);
    MountOn(view.Object(), parent);
    if (const MaterialPtr* skin = ElementAt(view.m_bodyRenderer->Materials(), vehicleId))
        view.m_bodyRenderer->SetMaterial(*skin);
    return &view;
}

WeaponView* Factory::InstanceWeaponView(int weaponId, SceneObject& parent) {
    // The controller's template is only read for its m_viewPref; no controller is instantiated
    // here.
    const Template<WeaponController> weapon = FindWeapon(weaponId);
    if (!weapon || !weapon.Prototype().m_viewPref)
        return nullptr;
    WeaponView& view = weapon.Prototype().m_viewPref.Instantiate(&parent);
    MountOn(view.Object(), parent);
    view.Init(false);
    return &view;
}

SceneObject* Factory::SpawnEffect(const AnyTemplate& effect, vec3 position, quat rotation, float fNotUseTime) {
    ObjectInPool* instance = m_effectsPool->Instantiate(effect, position, rotation);
    if (!instance)
        return nullptr;
    instance->Object().GetAllInChildren(m_effectEmitters);
    // An instance from the pool may have played before, so its emitters are started explicitly.
    for (ParticleEmitter* emitter : m_effectEmitters)
        emitter->Play();
    // The longer of the two times counts: an argument of 1 with an m_fAvtoDeleteTime of 3 gives 3.
    // When neither is above 0, no return to the pool is scheduled here.
    if (const float time = std::max(fNotUseTime, instance->m_fAvtoDeleteTime); time > 0)
        instance->SetNoUse(time);
    return &instance->Object();
}

Template<WeaponController> Factory::FindWeapon(int weaponId) {
    Template<WeaponController> source = TemplateAt(m_weapons, weaponId);
    if (!source)
        ReportMissing("weapon", weaponId);
    return source;
}

std::optional<Factory::EmojiInfo> Factory::FindEmoji(std::string_view tag) const {
    const auto found = std::ranges::find(m_emoji, tag, &EmojiInfo::m_tag);
    return found != m_emoji.end() ? std::optional(*found) : std::nullopt;
}

void Factory::ReportMissing(std::string_view what, int id) {
    // The text is the key, so a missing bullet 5 and a missing weapon 5 are each logged once.
    // Cleanup leaves this set alone, so the warnings do not repeat after it.
    if (const auto [line, isNew] = m_reported.insert(fmt::format("Unknown {} {}", what, id)); isNew)
        Log::Warning(*line);
}

void Factory::Cleanup() {
    for (std::optional<ObjectsPool>* pool : {&m_effectsPool, &m_bulletsPool}) {
        (*pool)->Cleanup();
        // A new pool takes the old one's place at once, so the optional is never left empty for
        // the next spawn.
        pool->emplace();
    }
}

void Factory::DumpPoolInfo() const {
    Log::Info("Count:{}", m_bulletsPool->ObjectsUsed());
    for (const auto& [name, instances] : m_bulletsPool->Pool()) {
        for (const Handle<ObjectInPool>& instance : instances) {
            if (!instance)
                Log::Info("NULLABLE OBJECT FOUND!");
            else if (!instance->Object().Get<LevelObjects::ItemView>())
                Log::Info("LevelObjects.ItemView = null OBJECT FOUND!");
        }
    }
}

} // namespace qv
