/*
 * Hands out instances of templates by reusing free ones and making a new one when a list has none.
 * Two maps under the same template name run in parallel: the instances, and bit words marking
 * which may be free. Instantiate searches the marks, places the instance and marks it used, upon
 * which the instance calls back OnUsed; its return calls OnNotUsed. Those callbacks keep the marks
 * and the use count current.
 */
#include "framework/pool/ObjectsPool.h"

#include "platform/core/Log.h"
#include "platform/scene/Assets.h"

#include <bit>

namespace qv {

ObjectInPool* ObjectsPool::Instantiate(const Template<ObjectInPool>& prefab, vec3 position, quat rotation) {
    if (!prefab) {
        Log::Error("Instantiate: prefab = null");
        return nullptr;
    }
    Instances& list = m_arPool[prefab.Name()];
    // Instances keep a pointer to this vector. That works because a std::map does not move its
    // values when other names are added.
    Vacancies& vacancies = m_vacancies[prefab.Name()];
    ObjectInPool* instance = FindFree(list, vacancies);
    if (!instance)
        instance = &IncreasePool(prefab, list, vacancies, position, rotation);
    // Placing comes before SetUsed, which activates the object and raises its callbacks, so they
    // see the new position.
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
    // A failed search is not cached, so the next call asks the assets again.
    if (!found || !found.Prototype().Get<ObjectInPool>()) {
        Log::Info("Cant find prefab '{}'", name);
        return {};
    }
    return m_arPrefabs.emplace(name, found).first->second;
}

void ObjectsPool::Cleanup() {
    for (const auto& [name, list] : m_arPool) {
        for (const Handle<ObjectInPool>& instance : list) {
            if (instance) {
                // The mark vectors are about to be cleared. An instance that is released later
                // would otherwise write through a dangling pointer; with null, Mark leaves at
                // once.
                instance->m_vacancies = nullptr;
                instance->Object().Destroy();
            }
        }
    }
    m_arPool.clear();
    m_vacancies.clear();
    m_arPrefabs.clear();
}

void ObjectsPool::OnUsed(const ObjectInPool& instance) {
    ++m_iObjectsUsed;
    Mark(instance, false);
}

void ObjectsPool::OnNotUsed(const ObjectInPool& instance) {
    --m_iObjectsUsed;
    Mark(instance, true);
}

void ObjectsPool::Mark(const ObjectInPool& instance, bool vacant) {
    if (!instance.m_vacancies)
        return;
    // Place 70, for example, is bit 6 of word 1.
    const std::uint64_t bit = std::uint64_t(1) << (instance.m_placeInList % 64);
    std::uint64_t& word = (*instance.m_vacancies)[instance.m_placeInList / 64];
    word = vacant ? word | bit : word & ~bit;
}

// The first free instance in creation order, as a walk along the list would find it, but the taken ones are passed
// over without a look at them.
ObjectInPool* ObjectsPool::FindFree(const Instances& list, Vacancies& vacancies) {
    for (std::size_t index = 0; index < vacancies.size(); ++index) {
        // Works on a copy of the word, so clearing a mark below does not disturb the loop. The
        // step drops the lowest set bit: 1100 becomes 1000, then 0, which visits the places in
        // ascending order.
        for (std::uint64_t marks = vacancies[index]; marks != 0; marks &= marks - 1) {
            const std::size_t place = index * 64 + std::size_t(std::countr_zero(marks));
            ObjectInPool* instance = list[place].Get();
            if (instance && !instance->Used() && !instance->Object().IsDoomed())
                return instance;
            // One that is gone, or going, never comes back.
            if (!instance || instance->Object().IsDoomed())
                vacancies[index] &= ~(std::uint64_t(1) << (place % 64));
        }
    }
    return nullptr;
}

ObjectInPool& ObjectsPool::IncreasePool(const Template<ObjectInPool>& prefab, Instances& list, Vacancies& vacancies,
                                        vec3 position, quat rotation) {
    // Made in its place, so that its creation callbacks do nothing at the world's origin.
    ObjectInPool& instance = prefab.Instantiate(position, rotation, m_parentForAll.Get());
    instance.SetPool(WPtr(this));
    // The size before the append is the index that the instance gets below.
    instance.m_placeInList = list.size();
    // Sizes 0, 64, 128 and so on start a new word. It must exist before Mark writes to it.
    if (list.size() % 64 == 0)
        vacancies.push_back(0);
    instance.m_vacancies = &vacancies;
    // Needs the place and the vector set above. The state is asked for rather than assumed, since
    // creation callbacks may already have changed it.
    Mark(instance, !instance.Used());
    // The object stays inactive until Take activates it, as with a reused instance.
    instance.Object().SetActive(false);
    list.emplace_back(instance);
    return instance;
}

} // namespace qv
