/*
 * Links, unlinks and calls the members of a circular list. `Remove` shifts the head and the walk's
 * cursor to the successor, and `Walk` compares the cursor with the member it just called to see
 * whether that happened. The templates are defined here, so the instantiations at the end supply
 * the code for each kind.
 */
#include "framework/update/UpdateRing.h"

#include "platform/core/Failure.h"

namespace qv {
namespace {

template <RingKind Kind>
void CallGuarded(RingMember<Kind>& member) {
    // The casts are unchecked: whatever joins a ring must derive from the interface of its kind,
    // not straight from `RingMember`.
    Guarded([&member] {
        if constexpr (Kind == RingKind::Update)
            static_cast<IUpdatable&>(member).DoUpdate();
        else if constexpr (Kind == RingKind::Late)
            static_cast<ILateUpdatable&>(member).DoLateUpdate();
        else
            static_cast<IFixedUpdatable&>(member).DoFixedUpdate();
    });
}

} // namespace

template <RingKind Kind>
void UpdateRing<Kind>::Append(Member& member) {
    if (member.m_ring)
        return;
    // The first member becomes its own predecessor, so `LinkBefore` closes it into a ring of one.
    if (!m_head)
        m_head = member.m_prev = &member;
    LinkBefore(member, *m_head);
}

template <RingKind Kind>
void UpdateRing<Kind>::Insert(Member& member, Member& before) {
    if (before.m_ring != this || &member == &before || (member.m_ring && member.m_ring != this))
        throw Failure("A member can only be put before another member of its own ring");
    if (&member == m_head || member.m_next == &before)
        return;
    Remove(member);
    LinkBefore(member, before);
    if (&before == m_head)
        m_head = &member;
}

template <RingKind Kind>
void UpdateRing<Kind>::Remove(Member& member) {
    if (member.m_ring != this)
        return;
    // A sole member is its own successor; null then empties the ring and ends a walk.
    Member* successor = member.m_next == &member ? nullptr : member.m_next;
    if (m_head == &member)
        m_head = successor;
    if (m_current == &member)
        m_current = successor;

    member.m_prev->m_next = member.m_next;
    member.m_next->m_prev = member.m_prev;
    member.m_next = member.m_prev = nullptr;
    member.m_ring = nullptr;
}

template <RingKind Kind>
void UpdateRing<Kind>::Clear() {
    while (m_head)
        Remove(*m_head);
}

template <RingKind Kind>
void UpdateRing<Kind>::Walk() {
    // The pass ends on reaching the head, so a head that leaves hands its place to its successor first.
    Member* called = nullptr;
    for (m_current = m_head; m_current && m_current != called;) {
        called = m_current;
        CallGuarded(*called);
    }
    if (!m_current || m_current->m_next == m_current)
        return;

    m_current = m_current->m_next;
    do {
        called = m_current;
        CallGuarded(*called);
        // If the member left during its call, `Remove` has already advanced the cursor, and a
        // second step would skip one: with A, B, C, when B leaves, the cursor is at C.
        if (m_current == called)
            m_current = m_current->m_next;
    } while (m_current && m_current != m_head);
}

template <RingKind Kind>
void UpdateRing<Kind>::LinkBefore(Member& member, Member& before) {
    member.m_prev = before.m_prev;
    member.m_next = &before;
    member.m_ring = this;
    before.m_prev->m_next = &member;
    before.m_prev = &member;
}

template class UpdateRing<RingKind::Update>;
template class UpdateRing<RingKind::Late>;
template class UpdateRing<RingKind::Fixed>;

} // namespace qv
