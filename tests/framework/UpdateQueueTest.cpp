/*
 * Checks the rings that call their members once per frame, above all that a ring may be changed by
 * the very member it is calling. A table gives each case one action, which runs inside the first
 * walk, and the expected text of two walks: the first shows what the change does at once, the
 * second the order that remains. A second test drives the update, late and fixed rings through the
 * engine's own frames.
 */
#include "framework/update/UpdateQueue.h"

#include "support/EngineTest.h"

namespace qv {
namespace {

struct Member : IUpdatable, ILateUpdatable, IFixedUpdatable {
    Member(char letter, std::string& log) : name(letter), calls(log) {}

    void DoUpdate() override {
        calls += name;
        // The action is taken out before it is called, so it runs in the first walk only.
        std::exchange(once, {})();
    }
    void DoLateUpdate() override { calls += "late "; }
    void DoFixedUpdate() override { calls += "fixed "; }

    char name;
    std::string& calls;
    Callback<> once;
};

class UpdateQueueTest : public EngineTest {
public:
    // Declared before the members, which keep a reference to it.
    std::string calls;
    Member a{'a', calls}, b{'b', calls}, c{'c', calls}, d{'d', calls};
};

TEST_F(UpdateQueueTest, RingMayChangeWhileItIsWalked) {
    log.Expect("boom");
    IUpdateQueue ring;
    // A member added behind the current one is still reached in the same walk ("abcd"), one put in
    // front of it waits for the next ("abc|dabc"). Removing and appending b lets it run twice at
    // once ("abcb"), while appending a member that is already in the ring does not move it.
    const struct {
        Member& actor;
        Callback<> action;
        const char* twoPasses;
    } cases[] = {
        {a, [&] { ring.Remove(a); }, "abc|bc"},
        {b, [&] { ring.Remove(b); }, "abc|ac"},
        {c, [&] { ring.Remove(c); }, "abc|ab"},
        {b, [&] { ring.Remove(c); }, "ab|ab"},
        {c, [&] { ring.Remove(a); }, "abc|bc"},
        {a, [&] { ring.Remove(a), ring.Remove(b), ring.Remove(c); }, "a|"},
        {b, [&] { ring.Clear(); }, "ab|"},
        {c, [&] { ring.Append(d); }, "abcd|abcd"},
        {b, [&] { ring.Append(a); }, "abc|abc"},
        {b, [&] { ring.Remove(b), ring.Append(b); }, "abcb|acb"},
        {b, [&] { ring.Insert(d, a); }, "abc|dabc"},
        {a, [&] { ring.Insert(d, c); }, "abdc|abdc"},
        {a, [&] { ring.Insert(c, b); }, "acb|acb"},
        {b, [&] { ring.Insert(b, a); }, "abc|bac"},
        {b, [&] { ring.Insert(a, c), ring.Insert(b, c); }, "abc|abc"},
        {a, [] { throw std::runtime_error("boom"); }, "abc|abc"},
    };
    for (const auto& entry : cases) {
        ring.Clear();
        calls.clear();
        for (Member* member : {&a, &b, &c})
            ring.Append(*member);
        entry.actor.once = entry.action;
        ring.Walk();
        calls += '|';
        ring.Walk();
        EXPECT_EQ(calls, entry.twoPasses) << "case " << &entry - cases;
    }
    // The exception is logged and the walk goes on to b and c; a also keeps its place.
    EXPECT_EQ(log.Count("boom"), 1);
}

TEST_F(UpdateQueueTest, OneQueueDrivesTheThreeRings) {
    UpdateQueue::Require();
    const Handle<UpdateQueue> second = SceneObject::Create("Second").Add<UpdateQueue>();
    Step();
    EXPECT_FALSE(second);

    UpdateQueue::AddToLateUpdateQueue(a);
    UpdateQueue::AddToFixedUpdateQueue(a);
    UpdateQueue::AddToUpdateQueue(a);
    {
        // Leaves its ring by being destroyed: an "x" in the result would mean a call to a dead
        // member.
        Member shortLived('x', calls);
        UpdateQueue::AddToUpdateQueue(shortLived);
    }
    // A frame just long enough for one fixed update, which comes before the normal and the late
    // one.
    Step(1, 0.021);
    EXPECT_EQ(calls, "fixed alate ");

    // With the queue gone, questions answer false and a removal must not throw, since members may
    // outlive it.
    UpdateQueue::Instance()->Object().Destroy();
    Step();
    EXPECT_FALSE(UpdateQueue::IsUpdating(a) || UpdateQueue::IsLateUpdating(a) || UpdateQueue::IsFixedUpdating(a));
    EXPECT_NO_THROW(UpdateQueue::RemoveFromUpdateQueue(a));
}

} // namespace
} // namespace qv
