#pragma once

#include "framework/pool/WPtr.h"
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
    void LateFrame() override;
    void Take();
    void Release();

    WPtr<ObjectsPool> m_parentPool;
    Handle<SceneObject> m_transformParent;
    std::vector<TaskId> m_delayedReturns;
    float m_fCreationTime = 0;
    bool m_bUsed = false;
    bool m_bParentPosOnly = true;
};

} // namespace qv
