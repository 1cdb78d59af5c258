/*
 * Lights small scenes, draws them and reads the brightness of single pixels to tell whether a
 * shadow falls there. The tests change the quality level, the camera or the director, let a few
 * frames pass with Step, then look at the picture or at the controller held by CameraShadows. The
 * fixture's destructor also demands an empty error log after each test.
 */
#include "content/lighting/SceneLighting.h"
#include "content/lighting/ShadowArea.h"
#include "platform/graphics/Renderer.h"
#include "platform/physics/CharacterController.h"
#include "rendering/shadows/CameraShadows.h"
#include "rendering/shadows/GlobalShadows.h"
#include "support/GraphicsTest.h"
#include "support/SampleVillage.h"

namespace qv::content {
namespace {

class Lighting : public GraphicsTest {
public:
    ~Lighting() override { EXPECT_EQ(log.Errors(), ""); }

    // The camera has to be the one that drew the picture, and the point must lie in its view,
    // because the projected position is cut to whole numbers and used as a pixel index.
    static int BrightnessAt(const Bitmap& picture, const Camera& camera, vec3 world) {
        const vec3 pixel = camera.WorldToScreenPoint(world);
        return Brightness(picture.At(int(pixel.x), int(pixel.y)));
    }
};

TEST_F(Lighting, ACameraMadeLaterGetsShadowsAtTheFiguresFeetExceptAtFastest) {
    AddBattleLighting(BuildSampleVillage());
    Camera& first = SceneObject::Create("Overview").Add<Camera>();
    Step(3);
    const Camera& camera = AddVillageCamera();
    first.SetEnabled(false);

    // Fastest stands between the other two, so Good also shows that shadows return after a level
    // without them.
    const std::pair<QualityLevel, const char*> levels[] = {{QualityLevel::Best, "village-best"},
                                                           {QualityLevel::Fastest, "village-fastest"},
                                                           {QualityLevel::Good, "village-good"}};
    for (const auto& [quality, name] : levels) {
        Graphics::SetQualityLevel(int(quality));
        Step(2);
        const Bitmap picture = Shot(name);
        const int darkening =
            BrightnessAt(picture, camera, {0.6f, 0, -0.4f}) - BrightnessAt(picture, camera, {0.3f, 0, 0.2f});
        EXPECT_EQ(darkening > 25, quality != QualityLevel::Fastest) << name << " " << darkening;
    }
    EXPECT_EQ(first.Object().Get<CameraShadows>()->Controller(), nullptr);
}

TEST_F(Lighting, TheCascadesAreCutAgainForAWiderViewAndGoWithTheirDirector) {
    window.reset();
    SceneObject& director = AddGarageLighting({vec3(-10), vec3(10)});
    Camera& camera = AddVillageCamera();
    camera.fieldOfView = 20;
    Step(2);
    const CameraShadows& shadows = *camera.Object().Get<CameraShadows>();

    camera.fieldOfView = 90;
    Step(2);
    camera.fieldOfView = 20;
    Step(2);
    // Element [1][1] of a perspective projection is 1 / tan(fov / 2): 1 for 90 degrees, about 5.67
    // for 20. Finding 1 here means the wide cut is kept when the view narrows again.
    EXPECT_NEAR(shadows.Controller()->CurrentLOD()->cameraShadowsRangeProjectionMatrix0[1][1], 1, 1e-4);

    director.SetActive(false);
    EXPECT_EQ(shadows.Controller(), nullptr);
}

TEST_F(Lighting, AShadowAreaDarkensAnAvatarOnlyUnderItsCover) {
    Graphics::SetQualityLevel(int(QualityLevel::Fastest));
    AddBattleLighting({vec3(-20), vec3(20)});
    MeshData roof;
    roof.AddBox({12, 3, 2}, {4, 0.2f, 4}, {});
    AddShadowArea(SceneObject::Create("Level"), {{4, 0, -6}, {16, 3, 6}}, roof);

    MeshData body;
    body.AddBox(vec3(0), vec3(1), Color32(200, 200, 200));
    SceneObject& avatar = SceneObject::Create("Avatar");
    avatar.Add<MeshRenderer>(Mesh::Create(body), Material::Lit());
    avatar.Add<CharacterController>();
    avatar.Add<GlobalShadowReceiver>();
    const Camera& camera = avatar.AddChild("Camera", {0, 0, -3}).Add<Camera>();
    // The camera is the avatar's child and moves with it, so the readings differ by shade and not
    // by view.
    const auto brightnessAt = [&](float x, float z) {
        avatar.SetPosition({x, 1, z});
        Step(2);
        return BrightnessAt(DrawFrame(), camera, avatar.Position());
    };

    const int outside = brightnessAt(0, 0);
    EXPECT_LT(brightnessAt(12, 2), outside * 2 / 3);
    // Both spots are inside the area's bounds but beside the roof, which is built around x 12, z
    // 2.
    EXPECT_NEAR(brightnessAt(12, -2), outside, 2);
    EXPECT_NEAR(brightnessAt(8, 2), outside, 2);
}

} // namespace
} // namespace qv::content
