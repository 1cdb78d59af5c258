/*
 * Moves a pooled instance between taken and free, and tells its pool and its listeners. SetUsed is
 * the gate: it calls Take or Release on a real change, and those switch the object and report to
 * the pool. SetNoUse returns the instance through that gate, now or by a delayed call.
 */
#include "framework/pool/ObjectInPool.h"

#include "framework/pool/ObjectsPool.h"
#include "platform/core/Time.h"

namespace qv {

void ObjectInPool::SetUsed(bool used) {
    // The flag changes before Take or Release runs, so callbacks already see the new state, and a
    // repeated call cannot count twice in the pool.
    if (std::exchange(m_bUsed, used) == used)
        return;
    if (used)
        Take();
    else
        Release();
}

void ObjectInPool::SetNoUse(float delay) {
    constexpr float kShortestDelay = 0.01f;
    if (delay > kShortestDelay) {
        m_delayedReturns.push_back(CallAfter(delay, &ObjectInPool::SetNotUseDelayImpl));
        return;
    }
    SetUsed(false);
    m_transformParent = nullptr;
    onAwake.Raise(false);
}

void ObjectInPool::SetTransformParent(SceneObject* target, bool positionOnly) {
    m_transformParent = target;
    m_bParentPosOnly = positionOnly;
}

void ObjectInPool::OnAwakeFromPool() {
    SetTransformParent(nullptr, false);
    onAwake.Raise(true);
}

void ObjectInPool::LateFrame() {
    if (m_fAvtoDeleteTime > 0 && Time::Now() - m_fCreationTime > m_fAvtoDeleteTime)
        SetNoUse(0);
    if (const SceneObject* target = m_transformParent.Get())
        Object().Place(target->Position(), m_bParentPosOnly ? Object().Rotation() : target->Rotation());
    OnLateUpdate();
}

void ObjectInPool::Take() {
    // A return left over from the last use would end this one early.
    for (const TaskId delayedReturn : m_delayedReturns)
        Cancel(delayedReturn);
    m_delayedReturns.clear();

    m_fCreationTime = Time::Now();
    Object().SetActive(true);
    if (ObjectsPool* pool = m_parentPool.Obj())
        pool->OnUsed(*this);
    // Comes last, so listeners find the object active and already counted as used.
    OnAwakeFromPool();
}

void ObjectInPool::Release() {
    m_transformParent = nullptr;
    Object().SetActive(false);
    if (ObjectsPool* pool = m_parentPool.Obj())
        pool->OnNotUsed(*this);
}

} // namespace qv
