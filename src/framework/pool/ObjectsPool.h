#pragma once

#include "framework/pool/ObjectInPool.h"
#include "platform/scene/Template.h"

#include <map>

namespace qv {

/// Reuses instances of templates, one list per template name. A list grows by one whenever all of it is taken.
/// The scene owns the instances; give one back with `ObjectInPool::SetNoUse`. Main thread only.
class ObjectsPool : public Tracked {
public:
    using Instances = std::vector<Handle<ObjectInPool>>;
    using Lists = std::map<std::string, Instances, std::less<>>;

    /// Instances are made under `parentForAll`, or at the scene's root.
    explicit ObjectsPool(SceneObject* parentForAll = nullptr) : m_parentForAll(parentForAll) {}

    /// Places a free instance and activates it. A missing template is logged and gives null.
    ObjectInPool* Instantiate(const Template<ObjectInPool>& prefab, vec3 position, quat rotation);
    ObjectInPool* Instantiate(const Template<ObjectInPool>& prefab, const SceneObject& place);
    ObjectInPool* Instantiate(std::string_view name, vec3 position, quat rotation);
    ObjectInPool* Instantiate(std::string_view name, const SceneObject& place);

    /// The poolable template of that name among the assets; empty when there is none.
    Template<ObjectInPool> FindPrefab(std::string_view name);

    /// Destroys every instance. The owner then replaces the pool by a new one.
    void Cleanup();

    int ObjectsUsed() const { return m_iObjectsUsed; }
    const Lists& Pool() const { return m_arPool; }

    void OnUsed(const ObjectInPool& instance);
    void OnNotUsed(const ObjectInPool& instance);

private:
    /// One bit for each instance of a list, in creation order, set while it may be free: a take looks only at those.
    using Vacancies = std::vector<std::uint64_t>;

    static ObjectInPool* FindFree(const Instances& list, Vacancies& vacancies);
    static void Mark(const ObjectInPool& instance, bool vacant);
    ObjectInPool& IncreasePool(const Template<ObjectInPool>& prefab, Instances& list, Vacancies& vacancies,
                               vec3 position, quat rotation);

    Handle<SceneObject> m_parentForAll;
    std::map<std::string, Template<ObjectInPool>, std::less<>> m_arPrefabs;
    Lists m_arPool;
    std::map<std::string, Vacancies, std::less<>> m_vacancies;
    int m_iObjectsUsed = 0;
};

} // namespace qv
