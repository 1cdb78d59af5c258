/*
 * Handles the life of the single instance: the first component created registers itself, and on
 * destruction it gives up the slot and empties its three rings.
 */
#include "framework/update/UpdateQueue.h"

#include "platform/core/RunLocal.h"

namespace qv {
namespace {

RunLocal<Handle<UpdateQueue>> s_instance;
RunLocal<int> s_requireCount;

} // namespace

Handle<UpdateQueue> UpdateQueue::Instance() {
    return *s_instance;
}

void UpdateQueue::Require() {
    if (*s_requireCount == 0 && !Instance())
        SceneObject::Create("UpdateQueue").Add<UpdateQueue>();
    ++*s_requireCount;
}

void UpdateQueue::Release() {
    --*s_requireCount;
}

void UpdateQueue::WhenCreated() {
    if (Instance()) {
        Object().Destroy();
        return;
    }
    *s_instance = this;
    Object().KeepAcrossScenes();
}

void UpdateQueue::WhenDestroyed() {
    // The check keeps a duplicate's destruction from clearing the live instance.
    if (Instance() == this)
        *s_instance = nullptr;
    ClearUpdateQueue(*this);
    ClearLateUpdateQueue(*this);
    ClearFixedUpdateQueue(*this);
}

} // namespace qv
