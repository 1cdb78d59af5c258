/*
 * Gives client code one static entry point to the three rings that the component inherits, one per
 * phase. The calls come in three parallel families, and each family forwards to the ring of its
 * member type; the frame and step callbacks then walk the matching ring. An object that implements
 * two of the interfaces stands in two rings independently and must join and leave each one
 * separately.
 */
#pragma once

#include "framework/update/UpdateRing.h"
#include "platform/scene/Component.h"

namespace qv {

/// The persistent component that walks three rings: each frame, after each frame and on each physics step. Only the
/// first one counts; a later one destroys its own object. Adding without naming an owner needs a live instance, which
/// a scene carries or `Require` makes. Main thread only.
class UpdateQueue final : public Component, public IUpdateQueue, public ILateUpdateQueue, public IFixedUpdateQueue {
public:
    // Empty before an instance exists and again after it is destroyed, so test it before calling
    // an add, insert or clear that names no owner, since those dereference it.
    static Handle<UpdateQueue> Instance();

    /// Makes the instance if there is none and nobody has required one yet.
    static void Require();
    /// The object stays.
    static void Release();

    // The links are circular, so even a sole member has a `prev`: itself. The answer covers any
    // ring of this kind, not just the instance's.
    static bool IsUpdating(const IUpdatable& member) { return member.prev() != nullptr; }
    static void AddToUpdateQueue(IUpdateQueue& owner, IUpdatable& member) { owner.Append(member); }
    static void AddToUpdateQueue(IUpdatable& member) { AddToUpdateQueue(*Instance(), member); }
    // Can also move a member that already stands in `owner`; throws if `before` is not in `owner`
    // or is the member itself.
    static void InsertToUpdateQueue(IUpdateQueue& owner, IUpdatable& member, IUpdatable& before) {
        owner.Insert(member, before);
    }
    static void InsertToUpdateQueue(IUpdatable& member, IUpdatable& before) {
        InsertToUpdateQueue(*Instance(), member, before);
    }
    static void RemoveFromUpdateQueue(IUpdateQueue& owner, IUpdatable& member) { owner.Remove(member); }
    // Uses the ring that the member itself remembers, so it works without an instance and for any
    // owner, and does nothing when the member is in no ring.
    static void RemoveFromUpdateQueue(IUpdatable& member) { member.LeaveRing(); }
    static void ClearUpdateQueue(IUpdateQueue& owner) { owner.Clear(); }
    static void ClearUpdateQueue() { ClearUpdateQueue(*Instance()); }

    static bool IsLateUpdating(const ILateUpdatable& member) { return member.prev() != nullptr; }
    static void AddToLateUpdateQueue(ILateUpdateQueue& owner, ILateUpdatable& member) { owner.Append(member); }
    static void AddToLateUpdateQueue(ILateUpdatable& member) { AddToLateUpdateQueue(*Instance(), member); }
    static void InsertToLateUpdateQueue(ILateUpdateQueue& owner, ILateUpdatable& member, ILateUpdatable& before) {
        owner.Insert(member, before);
    }
    static void InsertToLateUpdateQueue(ILateUpdatable& member, ILateUpdatable& before) {
        InsertToLateUpdateQueue(*Instance(), member, before);
    }
    static void RemoveFromLateUpdateQueue(ILateUpdateQueue& owner, ILateUpdatable& member) { owner.Remove(member); }
    static void RemoveFromLateUpdateQueue(ILateUpdatable& member) { member.LeaveRing(); }
    static void ClearLateUpdateQueue(ILateUpdateQueue& owner) { owner.Clear(); }
    static void ClearLateUpdateQueue() { ClearLateUpdateQueue(*Instance()); }

    static bool IsFixedUpdating(const IFixedUpdatable& member) { return member.prev() != nullptr; }
    static void AddToFixedUpdateQueue(IFixedUpdateQueue& owner, IFixedUpdatable& member) { owner.Append(member); }
    static void AddToFixedUpdateQueue(IFixedUpdatable& member) { AddToFixedUpdateQueue(*Instance(), member); }
    static void InsertToFixedUpdateQueue(IFixedUpdateQueue& owner, IFixedUpdatable& member, IFixedUpdatable& before) {
        owner.Insert(member, before);
    }
    static void InsertToFixedUpdateQueue(IFixedUpdatable& member, IFixedUpdatable& before) {
        InsertToFixedUpdateQueue(*Instance(), member, before);
    }
    static void RemoveFromFixedUpdateQueue(IFixedUpdateQueue& owner, IFixedUpdatable& member) { owner.Remove(member); }
    static void RemoveFromFixedUpdateQueue(IFixedUpdatable& member) { member.LeaveRing(); }
    static void ClearFixedUpdateQueue(IFixedUpdateQueue& owner) { owner.Clear(); }
    static void ClearFixedUpdateQueue() { ClearFixedUpdateQueue(*Instance()); }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    // Each of the three ring bases has its own `Walk`, so the call must name the base; unqualified
    // it would be ambiguous.
    void EachFrame() override { IUpdateQueue::Walk(); }
    void LateFrame() override { ILateUpdateQueue::Walk(); }
    void EachStep() override { IFixedUpdateQueue::Walk(); }
};

} // namespace qv
