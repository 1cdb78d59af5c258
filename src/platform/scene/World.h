#pragma once

#include "platform/scene/Scheduler.h"

namespace platform {

/// The running components that want one of the per-frame callbacks. It may change while it is walked.
class TickList {
public:
    explicit TickList(Component::Tick tick) : m_tick(tick) {}

    void Add(Component& component);
    void Remove(Component& component);
    /// Removes it for good.
    void Decline(Component& component);
    void Run(void (Component::*callback)());

private:
    void Tidy();

    Component::Tick m_tick;
    std::vector<Component*> m_components;
    /// How many of them were there, in order, when it was last tidied.
    std::size_t m_tidiedCount = 0;
    /// The first place emptied since then: those before it keep their places, and need not be told again.
    std::size_t m_firstGap = SIZE_MAX;
    int m_highestOrder = 0;
    bool m_hasGaps = false;
    bool m_unsorted = false;
};

/// Owns the scene's objects and drives their components. Internal to the scene: the engine calls it.
class World {
public:
    static World& Instance();
    /// Null before the first use and while the world itself is being destroyed.
    static World* IfAlive();

    void RunStarts();
    void RunFixedStep();
    void RunUpdates();
    void RunLateUpdates();
    void NotifyPaused(bool paused);
    void NotifyQuitting();
    void DestroyDoomed();
    void DestroyScene();
    void DestroyEverything();

    Scheduler& Tasks() { return m_scheduler; }
    /// The hidden, inactive parent of the templates' prototypes.
    SceneObject& PrototypeShelf();

private:
    friend class BuildScope;
    friend class Component;
    friend class SceneObject;

    struct TimedDestruction {
        Handle<SceneObject> object;
        double due;
    };

    void Refresh(Component& component);
    void EndBuild();
    void Enlist(Component& component);
    void Delist(Component& component);
    void Free(SceneObject& object);
    template <class Action>
    void ForEachCreated(Action action);

    std::vector<std::unique_ptr<SceneObject>> m_objects;
    SceneObject::List m_roots;
    Handle<SceneObject> m_prototypeShelf;
    std::array<TickList, Component::kTickCount> m_ticks{TickList(Component::kStep), TickList(Component::kFrame),
                                                        TickList(Component::kLate)};
    Scheduler m_scheduler;

    int m_buildDepth = 0;
    std::uint32_t m_parentChanges = 0;
    std::uint32_t m_layerChanges = 0;
    std::uint32_t m_hierarchyChanges = 0;
    /// Objects doomed and not yet freed: while there are none, nothing has a doomed ancestor to look for.
    std::size_t m_doomedAlive = 0;
    std::vector<Handle<Component>> m_awaitingBuild;
    std::vector<Handle<Component>> m_awaitingStart;
    std::vector<Handle<Component>> m_doomedComponents;
    std::vector<Handle<SceneObject>> m_doomedObjects;
    std::vector<TimedDestruction> m_timedDestructions;
};

} // namespace platform
