#pragma once

#include "framework/pool/WPtr.h"
#include "platform/core/BlockPool.h"
#include "platform/scene/Component.h"

namespace qv {

class ObjectsPool;

/// The component at the root of every template that an `ObjectsPool` hands out. Its object is active while it is taken.
class ObjectInPool : public Component {
public:
    bool Used() const { return m_bUsed; }
    /// Writing the current value does nothing.
    void SetUsed(bool used);

    const WPtr<ObjectsPool>& Pool() const { return m_parentPool; }
    /// The pool that made it, which keeps track of whether it is free.
    void SetPool(WPtr<ObjectsPool> pool) { m_parentPool = pool; }

    /// Returns the instance to its pool: after `delay` seconds when that is above 0.01, else at once.
    void SetNoUse(float delay = 0);
    void SetNotUseDelayImpl() { SetNoUse(0); }

    /// Follows `target` after each frame until the instance is returned.
    void SetTransformParent(SceneObject* target, bool positionOnly);

    /// Seconds after a take at which the instance returns by itself; 0 or less: never.
    float m_fAvtoDeleteTime = 0;
    /// True on every take, false when `SetNoUse` returns the instance.
    Signal<bool> onAwake;

protected:
    virtual void OnAwakeFromPool();
    virtual void OnLateUpdate() {}

private:
    friend class ObjectsPool;

    void LateFrame() override;
    void Take();
    void Release();

    WPtr<ObjectsPool> m_parentPool;
    Handle<SceneObject> m_transformParent;
    /// From the shared block lists, so that a new instance's first delayed return reuses an ended one's memory.
    std::vector<TaskId, PoolAllocator<TaskId>> m_delayedReturns;
    /// Where its pool notes whether it is free: a word of marks and this instance's bit in it, counted from its list's
    /// start. None before it is in a list and after the pool's cleanup.
    std::vector<std::uint64_t>* m_vacancies = nullptr;
    std::size_t m_placeInList = 0;
    float m_fCreationTime = 0;
    bool m_bUsed = false;
    bool m_bParentPosOnly = true;
};

} // namespace qv
