/*
 * Checks what a camera works out without a picture being looked at: conversions between world and
 * screen, which renderers count as visible, the order of its notifications, and the pool of
 * temporary textures. The fixture's camera stands at the origin looking along +z unless a test
 * moves it. Visibility tests set up a scene, step frames and then ask IsVisible, while small local
 * renderers count how often their bounds are measured.
 */
#include "platform/graphics/Camera.h"

#include "platform/graphics/Renderer.h"
#include "support/EngineTest.h"

namespace qv {
namespace {

class CameraWithoutScreen : public EngineTest {
public:
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
};

TEST_F(CameraWithoutScreen, PointsAndRaysConvertBothWays) {
    camera.Object().Place({5, 2, 1}, FromEuler(0, 90, 0));
    camera.fieldOfView = 90;
    camera.viewport = {{0.5f, 0}, {1, 1}};
    // Turned by 90 degrees, the camera looks along +x, so the point is 10 ahead, 5 up and 5 to the
    // right. At that depth a 90 degree view is 20 units high, or 36 pixels a unit on a 1280 by 720
    // screen. From the centre of the right half, (960, 360), that gives (1140, 540).
    EXPECT_LT(glm::distance(camera.WorldToScreenPoint({15, 7, -4}), vec3(1140, 540, 10)), 0.01f);
    EXPECT_LT(camera.WorldToScreenPoint({0, 2, 1}).z, 0);

    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const vec3 point(12, 4, -2);
        const Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(point));
        // The distance serves as the ray parameter, so this holds only if the direction has unit
        // length, wherever the projection puts the origin.
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 0.001f);
    }
}

TEST_F(CameraWithoutScreen, ARendererIsVisibleWhileACameraSeesIt) {
    MeshData box;
    box.AddBox(vec3(0), vec3(1), {});
    auto& renderer = SceneObject::Create("Box").Add<MeshRenderer>(Mesh::Create(box), Material::Lit());
    camera.layerMask = LayerBit(0);
    camera.farClip = 100;

    // A maxDistance of 0 sets no limit. The pair at heights 6.2 and 7 straddles the upper edge of
    // the view: at the box's back, 10.5 away, a 60 degree view reaches up to about 6.06, and the
    // box's lower faces lie at 5.7 and 6.5. At 102 the front face, at 101.5, is past the far
    // plane.
    const struct {
        vec3 position;
        int layer;
        float maxDistance;
        bool visible;
    } cases[] = {{{0, 0, 10}, 0, 0, true},  {{0, 0, -10}, 0, 0, false}, {{0, 6.2f, 10}, 0, 0, true},
                 {{0, 7, 10}, 0, 0, false}, {{0, 0, 102}, 0, 0, false}, {{0, 0, 10}, 1, 0, false},
                 {{0, 0, 10}, 0, 20, true}, {{0, 0, 30}, 0, 20, false}};
    for (const auto& row : cases) {
        renderer.Object().SetPosition(row.position);
        renderer.Object().SetLayer(row.layer);
        renderer.maxDistance = row.maxDistance;
        Step(2);
        EXPECT_EQ(renderer.IsVisible(), row.visible) << "case " << &row - cases;
    }
}

TEST_F(CameraWithoutScreen, AFrameMeasuresOnlyTheRenderersAskedAbout) {
    struct Counted : Renderer {
        Bounds WorldBounds() const override {
            ++measured;
            return {Object().Position() - 0.5f, Object().Position() + 0.5f};
        }
        void AddTo(ScenePass&) override {}
        mutable int measured = 0;
    };
    auto& seen = SceneObject::Create("Seen").Add<Counted>();
    auto& behind = SceneObject::Create("Behind").Add<Counted>();
    seen.SetMaterial(Material::Lit());
    behind.SetMaterial(Material::Lit());
    seen.Object().SetPosition({0, 0, 10});
    behind.Object().SetPosition({0, 0, -10});
    Step(3);
    // Three frames have passed without measuring either renderer; the questions below are what
    // cause it.
    EXPECT_EQ(seen.measured + behind.measured, 0);

    EXPECT_TRUE(seen.IsVisible());
    EXPECT_FALSE(behind.IsVisible());
    // A yes is kept for the rest of the frame.
    const int once = seen.measured;
    EXPECT_TRUE(seen.IsVisible());
    EXPECT_EQ(seen.measured, once);

    // What the camera saw in the last frame still counts, also for one not asked about then; later frames do not.
    auto& late = SceneObject::Create("Late").Add<Counted>();
    late.SetMaterial(Material::Lit());
    late.Object().SetPosition({2, 0, 10});
    camera.SetEnabled(false);
    Step();
    EXPECT_TRUE(seen.IsVisible());
    // This renderer was made after the camera's last frame, so its yes must come from the view
    // kept from that frame.
    EXPECT_TRUE(late.IsVisible());
    Step();
    EXPECT_FALSE(seen.IsVisible());
    EXPECT_FALSE(late.IsVisible());
}

TEST_F(CameraWithoutScreen, ABatchedRendererWithNothingToDrawIsLeftOutBeforeItsBounds) {
    struct Batch : BatchedRenderer {
        Bounds WorldBounds() const override {
            ++measured;
            return {Object().Position() - 0.5f, Object().Position() + 0.5f};
        }
        bool HasContent() const override { return content; }
        void BuildGeometry(const View&, const Frustum&, MeshData&) override {}
        bool content = false;
        mutable int measured = 0;
    };
    auto& batch = SceneObject::Create("Batch").Add<Batch>();
    batch.SetMaterial(Material::Unlit());
    batch.Object().SetPosition({0, 0, 10});
    Step(2);
    EXPECT_FALSE(batch.IsVisible());
    EXPECT_EQ(batch.measured, 0);
    batch.content = true;
    // No frame passes in between: unlike a yes, an earlier no must not be kept.
    EXPECT_TRUE(batch.IsVisible());
}

TEST_F(CameraWithoutScreen, NotificationsFollowTheOrderAndMayDisableALaterCamera) {
    Camera& first = SceneObject::Create("First").Add<Camera>();
    Camera& skipped = SceneObject::Create("Skipped").Add<Camera>();
    first.order = -2;
    skipped.order = -1;
    std::string heard;
    Camera::BeforeCull().Add([&](Camera& drawn) {
        heard += "<" + drawn.Object().Name();
        // Skipped comes between the two others in order and is due in this very frame, so its
        // enabled state has to be checked again when its turn comes.
        skipped.SetEnabled(false);
    });
    Camera::AfterDraw().Add([&](Camera&) { heard += ">"; });
    Step();
    EXPECT_EQ(heard, "<First><Camera>");
}

TEST_F(CameraWithoutScreen, TemporaryTexturesAreReusedByShapeAndDroppedWhenIdle) {
    RenderTexturePtr texture = RenderTexture::GetTemporary(8, 8, 16);
    // A weak pointer, so that the test does not keep the texture alive and can see when the pool
    // drops it.
    const std::weak_ptr<RenderTexture> first = texture;
    RenderTexture::ReleaseTemporary(texture);
    EXPECT_NE(RenderTexture::GetTemporary(8, 8, 0), first.lock());

    texture = RenderTexture::GetTemporary(8, 8, 16);
    EXPECT_EQ(texture, first.lock());
    // The texture of this shape is in use again, so a second request must get another one.
    EXPECT_NE(RenderTexture::GetTemporary(8, 8, 16), texture);

    RenderTexture::ReleaseTemporary(texture);
    Step(20);
    // The local pointer is still in scope, so this also needs ReleaseTemporary to have emptied it.
    EXPECT_TRUE(first.expired());
}

} // namespace
} // namespace qv
