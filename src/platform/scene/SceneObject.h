#pragma once

#include "platform/core/BlockPool.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Signal.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Component;

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask(0);
constexpr LayerMask LayerBit(int layer) {
    return LayerMask(1) << (layer & 31);
}

/// While one is alive, new components wait for their creation callbacks, so that a builder can wire them up first.
/// Templates and scenes are built inside one.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

/// A node of the scene: a name, a place in the hierarchy, a transform and components. The scene owns it; keep a
/// Handle. Pointers and references to objects and components are good until the end of the frame. Main thread only.
class SceneObject final : public Tracked {
public:
    /// Children and roots. Objects come and go all the time: their lists, like the objects themselves, reuse the
    /// storage of those that went before.
    using List = std::vector<SceneObject*, PoolAllocator<SceneObject*>>;
    using ComponentList = std::vector<std::unique_ptr<Component>, PoolAllocator<std::unique_ptr<Component>>>;

    static void* operator new(std::size_t bytes) { return BlockPool::Take(bytes); }
    static void operator delete(void* object, std::size_t bytes) noexcept { BlockPool::Give(object, bytes); }

    /// One text that every object of that name or tag shares, so that a name seen before costs no allocation.
    struct SharedName {
        std::string text;
        mutable std::uint32_t users = 0;
    };

    /// A child starts on its parent's layer.
    static SceneObject& Create(std::string_view name, SceneObject* parent = nullptr);
    SceneObject& AddChild(std::string_view name, vec3 localPosition = {});
    ~SceneObject();

    /// Destroys the object and its children at the end of the frame in which `delay` seconds have passed.
    void Destroy(float delay = 0);
    /// Whether it goes at the end of this frame.
    bool IsDoomed() const;
    /// Lets a root object, with its children, survive scene loads.
    void KeepAcrossScenes() { m_kept = true; }

    const std::string& Name() const { return m_name->text; }
    void SetName(std::string_view name);
    const std::string& Tag() const { return m_tag->text; }
    void SetTag(std::string_view tag);
    int Layer() const { return m_layer; }
    void SetLayer(int layer);
    /// Grows whenever any object is put on another layer.
    static std::uint32_t LayerChanges();
    void SetLayerWithChildren(int layer);
    /// A mark for things that never move; the engine itself does not act on it.
    bool IsStatic() const { return m_static; }
    void SetStatic(bool isStatic) { m_static = isStatic; }

    /// Its own switch.
    bool IsActive() const { return m_active; }
    /// Its own switch and those of all its ancestors.
    bool IsActiveInScene() const { return m_activeInScene; }
    void SetActive(bool active);

    enum class Keep { Local, World };
    SceneObject* Parent() const { return m_parent; }
    SceneObject& Root();
    /// Makes it the last child of `parent`, or a root; `keep` says which of its transforms stays as it is.
    void SetParent(SceneObject* parent, Keep keep = Keep::Local);
    /// Grows whenever any object changes parent.
    static std::uint32_t ParentChanges();
    /// Grows whenever an object is made, changes parent, place among its siblings or name: while it stands, what
    /// FindChild finds below an object can only have been destroyed.
    static std::uint32_t HierarchyChanges();
    /// Copy the list before a loop that adds or moves children.
    const List& Children() const { return m_children; }
    int SiblingIndex() const;
    /// An index beyond the end makes it the last.
    void SetSiblingIndex(int index);
    /// True for `ancestor` itself too.
    bool IsInside(const SceneObject& ancestor) const;
    /// The first descendant of that name, depth first, active or not.
    SceneObject* FindChild(std::string_view name) const;
    void DestroyChildren();

    static const List& Roots();
    /// The first active object of that name or tag. They search the whole scene.
    static SceneObject* Find(std::string_view name);
    static SceneObject* FindTagged(std::string_view tag);

    vec3 LocalPosition() const { return m_localPosition; }
    quat LocalRotation() const { return m_localRotation; }
    vec3 LocalScale() const { return m_localScale; }
    vec3 LocalEuler() const { return ToEuler(m_localRotation); }
    void SetLocalPosition(vec3 position);
    void SetLocalRotation(quat rotation);
    void SetLocalScale(vec3 scale);
    void SetLocalEuler(vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

    vec3 Position() const { return vec3(WorldMatrix()[3]); }
    quat Rotation() const;
    vec3 Euler() const { return ToEuler(Rotation()); }
    /// Exact unless a stretched ancestor shears it.
    vec3 WorldScale() const;
    void SetPosition(vec3 position);
    void SetRotation(quat rotation);
    void SetEuler(vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void Place(vec3 position, quat rotation);
    void LookAt(vec3 point, vec3 up = kUp);

    vec3 Forward() const { return Rotation() * kForward; }
    vec3 Right() const { return Rotation() * kRight; }
    vec3 Up() const { return Rotation() * kUp; }
    vec3 ToWorld(vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
    vec3 ToLocal(vec3 worldPoint) const;
    const mat4& WorldMatrix() const {
        MainThread::Expect("Read a scene object's transform");
        if (m_moved)
            UpdateWorld();
        return m_world;
    }
    /// Differs from its last reading whenever the world transform may have changed since.
    std::uint32_t TransformVersion() const {
        WorldMatrix();
        return m_version;
    }
    /// From now on `listener` hears when the local position or scale is set to another value, the object gets another
    /// parent (before and after) or place among its siblings, or it is doomed. One listener serves every object that
    /// reports: the widget layout, which lays out again only what has changed.
    void ReportRearrangement() { m_reportsRearrangement = true; }
    static void SetRearrangementListener(void (*listener)(SceneObject&));

    /// Raised when the world transform goes out of date, and then not again until it has been read. Listeners only
    /// take a note: the rest of the hierarchy has not heard yet.
    Signal<>& Moved() { return m_movedSignal; }

    /// Outside a BuildScope, on an active object, the creation and enable callbacks run before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    const ComponentList& Components() const { return m_components; }

    /// The first component that is a T (a class or an interface), or null.
    template <class T>
    T* Get() const {
        MainThread::Expect("Looked for a component");
        for (const auto& component : m_components)
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }
    /// On this object or the nearest ancestor.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !m_parent ? found : m_parent->GetInParents<T>();
    }

    enum class Search { Active, All };
    /// On this object or below it, depth first. Search::Active passes over children that are switched off.
    template <class T>
    T* GetInChildren(Search search = Search::Active) const {
        T* found = Get<T>();
        for (std::size_t i = 0; !found && i < m_children.size(); ++i)
            if (search == Search::All || m_children[i]->m_active)
                found = m_children[i]->GetInChildren<T>(search);
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::Active) const {
        std::vector<T*> found;
        GetAllInChildren(found, search);
        return found;
    }
    /// The same into `found`, which is emptied first, so that a list kept from call to call allocates nothing.
    template <class T>
    void GetAllInChildren(std::vector<T*>& found, Search search = Search::Active) const {
        found.clear();
        Collect(found, search);
    }

    /// The first T on an active object. Searches the whole scene.
    template <class T>
    static T* FindComponent() {
        for (const SceneObject* root : Roots())
            if (T* found = root->m_active ? root->GetInChildren<T>() : nullptr)
                return found;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindComponents() {
        std::vector<T*> found;
        for (const SceneObject* root : Roots())
            if (root->m_active)
                root->Collect(found, Search::Active);
        return found;
    }

private:
    friend class World;

    static const SharedName* Share(std::string_view text);
    static void Unshare(const SharedName* name);

    explicit SceneObject(std::string_view name);

    template <class T>
    void Collect(std::vector<T*>& found, Search search) const {
        for (const auto& component : m_components)
            if (auto* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        for (const SceneObject* child : m_children)
            if (search == Search::All || child->m_active)
                child->Collect(found, search);
    }
    void Attach(std::unique_ptr<Component> component);
    List& Siblings() const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void MarkMoved();
    void UpdateWorld() const;
    void TellRearranged();
    void Unlist() const;

    // What marking a moved subtree reads comes first, in one cache line: that walk visits many objects.
    SceneObject* m_parent = nullptr;
    /// The children whose world transform is current, linked through m_nextCurrent. Marking walks only these, since
    /// below a moved object everything else is marked already. A child is listed exactly while it is current.
    mutable SceneObject* m_firstCurrent = nullptr;
    mutable SceneObject* m_nextCurrent = nullptr;
    /// The link that points here while it is listed in its parent.
    mutable SceneObject** m_listedAt = nullptr;
    Signal<> m_movedSignal;
    mutable std::uint32_t m_version = 0;
    mutable bool m_moved = true;
    // Then what working out the world transform reads and writes.
    vec3 m_localPosition;
    quat m_localRotation = kNoRotation;
    vec3 m_localScale{1};
    mutable vec3 m_worldScale{1};
    mutable quat m_worldRotation = kNoRotation;
    mutable mat4 m_world{1};
    List m_children;
    const SharedName* m_name;
    const SharedName* m_tag;
    ComponentList m_components;
    std::size_t m_storeIndex = 0;
    int m_layer = 0;
    bool m_active = true;
    bool m_activeInScene = true;
    bool m_doomed = false;
    bool m_kept = false;
    bool m_static = false;
    bool m_reportsRearrangement = false;
};

} // namespace platform
