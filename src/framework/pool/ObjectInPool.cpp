#include "framework/pool/ObjectInPool.h"

#include "framework/pool/ObjectsPool.h"
#include "platform/core/Time.h"

namespace qv {

void ObjectInPool::SetUsed(bool used) {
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
        const double due = Time::Precise() + delay;
        m_returnDue = m_returnDue ? std::min(*m_returnDue, due) : due;
        return;
    }
    m_returnDue.reset();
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
    // The same allowance as the scheduler's: float delays must not miss a frame.
    constexpr double kTolerance = 1e-6;
    if (m_returnDue && Time::Precise() + kTolerance >= *m_returnDue)
        SetNoUse(0);
    if (m_fAvtoDeleteTime > 0 && Time::Now() - m_fCreationTime > m_fAvtoDeleteTime)
        SetNoUse(0);
    if (const SceneObject* target = m_transformParent.Get())
        Object().Place(target->Position(), m_bParentPosOnly ? Object().Rotation() : target->Rotation());
    OnLateUpdate();
}

void ObjectInPool::Take() {
    // A return left over from the last use would end this one early.
    m_returnDue.reset();

    m_fCreationTime = Time::Now();
    Object().SetActive(true);
    if (ObjectsPool* pool = m_parentPool.Obj())
        pool->OnUsed(*this);
    OnAwakeFromPool();
}

void ObjectInPool::Release() {
    m_transformParent = nullptr;
    Object().SetActive(false);
    if (ObjectsPool* pool = m_parentPool.Obj())
        pool->OnNotUsed(*this);
}

} // namespace qv
