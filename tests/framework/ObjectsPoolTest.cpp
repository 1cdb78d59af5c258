/*
 * Checks that the pool hands out free instances again before it makes new ones, and that an
 * instance handles its own return, at once, after a delay or by itself. The fixture's template
 * makes each instance report to one event string, so tests can compare the order of takes and
 * returns. Destruction takes effect with the next frame, which is why several tests call Step
 * before they look at handles.
 */
#include "framework/pool/ObjectsPool.h"

#include "platform/scene/Assets.h"
#include "support/EngineTest.h"

namespace qv {
namespace {

class ObjectsPoolTest : public EngineTest {
public:
    // The signs stand for takes (+) and returns (-). With autoReturn at 0 the instance does not
    // return by itself.
    Template<ObjectInPool> MakeTemplate(const std::string& name, float autoReturn = 0) {
        return {name, [this, autoReturn](SceneObject& root) {
                    auto& instance = root.Add<ObjectInPool>();
                    instance.m_fAvtoDeleteTime = autoReturn;
                    instance.onAwake.Add([this](bool taken) { events += taken ? '+' : '-'; });
                }};
    }

    ObjectInPool* Take(vec3 position = {}) { return pool.Instantiate(spark, position, kNoRotation); }

    std::string events;
    Template<ObjectInPool> spark = MakeTemplate("Spark");
    ObjectsPool pool;
};

TEST_F(ObjectsPoolTest, ReusesTheFirstFreeInstanceAndGrowsByOne) {
    ObjectInPool* first = Take();
    ObjectInPool* second = Take();
    EXPECT_NE(first, second);
    second->SetNoUse(0);
    first->SetNoUse(0.01f);
    first->SetNoUse(0);
    EXPECT_FALSE(first->Object().IsActive());
    EXPECT_EQ(pool.ObjectsUsed(), 0);

    EXPECT_EQ(Take({1, 2, 3}), first);
    EXPECT_TRUE(first->Object().IsActive());
    EXPECT_EQ(first->Object().Position(), vec3(1, 2, 3));
    // A template made anew finds the existing instances, so sharing the name is enough.
    EXPECT_EQ(pool.Instantiate(MakeTemplate("Spark"), first->Object()), second);
    EXPECT_EQ(pool.ObjectsUsed(), 2);
    // Three return calls give three minus signs although no frame runs: a delay of 0.01 counts as
    // at once, and returning a free instance is still announced. The use count does not fall
    // twice.
    EXPECT_EQ(events, "++---++");
}

TEST_F(ObjectsPoolTest, ATakeAnswersTheEarliestFreeInstanceOfALongList) {
    std::vector<Handle<ObjectInPool>> made;
    for (int i = 0; i < 150; ++i)
        made.push_back(Take());
    std::vector<std::size_t> returned;
    // Goes 149, 142 and so on down to 2; the next step wraps the unsigned index to a huge value,
    // which ends the loop. Inserting at the front leaves the list in ascending order.
    for (std::size_t i = 149; i < 150; i -= 7) {
        made[i]->SetNoUse(0);
        returned.insert(returned.begin(), i);
    }
    // Free, then gone: it is passed over.
    made[65]->Object().Destroy();
    Step();
    std::erase(returned, 65);
    made[128]->SetUsed(true);
    std::erase(returned, 128);

    for (const std::size_t expected : returned)
        EXPECT_EQ(Take(), made[expected].Get()) << expected;
    const ObjectInPool* grown = Take();
    EXPECT_EQ(std::ranges::count_if(made, [grown](const auto& old) { return old.Get() == grown; }), 0)
        << "the list grows once none is free";
    // Of 150 made, 22 were returned; one was marked used by hand, 20 were taken again and one was
    // grown: 128 + 1 + 20 + 1 = 150.
    EXPECT_EQ(pool.ObjectsUsed(), 150);
}

TEST_F(ObjectsPoolTest, ReturnsAfterADelayOrByItself) {
    ObjectInPool* automatic = pool.Instantiate(MakeTemplate("Smoke", 1.5f), vec3(0), kNoRotation);
    ObjectInPool* delayed = Take();
    delayed->SetNoUse(1);
    Advance(0.9);
    EXPECT_TRUE(delayed->Used());
    Advance(0.5);
    EXPECT_FALSE(delayed->Used());
    EXPECT_TRUE(automatic->Used());
    Advance(0.2);
    EXPECT_EQ(events, "++--");
}

TEST_F(ObjectsPoolTest, TakeWithdrawsTheDelayedReturnsOfTheLastUse) {
    ObjectInPool* instance = Take();
    instance->SetNoUse(1);
    instance->SetNoUse(2);
    instance->SetNoUse(0);
    ASSERT_EQ(Take(), instance);
    // Long enough for the pending returns at 1 and 2 seconds to fire if the take had left them.
    Advance(3);
    EXPECT_TRUE(instance->Used());
}

TEST_F(ObjectsPoolTest, DestroyedInstanceIsNeverHandedOut) {
    const Handle<ObjectInPool> doomed = Take();
    doomed->SetNoUse(0);
    doomed->Object().Destroy();
    // Taken while the destroyed instance still awaits its end. Handing that one out would leave
    // this handle empty after Step.
    const Handle<ObjectInPool> sameFrame = Take();
    Step();
    const Handle<ObjectInPool> later = Take();
    EXPECT_TRUE(!doomed && sameFrame && later);

    pool.Cleanup();
    Step();
    EXPECT_FALSE(sameFrame || later);
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(ObjectsPoolTest, FollowsItsTargetUntilReturnedAndOutlivesItsPool) {
    SceneObject& target = SceneObject::Create("Target");
    target.Place({4, 0, 0}, FromEuler({0, 90, 0}));
    // The pool is a temporary and is gone after this line; the instance goes on without it.
    ObjectInPool* instance = ObjectsPool().Instantiate(spark, vec3(0), kNoRotation);
    // Position only comes first, while the instance is still unturned; after the other round its
    // angle would already be 90.
    for (const bool positionOnly : {true, false}) {
        instance->SetTransformParent(&target, positionOnly);
        Step();
        EXPECT_EQ(instance->Object().Position(), vec3(4, 0, 0));
        EXPECT_NEAR(instance->Object().Euler().y, positionOnly ? 0 : 90, 0.01);
    }

    instance->SetNoUse(0);
    // In use again without a take. The return has dropped the target, so the instance stays at 4
    // when the target moves to 9.
    instance->SetUsed(true);
    target.SetPosition({9, 0, 0});
    Step();
    EXPECT_EQ(instance->Object().Position(), vec3(4, 0, 0));
}

TEST_F(ObjectsPoolTest, FindsPoolableTemplatesByName) {
    for (const char* line : {"Cant find prefab:Plain", "Cant find prefab:Nope", "Instantiate: prefab = null"})
        log.Expect(line);
    Assets::RegisterTemplate(spark);
    Assets::RegisterTemplate(Template<>("Plain", [](SceneObject&) {}));
    EXPECT_NE(pool.Instantiate("Spark", vec3(0), kNoRotation), nullptr);
    // This template exists but has no ObjectInPool, which gives the same null and the same kind of
    // message as an unknown name.
    EXPECT_EQ(pool.Instantiate("Plain", vec3(0), kNoRotation), nullptr);
    EXPECT_EQ(pool.Instantiate("Nope", vec3(0), kNoRotation), nullptr);
    EXPECT_EQ(pool.Instantiate(Template<ObjectInPool>(), vec3(0), kNoRotation), nullptr);
    EXPECT_TRUE(log.Contains("Cant find prefab 'Nope'"));
    EXPECT_EQ(log.Errors(), "Cant find prefab:Plain\nCant find prefab:Nope\nInstantiate: prefab = null\n");
}

} // namespace
} // namespace qv
