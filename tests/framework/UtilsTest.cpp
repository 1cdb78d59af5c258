/*
 * Covers four small helpers: an observed value, a ray cast that leaves out given objects, a
 * component that hides objects by platform, and the logger handed to the network layer. Each test
 * stands alone and checks results through plain text, a hit record or the captured log.
 */
#include "framework/components/DefineSelector.h"
#include "framework/utils/EngineNetLogger.h"
#include "framework/utils/Listeners.h"
#include "framework/utils/Raycast.h"
#include "platform/physics/Collider.h"
#include "support/EngineTest.h"

namespace qv::Utils {
namespace {

using UtilsTest = EngineTest;

TEST_F(UtilsTest, ObservedValueTellsEveryWrite) {
    std::string heard;
    PropValue<int> value;
    const ListenerId first = value.AddListener([&](int n) { heard += "a" + std::to_string(n); });
    // The flag asks for an immediate call with the current value, hence "b0". The second write of
    // the same 1 is told again, by then to b alone.
    value.AddListener([&](int n) { heard += "b" + std::to_string(n); }, true);
    value.SetValue(1);
    value.RemoveListener(first);
    value.SetValue(1);
    EXPECT_EQ(heard, "b0a1b1b1");
}

TEST_F(UtilsTest, CastIgnoresNestedObjectsAndRestoresTheirOwnLayers) {
    const auto box = [](float z, int layer, SceneObject* parent) -> SceneObject& {
        SceneObject& object = SceneObject::Create("Box", parent);
        object.SetPosition({0, 0, z});
        object.SetLayer(layer);
        object.Add<BoxCollider>();
        return object;
    };
    // Boxes stand at 2, 4, 6 and 8 along the ray: outer, its child, one on the ignored layer and
    // the target, whose near face is at 7.5.
    SceneObject& outer = box(2, 3, nullptr);
    SceneObject& inner = box(4, 5, &outer);
    box(6, Raycast::IgnoredLayerId, nullptr);
    box(8, 0, nullptr);

    RayHit hit;
    SceneObject* const both[] = {&outer, &inner};
    ASSERT_TRUE(Raycast::Cast(vec3(0), {0, 0, 10}, hit, both));
    EXPECT_NEAR(hit.distance, 7.5f, 0.01f);
    // Naming only the outer box must leave out its child too. The ray ends at 7, short of the
    // target, so nothing is hit.
    EXPECT_FALSE(Raycast::Cast(vec3(0), {0, 0, 7}, hit, outer));
    EXPECT_EQ(outer.Layer(), 3);
    EXPECT_EQ(inner.Layer(), 5);
}

TEST_F(UtilsTest, SelectorHidesWhatIsNotMeantForThisPlatform) {
    // The two flags are set opposite to each other, so the outcome shows that the Android one
    // decides.
    for (const bool flagged : {true, false}) {
        SceneObject& object = SceneObject::Create("Button");
        {
            const BuildScope scope;
            auto& selector = object.Add<DefineSelector>();
            selector.m_activeInAndroid = flagged;
            selector.m_activeInIOS = !flagged;
        }
        object.SetActive(true);
        EXPECT_EQ(object.IsActiveInScene(), flagged);
    }
}

TEST_F(UtilsTest, TransportLogKeepsItsLevels) {
    log.Expect("2 a");
    EngineNetLogger logger;
    // Without arguments the text is kept as it is, braces included; the format calls fill theirs
    // by index, so "{1} {0}" gives "2 a".
    logger.Info("{0}");
    logger.WarnFormat("{0}", 1);
    logger.ErrorFormat("{1} {0}", "a", 2);
    ASSERT_EQ(log.Entries().size(), 3u);
    EXPECT_EQ(log.Entries()[0].message, "{0}");
    EXPECT_EQ(log.Entries()[1].kind, LogKind::Warning);
    EXPECT_EQ(log.Errors(), "2 a\n");
}

} // namespace
} // namespace qv::Utils
