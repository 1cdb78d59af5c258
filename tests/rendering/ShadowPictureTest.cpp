#include "rendering/ShadowScene.h"
#include "support/GraphicsTest.h"

namespace qv {
namespace {

/// A long beam floats along the view, through every cascade. The sun shines at 45 degrees along x, so the beam, at x
/// -1..1 and y 3..4, shadows the ground from x 2 to 5, for z from 7 to 30.
class ShadowPicture : public GraphicsTest, public ShadowScene {
public:
    ShadowPicture() : GraphicsTest({640, 360}) {
        for (int cascade = 0; cascade < 4; ++cascade)
            lod.Correction(cascade) = {.near = -50, .far = 2};
        AddBox({0, -0.5f, 0}, {150, 1, 150});
        beam = AddBox({0, 3.5f, 18.5f}, {2, 1, 23});
    }
    ~ShadowPicture() override { EXPECT_EQ(log.Errors(), ""); }

    static MeshRenderer& AddBox(vec3 center, vec3 size) {
        MeshData data;
        data.AddBox(center, size, kWhite);
        return SceneObject::Create("Box").Add<MeshRenderer>(Mesh::Create(std::move(data)), Material::Lit());
    }

    /// The pixels of the ground that are wrong, leaving out a margin along the shadow's edge and round the beam.
    int CountWrongPixels(const Bitmap& picture, bool castsShadow) const {
        const int lit = Brightness(picture.At(5, 5));
        int wrong = 0;
        for (int y = 0; y < picture.Height(); y += 2) {
            for (int x = 0; x < picture.Width(); x += 4) {
                const Ray ray = camera.ScreenPointToRay(vec2(x, y) + 0.5f);
                const vec3 ground = ray.At(-ray.origin.y / ray.direction.y);
                const vec3 underBeam = ray.At((3 - ray.origin.y) / ray.direction.y);
                const bool behindBeam = std::abs(underBeam.x) < 1.8f && underBeam.z > 6.5f;
                const float outside =
                    std::max(std::abs(ground.x - 3.5f) - 1.5f, (std::abs(ground.z - 18.5f) - 11.5f) / 3);
                if (ray.direction.y > -0.1f || std::abs(outside) < 0.4f || behindBeam)
                    continue;
                const int darkening = lit - Brightness(picture.At(x, y));
                wrong += castsShadow && outside < 0 ? darkening < 80 : std::abs(darkening) > 3;
            }
        }
        return wrong;
    }

    Handle<MeshRenderer> beam;
};

TEST_F(ShadowPicture, EveryPackingShadowsTheGroundWhereItMustAndNowhereElse) {
    int filter = 0;
    for (const PackingCase& row : kPackings) {
        SetCascades(row.cascades);
        lod.cascadeRegularSkipParams = row.schedule;
        lod.pcfMode = ShadowCollector::PCFMode(filter++ % 3);
        RestartComponent();
        EXPECT_EQ(CountWrongPixels(Shot("shadow-packing-" + row.maps), true), 0) << row.maps;
    }
}

TEST_F(ShadowPicture, TheShadowStaysPutWhileTheCameraMovesAndCascadesSkip) {
    lod.cascadeRegularSkipParams = {2, 3, 5, 1, 2};
    for (int cascade = 1; cascade < 4; ++cascade)
        lod.Correction(cascade) = {-2, 2, -2, 2, -50, 4};
    lod.screenShadowHorizDownScale = 1;
    lod.screenShadowBlurPassIndex0 = 0;
    lod.screenShadowBlurPassIndex1 = 1;
    lod.screenShadowBlurParams0 = lod.screenShadowBlurParams1 = {0.3f, 0.3f, 0, 0};
    RestartComponent();
    for (int frame = 0; frame < 6; ++frame) {
        camera.Object().SetPosition({0, 6, 0.4f * frame});
        EXPECT_EQ(CountWrongPixels(DrawFrame(), true), 0) << "frame " << frame;
    }
}

TEST_F(ShadowPicture, OnlyCastersCastAndEachPassIsRasterisedOnce) {
    SetCascades(1);
    RestartComponent();
    Step(2);
    // Two boxes in the map, the screen-space texture and the view, and the sky.
    EXPECT_EQ(Graphics::LastFrameStats().draws, 7);

    beam->castsShadows = false;
    EXPECT_EQ(CountWrongPixels(DrawFrame(), false), 0);

    beam->castsShadows = true;
    lod.shadowMapCascadeHeight = 0;
    RestartComponent();
    EXPECT_EQ(CountWrongPixels(DrawFrame(), false), 0);
}

TEST_F(ShadowPicture, AMapLeavesOutTheCastersWhoseShadowsFallOutOfView) {
    SetCascades(1);
    // Both are out of view. The sun puts the first one's shadow farther out still, the second one's on the ground in
    // view, at x -8..-4 and z 14..16.
    AddBox({30, 1, 5}, vec3(2));
    AddBox({-20, 14, 15}, vec3(2));
    RestartComponent();
    Step();
    const Bitmap picture = DrawFrame();
    // The ground, the beam and the box above in the map, then the screen-space texture, the view and the sky.
    EXPECT_EQ(Graphics::LastFrameStats().draws, 8);
    const vec3 shadow = camera.WorldToScreenPoint({-6, 0, 15});
    EXPECT_GT(Brightness(picture.At(5, 5)) - Brightness(picture.At(int(shadow.x), int(shadow.y))), 80);
}

} // namespace
} // namespace qv
