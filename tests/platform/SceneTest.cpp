/*
 * Drives the scene layer through whole frames and checks what components, routines, timed calls,
 * handles, transforms, templates and scene loads did. Most tests put Probe components on objects;
 * every callback appends its label and name to one journal string in the fixture, and the test
 * then compares that string or searches it. Handlers hung on a probe make it destroy, disable or
 * throw at an exact callback. Time moves only by Step and Advance, one step being 0.02 seconds, so
 * delays can be counted in frames. The fixture shuts the engine down while the journal still
 * exists, because probes write to it until they are destroyed.
 */
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Scenes.h"
#include "support/EngineTest.h"

#include <optional>
#include <thread>

namespace qv {
namespace {

/// Writes each callback into a shared journal, then does what the test asks for it.
class Probe : public Component {
public:
    // The journal is kept by reference and must outlive the probe, whose last entry comes from its
    // destruction. The order is what CallOrder reports, and lower values are called earlier.
    Probe(std::string& journal, std::string label, int order = 0)
        : m_journal(journal), m_label(std::move(label)), m_order(order) {}

    // Starting it notes "begun" at once. The nested routine then waits 0.1 seconds, which is five
    // steps, and "inner", "outer" and "end" all follow in that fifth frame, since the end-of-frame
    // wait resumes in the frame where it begins.
    Routine Steps() {
        Note("begun");
        Routine inner = Inner();
        co_await inner;
        Note("outer");
        co_await Wait::EndOfFrame();
        Note("end");
    }

    // Keyed by the bare callback name, without the label: "frame", not "a:frame". Routine notes
    // such as "inner" work as keys too.
    std::map<std::string, std::function<void()>> on;

private:
    Routine Inner() {
        co_await Wait::Seconds(0.1);
        Note("inner");
    }
    // The entry is written before the handler runs, so a handler that throws or destroys its own
    // object still leaves its mark in the journal.
    void Note(const std::string& what) {
        m_journal += m_label + what + " ";
        // Looking first keeps operator[] from adding an empty function, which would throw when
        // called.
        if (on.contains(what))
            on[what]();
    }
    void WhenCreated() override { Note("created"); }
    void WhenEnabled() override { Note("enabled"); }
    void WhenStarted() override { Note("started"); }
    void EachStep() override { Note("step"); }
    void EachFrame() override { Note("frame"); }
    void LateFrame() override { Note("late"); }
    void WhenDisabled() override { Note("disabled"); }
    void WhenDestroyed() override { Note("destroyed"); }
    void WhenPaused(bool paused) override { Note(paused ? "paused" : "resumed"); }
    void WhenQuitting() override { Note("quitting"); }
    int CallOrder() const override { return m_order; }

    std::string& m_journal;
    std::string m_label;
    int m_order;
};

/// What content has to wire, of each kind that a component may require.
class Wired : public Component {
public:
    Handle<SceneObject> m_target;
    Template<> m_spawn;
    std::function<void()> m_onDone;
    Callback<int> m_onPick;
    std::shared_ptr<const int> m_table;
    std::vector<Handle<SceneObject>> m_marks;
    Handle<SceneObject> m_badge; // may be left empty
    // The names given here are the ones that appear in the reports. m_badge is left out, so
    // leaving it empty is never reported.
    QV_REQUIRED(m_target, m_spawn, m_onDone, m_onPick, m_table, m_marks)

    std::function<void()> whenCreated;

private:
    // Runs after the builder has finished, which lets a test set a binding at a moment that is
    // already too late for the check.
    void WhenCreated() override {
        if (whenCreated)
            whenCreated();
    }
};

// Adds bindings that sit inside a struct, once as a plain member and once in a vector. The base's
// own list is still checked, and its fields are reported ahead of these.
class WiredRow final : public Wired {
public:
    struct Row {
        Handle<SceneObject> icon;
        Handle<SceneObject> label;
        // Naming the members lets a report point inside the row, as in "m_row.label". For a vector
        // the element's index is not given: "m_rows.label".
        QV_MEMBERS(icon, label)
    };

    Row m_row;
    std::vector<Row> m_rows;
    QV_REQUIRED_WITH_BASE(Wired, m_row, m_rows)
};

class SceneTest : public EngineTest {
protected:
    // The journal belongs to this class and would be destroyed before the base's members. Ending
    // the engine here lets the closing callbacks of the remaining probes write to a live string.
    void TearDown() override { engine.reset(); }

    // The label serves as both the object's name and the journal prefix. The reference is good
    // only until the object is destroyed, so tests that outlast their probe keep a Handle instead.
    Probe& AddProbe(std::string label = "", SceneObject* parent = nullptr, int order = 0) {
        return SceneObject::Create(label, parent).Add<Probe>(journal, label, order);
    }
    // Empties the journal as it returns it, so the next check sees only what came after.
    std::string Taken() { return std::exchange(journal, ""); }
    // A plain substring search. Several entries in one argument therefore also prove that they
    // came in that order with nothing between them.
    bool Noted(std::string_view what) const { return journal.find(what) != std::string::npos; }

    std::string journal;
};

TEST_F(SceneTest, CallsBackInFrameOrder) {
    Probe& probe = AddProbe();
    Engine::On(Phase::Physics).Add([this] { journal += "physics "; });
    Engine::On(Phase::Cameras).Add([this] { journal += "cameras "; });
    // A delay of zero still waits for the frame's calls, which run between the frame and late
    // callbacks.
    probe.CallAfter(0, [this] { journal += "call "; });
    Step();
    EXPECT_EQ(Taken(), "created enabled started step physics frame call late cameras ");

    // A hundred paused steps add neither journal entries nor time: the clock stays at the 0.02
    // seconds of the single step before.
    Engine::SetPaused(true);
    Step(100);
    Engine::SetPaused(false);
    EXPECT_FLOAT_EQ(Time::Now(), 0.02f);
    engine.reset();
    EXPECT_EQ(Taken(), "paused resumed quitting disabled destroyed ");
}

TEST_F(SceneTest, LowerCallOrderGoesFirst) {
    AddProbe("a:");
    // Added second, but its order of -1 beats the default 0. The expected text also shows that
    // every frame callback comes before the first late one.
    AddProbe("b:", nullptr, -1);
    Step();
    EXPECT_TRUE(Noted("b:frame a:frame b:late a:late")) << journal;
}

TEST_F(SceneTest, ComponentsAddedAndRemovedOverFramesKeepToTheirOrderAndThenToWhenTheyCame) {
    std::vector<Probe*> probes;
    const auto add = [&](std::string label, int order) { probes.push_back(&AddProbe(label + ":", nullptr, order)); };
    // The first step lets additions and removals settle and its entries are thrown away; only the
    // second is measured. The letter just before each ":frame" is the label, so labels here must
    // be a single character.
    const auto frames = [&] {
        Step();
        Taken();
        Step();
        std::string order;
        for (std::size_t at = journal.find(":frame"); at != std::string::npos; at = journal.find(":frame", at + 1))
            order += journal[at - 1];
        return order;
    };
    add("a", 0);
    add("b", 2);
    add("c", 1);
    EXPECT_EQ(frames(), "acb");
    add("d", 1);
    add("e", -1);
    add("f", 2);
    // Sorted by order, then by arrival: e at -1, a at 0, c before d at 1, b before f at 2.
    EXPECT_EQ(frames(), "eacdbf");
    probes[0]->SetEnabled(false);  // a
    probes[3]->Object().Destroy(); // d
    add("g", 0);
    add("h", 1);
    EXPECT_EQ(frames(), "egchbf");
    probes[0]->SetEnabled(true);
    // Being switched on again counts as a new arrival: a has order 0 like g, but now comes after
    // it.
    EXPECT_EQ(frames(), "egachbf");
}

TEST_F(SceneTest, ComponentsSwitchedOffAndOnFromFrameToFrameAreCalledExactlyWhileOn) {
    std::vector<Probe*> probes;
    std::string expected;
    for (char label = 'a'; label <= 'h'; ++label) {
        probes.push_back(&AddProbe(std::string(1, label) + ":"));
        expected += label;
    }
    Step();
    // One switched back on comes after the others of its order.
    for (const std::string toggles : {"b", "d", "bc", "e", "bg", "a", "hd", "ce", "fb"}) {
        // The expected string is kept by the same rule as the calls. After "b" and "d" it is
        // "acefgh"; "bc" then puts b at the end and drops c, giving "aefghb".
        for (const char label : toggles) {
            Probe& probe = *probes[std::size_t(label - 'a')];
            probe.SetEnabled(!probe.IsEnabled());
            if (probe.IsEnabled())
                expected += label;
            else
                std::erase(expected, label);
        }
        Taken();
        Step();
        std::string called;
        for (std::size_t at = journal.find(":frame"); at != std::string::npos; at = journal.find(":frame", at + 1))
            called += journal[at - 1];
        EXPECT_EQ(called, expected) << toggles;
    }
}

// Each of nine callbacks is tried twice, once destroying the object and once only deactivating it.
// Whichever one cuts the object's life short, enabling and disabling must stay paired and nothing
// may be called afterwards.
TEST_F(SceneTest, ObjectsMayGoFromInsideTheirOwnCallbacks) {
    for (const char* callback : {"created", "enabled", "started", "step", "frame", "late", "begun", "inner", "end"}) {
        for (const bool destroy : {true, false}) {
            SCOPED_TRACE(callback);
            Handle<Probe> probe;
            {
                // The handler has to be in place before "created" is called. Inside the scope the
                // callbacks are held back until the closing brace, by which time it is set.
                const BuildScope scope;
                probe = AddProbe();
                probe->on[callback] = [&] { destroy ? probe->Object().Destroy() : probe->Object().SetActive(false); };
            }
            // The handle can be followed even if "created" has already asked for destruction,
            // because a doomed object stays until the frame ends.
            probe->StartRoutine(probe->Steps());
            Advance(0.2);
            // Either both or neither: an object that goes away in "created" need not have been
            // enabled at all, but one that was must also be disabled.
            EXPECT_EQ(Noted("enabled"), Noted("disabled"));
            EXPECT_EQ(Noted("destroyed"), destroy);
            EXPECT_EQ(!probe, destroy);
            Taken();
            Advance(0.2);
            EXPECT_EQ(Taken(), "");
        }
    }
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(SceneTest, DestructionCallbacksReachTheirFamilyAndMayDoomMore) {
    Probe& parent = AddProbe("p:");
    Probe& child = AddProbe("c:", &parent.Object());
    const Handle<Probe> other = AddProbe("o:");
    // Runs in the middle of the family's destruction. It adds a new child to the doomed parent and
    // dooms a component elsewhere, and both must be gone by the end of the same frame.
    child.on["destroyed"] = [&, parentHandle = Handle<Probe>(parent)] {
        AddProbe("n:", &parentHandle->Object());
        other->Destroy();
    };
    // Due after 0.05 seconds: two steps reach 0.04 and nothing happens, the third reaches 0.06 and
    // the family goes.
    parent.Object().Destroy(0.05f);
    Step(2);
    EXPECT_FALSE(Noted("destroyed"));
    Step();
    EXPECT_TRUE(Noted("n:destroyed"));
    EXPECT_FALSE(other);
    // The one root left is the object of "o:". The handler called Destroy on the component, not on
    // its object.
    EXPECT_EQ(SceneObject::Roots().size(), 1u);
    EXPECT_EQ(log.Errors(), "");
}

// Being doomed is a matter of the whole chain of parents, so a grandchild counts as soon as
// anything above it is destroyed, while a separate tree is untouched.
TEST_F(SceneTest, AnObjectIsDoomedWithAnyAncestorUntilTheFrameEnds) {
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = parent.AddChild("Child");
    SceneObject& grandchild = child.AddChild("Grandchild");
    SceneObject& other = SceneObject::Create("Other");
    SceneObject& otherChild = other.AddChild("OtherChild");
    EXPECT_FALSE(grandchild.IsDoomed());
    child.Destroy();
    parent.Destroy();
    EXPECT_TRUE(grandchild.IsDoomed());
    EXPECT_FALSE(otherChild.IsDoomed());
    Step();
    EXPECT_FALSE(otherChild.IsDoomed());
    // A delayed destruction dooms nothing until its time comes. One step is 0.02 of the 0.05
    // seconds, so the child is still not doomed.
    other.Destroy(0.05f);
    Step();
    EXPECT_FALSE(otherChild.IsDoomed());
    otherChild.AddChild("Late");
    other.Destroy();
    EXPECT_TRUE(otherChild.FindChild("Late")->IsDoomed());
}

TEST_F(SceneTest, RoutinesOutliveDisablingButNotDeactivationAndCallsOutliveBoth) {
    Probe& probe = AddProbe();
    probe.SetEnabled(false);
    Taken();
    probe.StartRoutine(probe.Steps());
    // Four steps make 0.08 seconds, short of the 0.1 second wait, although the component is
    // disabled throughout. The fifth step completes it.
    Step(4);
    EXPECT_EQ(Taken(), "begun ");
    Step();
    EXPECT_EQ(Taken(), "inner outer end ");

    int calls = 0;
    const TaskId repeating = probe.CallEvery(0.35f, 0.35f, [&] { ++calls; });
    probe.StartRoutine(probe.Steps());
    // Deactivating ends the routine for good. Activating the object again must not revive it, so
    // "begun" stays its only entry, while the repeating call carries on.
    probe.Object().SetActive(false);
    probe.Object().SetActive(true);
    probe.Object().SetActive(false);
    // 35.1 / 0.35 is a little over 100, so the hundredth call has been made and the next is not
    // due. The second after Cancel must add none.
    Advance(35.1);
    probe.Cancel(repeating);
    Advance(1);
    EXPECT_EQ(Taken(), "begun ");
    EXPECT_EQ(calls, 100);
}

TEST_F(SceneTest, ACallThatFollowsEndedTasksKeepsNothingOfThem) {
    Probe& probe = AddProbe();
    int repeats = 0;
    int once = 0;
    const TaskId repeating = probe.CallEvery(0, 0.1f, [&] { ++repeats; });
    Advance(0.3);
    probe.Cancel(repeating);
    // Gives the engine a frame to clear the cancelled task away before a new one is made.
    Step();
    const int repeated = repeats;
    // A single call must not take over the old 0.1 second repeat. It is silent at 0.4 seconds, and
    // by 1.4 seconds it has run exactly once, where an inherited interval would have called it
    // again.
    const TaskId later = probe.CallAfter(0.5f, [&] { ++once; });
    Advance(0.4);
    EXPECT_EQ(once, 0);
    Advance(1);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeats, repeated);
    EXPECT_NE(later, repeating);
    EXPECT_FALSE(probe.IsPending(later));
}

TEST_F(SceneTest, CallsStartedByARunningCallRunInTheirOrderAndADestroyedOwnersCallsNever) {
    Probe& starter = AddProbe();
    Probe& other = AddProbe();
    std::vector<int> order;
    starter.CallAfter(0.05f, [&] {
        // Enough to move every task's bookkeeping while this call runs.
        for (int i = 0; i < 100; ++i)
            other.CallAfter(0.1f, [&order, i] { order.push_back(i); });
    });
    Probe& doomed = AddProbe();
    bool doomedCalled = false;
    const TaskId doomedCall = doomed.CallAfter(0.5f, [&] { doomedCalled = true; });
    doomed.Object().Destroy();
    Advance(1);
    ASSERT_EQ(order.size(), 100U);
    // All hundred calls fall due at the same moment, so sorted numbers mean that equal times are
    // served in the order the calls were made.
    EXPECT_TRUE(std::ranges::is_sorted(order));
    EXPECT_FALSE(doomedCalled);
    // Asked through another probe because the owner is gone and its reference may no longer be
    // used. The id of a destroyed owner's call counts as not pending.
    EXPECT_FALSE(starter.IsPending(doomedCall));
}

TEST_F(SceneTest, AFailureIsLoggedAndTheFrameGoesOn) {
    log.Expect("Followed a handle that is empty or whose target is gone");
    log.Expect("inside a routine");
    Probe& faulty = AddProbe("a:");
    // Following an empty handle throws on every frame. The probe stays enabled and fails again
    // each time, which gives ten entries for ten steps, and "b:" is still called after it.
    faulty.on["frame"] = [] { Handle<Probe>()->SetEnabled(true); };
    // A routine that throws is over: it is logged once and never gets to "outer".
    faulty.on["inner"] = [] { throw std::runtime_error("inside a routine"); };
    faulty.StartRoutine(faulty.Steps());
    AddProbe("b:");
    Step(10);
    EXPECT_TRUE(Noted("a:frame b:frame"));
    EXPECT_FALSE(Noted("a:outer"));
    EXPECT_EQ(log.Count("handle"), 10);
    EXPECT_EQ(log.Count("inside a routine"), 1);
    EXPECT_NE(log.Entries().front().trace, "");
}

TEST_F(SceneTest, TransformsFollowTheHierarchy) {
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = parent.AddChild("Child", {0, 0, 1});
    const std::uint32_t version = child.TransformVersion();
    parent.Place({10, 0, 0}, FromEuler(0, 90, 0));
    parent.SetLocalScale(vec3(2));
    EXPECT_NE(child.TransformVersion(), version);
    // The child's offset (0, 0, 1) is doubled by the scale and turned by 90 degrees about y to (2,
    // 0, 0). Added to the parent's (10, 0, 0) this gives x = 12.
    EXPECT_LT(glm::distance(child.Position(), vec3(12, 0, 0)), 1e-5f);

    child.SetPosition({10, 4, 0});
    // The way back: 4 units up in the world are 2 in the parent's space, because the parent scales
    // by 2.
    EXPECT_LT(glm::distance(child.LocalPosition(), vec3(0, 2, 0)), 1e-5f);
    EXPECT_THROW(parent.SetParent(&child), Failure);
    child.SetParent(nullptr, SceneObject::Keep::World);
    // Leaving the parent with Keep::World also keeps the turn and the scale, so one unit forward
    // is still two units along x.
    EXPECT_LT(glm::distance(child.ToWorld(kForward), vec3(12, 4, 0)), 1e-5f);
}

/// The world matrix from the local transforms alone, by the same steps as the scene's own, so that it must agree
/// exactly.
mat4 ComposedWorld(const SceneObject& object) {
    const mat4 local = Compose(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
    // The parent's matrix goes on the left. Another grouping of the products could round
    // differently and break the exact comparison.
    return object.Parent() ? ComposedWorld(*object.Parent()) * local : local;
}

TEST_F(SceneTest, EveryReadIsCurrentAndIsHeardOfBeforeItChangesWhateverWasReadOrMovedBefore) {
    // A tree of 40 objects, moved, read, switched, re-parented and destroyed in a random mix, so that marking meets
    // every pattern of current and out-of-date subtrees.
    struct Watched {
        Handle<SceneObject> object;
        bool heard = false;
        mat4 lastRead;
        std::uint32_t lastVersion = 0;
    };
    // Held by pointer because each Moved listener keeps a reference to its entry, which must stay
    // put while the vector grows.
    std::vector<std::unique_ptr<Watched>> watched;
    // The fixed seed makes a failing round repeatable.
    Random random(7);
    const auto add = [&](SceneObject* parent) {
        SceneObject& object = parent ? parent->AddChild("Node") : SceneObject::Create("Node");
        auto& entry = *watched.emplace_back(
            std::make_unique<Watched>(Watched{&object, false, object.WorldMatrix(), object.TransformVersion()}));
        object.Moved().Add([&entry] { entry.heard = true; });
    };
    add(nullptr);
    for (int i = 1; i < 40; ++i)
        add(watched[std::size_t(random.Range(0, i))]->object.Get());
    // Draws until it meets a living object. This ends because the first root is never destroyed:
    // only objects with a parent are, and all others hang below it.
    const auto any = [&]() -> SceneObject& {
        for (;;)
            if (SceneObject* object = watched[std::size_t(random.Range(0, int(watched.size())))]->object.Get())
                return *object;
    };

    for (int round = 0; round < 3000; ++round) {
        SceneObject& object = any();
        switch (random.Range(0, 10)) {
        case 0: object.SetLocalPosition(random.InSphere() * 3.0f); break;
        case 1: object.SetLocalEuler(random.InSphere() * 180.0f); break;
        case 2: object.SetLocalScale(vec3(random.Range(0.5f, 2.0f))); break;
        case 3: object.Place(random.InSphere() * 5.0f, FromEuler(random.InSphere() * 90.0f)); break;
        case 4: object.SetActive(!object.IsActive()); break;
        case 5:
            // Hanging an object below its own descendant would be a cycle, which SetParent refuses
            // by throwing.
            if (SceneObject& parent = any(); !parent.IsInside(object))
                object.SetParent(&parent, random.Chance(0.5f) ? SceneObject::Keep::World : SceneObject::Keep::Local);
            break;
        case 6:
            // Destroying takes the whole branch along, so it is kept to few rounds. The step
            // completes it before a replacement is added, otherwise any() could pick a doomed
            // parent.
            if (round % 50 == 0 && object.Parent()) {
                object.Destroy();
                Step();
                add(&any());
            }
            break;
        default: {
            // Reads come in bursts along one branch, as a collider or an emitter reads its own object.
            for (SceneObject* read = &object; read && random.Chance(0.7f); read = read->Parent())
                read->Rotation();
        }
        }
        // A third at a time, so that some stay unread for a while.
        for (const auto& entry : watched) {
            if (!entry->object || !random.Chance(0.3f))
                continue;
            const SceneObject& read = *entry->object;
            // Taken before the matrix is read, so the version is tested on its own and not after
            // another read has brought the object up to date.
            const std::uint32_t version = read.TransformVersion();
            ASSERT_EQ(read.WorldMatrix(), ComposedWorld(read)) << "round " << round;
            // Only one direction is required: a changed matrix must have been announced and have a
            // new version. An announcement without a change is allowed.
            if (read.WorldMatrix() != entry->lastRead) {
                ASSERT_TRUE(entry->heard) << "round " << round;
                ASSERT_NE(version, entry->lastVersion) << "round " << round;
            }
            // Cleared at the read, so the next change has to be announced afresh.
            entry->heard = false;
            entry->lastRead = read.WorldMatrix();
            entry->lastVersion = version;
        }
    }
}

TEST_F(SceneTest, ACopyIsWiredAndPlacedBeforeItIsCreatedAndAPrototypeNeverIs) {
    vec3 createdAt;
    Assets::RegisterTemplate({"Crate", [&](SceneObject& root) {
                                  // Set inside the builder, so it is there when the copy is
                                  // created. The position it records shows that placing also came
                                  // first.
                                  root.Add<Probe>(journal, "").on["created"] = [&] { createdAt = root.Position(); };
                              }});
    const Template<Probe> crate = Assets::FindTemplate("Crate");
    EXPECT_EQ(&crate.Prototype(), &crate.Prototype());
    // The prototype has been built by now, yet none of its callbacks has run.
    EXPECT_EQ(Taken(), "");
    crate.Instantiate({1, 2, 3}, kNoRotation);
    EXPECT_EQ(createdAt, vec3(1, 2, 3));
    EXPECT_FALSE(Assets::FindTemplate("Barrel"));
}

TEST_F(SceneTest, APrototypeGoesWithTheLastCopyOfItsTemplate) {
    auto payload = std::make_shared<int>();
    const std::weak_ptr<int> held = payload;
    // The builder owns the payload and the prototype's handler holds a copy. It can expire only
    // when both are gone, which makes it a witness for the template as well as the object.
    auto first = std::make_optional<Template<>>("Crate", [this, payload = std::move(payload)](SceneObject& root) {
        root.Add<Probe>(journal, "").on["frame"] = [payload] {};
    });
    Template<> second = *first;
    const Handle<SceneObject> prototype = first->PrototypeObject();

    first.reset();
    Step();
    EXPECT_EQ(&second.PrototypeObject(), prototype.Get());
    // Drops the last copy. The prototype goes with the next step, as other destroyed objects do.
    second = {};
    Step();
    EXPECT_FALSE(prototype);
    EXPECT_TRUE(held.expired());
}

TEST_F(SceneTest, EachMissingBindingIsNamedOnceAsTheBuilderLeftIt) {
    log.ExpectMatching("WiredRow: required binding .* is not set");
    const auto wire = [](WiredRow& wired, SceneObject& root) {
        wired.m_target = root;
        wired.m_spawn = Template<>("Spark", [](SceneObject&) {});
        wired.m_onDone = [] {};
        wired.m_onPick = {&wired, [](int) {}};
        wired.m_table = std::make_shared<int>();
        wired.m_marks = {root};
        wired.m_row = wired.m_rows.emplace_back(root, root);
    };
    const Template<WiredRow> complete("Complete", [&](SceneObject& root) {
        wire(root.Add<WiredRow>(), root);
        root.Get<WiredRow>()->whenCreated = [] {};
    });
    const Template<WiredRow> partial("Partial", [&](SceneObject& root) {
        auto& wired = root.Add<WiredRow>();
        wire(wired, root);
        wired.m_spawn = {};
        // One empty element is enough for the whole vector to be reported.
        wired.m_marks.emplace_back();
        wired.m_row.label = {};
        wired.m_rows.push_back({root, {}});
        // Too late: the builder is the one to set it.
        wired.m_table = nullptr;
        wired.whenCreated = [&wired] { wired.m_table = std::make_shared<int>(); };
    });

    complete.Instantiate();
    complete.Prototype();
    EXPECT_EQ(log.Errors(), "");
    // Two copies and the prototype run the same builder three times, yet each missing binding is
    // reported once.
    for (int copy = 0; copy < 2; ++copy)
        partial.Instantiate();
    partial.Prototype();
    EXPECT_EQ(BindingCheck::Reported(), std::vector<std::string>({
                                            "WiredRow: required binding m_spawn is not set",
                                            "WiredRow: required binding m_table is not set",
                                            "WiredRow: required binding m_marks is not set",
                                            "WiredRow: required binding m_row.label is not set",
                                            "WiredRow: required binding m_rows.label is not set",
                                        }));
    EXPECT_EQ(log.Count("required binding"), 5);

    // Nothing wires what is made outside a builder, and a copy that failed to build never lives.
    log.Clear();
    SceneObject::Create("Loose").Add<Wired>().whenCreated = [] {};
    EXPECT_THROW(Template<>("Broken",
                            [](SceneObject& root) {
                                root.Add<Wired>();
                                throw Failure("no room");
                            })
                     .Instantiate(),
                 Failure);
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(SceneTest, HeldTemplatesAreListedOnceWhileSomethingHoldsThem) {
    const auto names = [] {
        std::vector<std::string> held;
        for (const AnyTemplate& found : AnyTemplate::Held())
            held.push_back(found.Name());
        return held;
    };
    const Template<> crate("Crate", [](SceneObject&) {});
    const Template<> copy = crate;
    std::optional<Template<>> barrel(std::in_place, "Barrel", [](SceneObject&) {});
    // Each of these is gone at the end of its statement, so none may be left in the list.
    for (int made = 0; made < 200; ++made)
        Template<>("Passing", [](SceneObject&) {});
    EXPECT_EQ(names(), std::vector<std::string>({"Crate", "Barrel"}));
    barrel.reset();
    EXPECT_EQ(names(), std::vector<std::string>({"Crate"}));
}

TEST_F(SceneTest, ASceneLoadKeepsOnlyWhatAskedToStay) {
    log.Expect("There is no scene named \"../First\"");
    Scenes::Register("First", [this] { AddProbe("new:"); });
    const Handle<Probe> leaving = AddProbe("old:");
    const Handle<Probe> staying = AddProbe();
    staying->Object().KeepAcrossScenes();
    EXPECT_TRUE(Scenes::LoadFirst());
    // The unknown name is refused and logged, and the load asked for just before still goes ahead.
    EXPECT_FALSE(Scenes::Load("../First"));
    Step();
    // The two entries are adjacent: the old scene is gone before anything of the new one is
    // created.
    EXPECT_TRUE(Noted("old:destroyed new:created")) << journal;
    EXPECT_FALSE(leaving);
    EXPECT_TRUE(staying);
    EXPECT_EQ(Scenes::CurrentName(), "First");
}

// Names and tags are shared between objects and swept when no object has used them for a while: the turnover of
// thousands of names made on the fly must leave every living object's name, tag and lookups as they were set.
TEST_F(SceneTest, NamesAndTagsStayAsSetThroughTheTurnoverOfThousandsOfOthers) {
    const auto longName = [](std::string_view what, int i) {
        return std::string(what) + " of the long name " + std::to_string(i);
    };
    SceneObject& keeper = SceneObject::Create(longName("Keeper", 0));
    keeper.SetTag(longName("Keeper tag", 0));
    SceneObject& child = keeper.AddChild(longName("Child", 0));
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 1500; ++i) {
            // Names differ across all rounds, 4500 in total, while the same 1500 tags come back
            // each round, so both fresh and returning strings are covered.
            SceneObject& passing = SceneObject::Create(longName("Passing", round * 1500 + i));
            passing.SetTag(longName("Passing tag", i));
            passing.Destroy();
        }
        child.SetName(longName("Child", round + 1));
        Step();
    }
    EXPECT_EQ(keeper.Name(), longName("Keeper", 0));
    EXPECT_EQ(keeper.Tag(), longName("Keeper tag", 0));
    EXPECT_EQ(child.Name(), longName("Child", 3));
    EXPECT_EQ(SceneObject::Find(longName("Keeper", 0)), &keeper);
    EXPECT_EQ(SceneObject::FindTagged(longName("Keeper tag", 0)), &keeper);
    EXPECT_EQ(keeper.FindChild(longName("Child", 3)), &child);
    EXPECT_EQ(keeper.FindChild(longName("Child", 2)), nullptr);
    EXPECT_EQ(SceneObject::Find(longName("Passing", 10)), nullptr);
    EXPECT_EQ(SceneObject::Create(longName("Passing", 10)).Name(), longName("Passing", 10));
}

TEST_F(SceneTest, AnotherThreadThatTouchesTheSceneStopsTheProcess) {
#ifdef NDEBUG
    GTEST_SKIP() << "Only builds with assertions check threads";
#else
    // In this style the test program is run anew for each death check, which suits statements that
    // start threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Owner : Tracked {};
    Probe& probe = AddProbe("p");
    // Plain references let the later touches reach the object without following a handle, whose
    // own check would otherwise stop them first.
    SceneObject& target = probe.Object();
    const Handle<SceneObject> object = target;
    Signal<> signal;
    const std::pair<const char*, std::function<void()>> touches[] = {
        {"Followed a handle", [&] { object->SetName("q"); }},
        {"Read a handle", [&] { (void)object.Get(); }},
        {"Raised a signal", [&] { signal.Raise(); }},
        {"Added a listener", [&] { signal.Add([] {}); }},
        {"Made a tracked object", [] { const Owner owner; }},
        {"Touched the scene", [] { SceneObject::Create("Stray"); }},
        {"Reached a component's object", [&] { (void)probe.Object(); }},
        {"Switched a component", [&] { probe.SetEnabled(true); }},
        {"Switched a scene object", [&] { target.SetActive(true); }},
        {"Moved a scene object", [&] { target.SetLocalPosition({1, 2, 3}); }},
        {"Read a scene object's transform", [&] { (void)target.WorldMatrix(); }},
    };
    for (const auto& [what, touch] : touches) {
        // The thread is started inside the death statement, so only the child process dies and the
        // loop goes on here.
        EXPECT_DEATH(std::thread(touch).join(), std::string(what) + ".* off the main thread") << what;
        // The main thread may, and so may any thread once the engine has gone.
        touch();
    }
    engine.reset();
    std::thread([] { const Owner owner; }).join();
#endif
}

} // namespace
} // namespace qv
