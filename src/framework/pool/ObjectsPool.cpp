#include "framework/pool/ObjectsPool.h"

#include "platform/core/Log.h"
#include "platform/scene/Assets.h"

namespace qv {

ObjectInPool* ObjectsPool::Instantiate(const Template<ObjectInPool>& prefab, vec3 position, quat rotation) {
    if (!prefab) {
        Log::Error("Instantiate: prefab = null");
        return nullptr;
    }
    Instances& list = m_arPool[prefab.Name()];
    ObjectInPool* instance = FindFree(list);
    if (!instance)
        instance = &IncreasePool(prefab, list, position, rotation);
    instance->Object().Place(position, rotation);
    instance->SetUsed(true);
    return instance;
}

ObjectInPool* ObjectsPool::Instantiate(const Template<ObjectInPool>& prefab, const SceneObject& place) {
    return Instantiate(prefab, place.Position(), place.Rotation());
}

ObjectInPool* ObjectsPool::Instantiate(std::string_view name, vec3 position, quat rotation) {
    if (const Template<ObjectInPool> prefab = FindPrefab(name))
        return Instantiate(prefab, position, rotation);
    Log::Error("Cant find prefab:{}", name);
    return nullptr;
}

ObjectInPool* ObjectsPool::Instantiate(std::string_view name, const SceneObject& place) {
    return Instantiate(name, place.Position(), place.Rotation());
}

Template<ObjectInPool> ObjectsPool::FindPrefab(std::string_view name) {
    if (const Template<ObjectInPool>* cached = ValueAt(m_arPrefabs, name))
        return *cached;

    const Template<> found = Assets::FindTemplate(name);
    if (!found || !found.Prototype().Get<ObjectInPool>()) {
        Log::Info("Cant find prefab '{}'", name);
        return {};
    }
    return m_arPrefabs.emplace(name, found).first->second;
}

void ObjectsPool::Cleanup() {
    for (const auto& [name, list] : m_arPool)
        for (const Handle<ObjectInPool>& instance : list)
            if (instance)
                instance->Object().Destroy();
    m_arPool.clear();
    m_arPrefabs.clear();
}

ObjectInPool* ObjectsPool::FindFree(const Instances& list) {
    for (const Handle<ObjectInPool>& handle : list)
        if (ObjectInPool* instance = handle.Get(); instance && !instance->Used() && !instance->Object().IsDoomed())
            return instance;
    return nullptr;
}

ObjectInPool& ObjectsPool::IncreasePool(const Template<ObjectInPool>& prefab, Instances& list, vec3 position,
                                        quat rotation) {
    // Made in its place, so that its creation callbacks do nothing at the world's origin.
    ObjectInPool& instance = prefab.Instantiate(position, rotation, m_parentForAll.Get());
    instance.SetPool(WPtr(this));
    instance.Object().SetActive(false);
    list.emplace_back(instance);
    return instance;
}

} // namespace qv
