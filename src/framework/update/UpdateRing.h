#pragma once

namespace qv {

enum class RingKind { Update, Late, Fixed };

template <RingKind Kind>
class UpdateRing;

/// The links by which an object stands in one ring. A member that is destroyed leaves its ring.
template <RingKind Kind>
class RingMember {
public:
    RingMember() = default;
    RingMember(const RingMember&) = delete;
    RingMember& operator=(const RingMember&) = delete;

    /// Both are null while the member is in no ring.
    RingMember* next() const { return m_next; }
    RingMember* prev() const { return m_prev; }

    void LeaveRing() {
        if (m_ring)
            m_ring->Remove(*this);
    }

protected:
    ~RingMember() { LeaveRing(); }

private:
    friend class UpdateRing<Kind>;

    RingMember* m_next = nullptr;
    RingMember* m_prev = nullptr;
    UpdateRing<Kind>* m_ring = nullptr;
};

class IUpdatable : public RingMember<RingKind::Update> {
public:
    virtual ~IUpdatable() = default;
    virtual void DoUpdate() = 0;
};

class ILateUpdatable : public RingMember<RingKind::Late> {
public:
    virtual ~ILateUpdatable() = default;
    virtual void DoLateUpdate() = 0;
};

class IFixedUpdatable : public RingMember<RingKind::Fixed> {
public:
    virtual ~IFixedUpdatable() = default;
    virtual void DoFixedUpdate() = 0;
};

/// A circular list of members that it does not own. Nothing here allocates, and members may join and leave while the
/// ring is walked. Main thread only.
template <RingKind Kind>
class UpdateRing {
public:
    using Member = RingMember<Kind>;

    UpdateRing() = default;
    UpdateRing(const UpdateRing&) = delete;
    UpdateRing& operator=(const UpdateRing&) = delete;
    ~UpdateRing() { Clear(); }

    Member* head() const { return m_head; }
    /// The cursor of the walk: the member being called, or the next to be called.
    Member* current() const { return m_current; }

    /// Does nothing for a member that is in a ring already.
    void Append(Member& member);
    /// Puts `member` just before `before`, which must be in this ring. The head is never moved.
    void Insert(Member& member, Member& before);
    /// Does nothing for a member that is not in this ring.
    void Remove(Member& member);
    void Clear();

    /// Calls every member once, from the head on. What a member throws is logged and the walk goes on.
    void Walk();

private:
    void LinkBefore(Member& member, Member& before);

    Member* m_head = nullptr;
    Member* m_current = nullptr;
};

using IUpdateQueue = UpdateRing<RingKind::Update>;
using ILateUpdateQueue = UpdateRing<RingKind::Late>;
using IFixedUpdateQueue = UpdateRing<RingKind::Fixed>;

} // namespace qv
