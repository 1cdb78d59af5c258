/*
 * Drives a ShadowController over a small scene and checks what it publishes: global textures,
 * matrices, vectors and keywords, and which cameras draw in each frame. A test adjusts `lod`,
 * starts the controller or the component, steps frames and then reads the global state. Changes to
 * `lod` count only from the next start. Most of the expected figures follow from the cascade
 * ranges 10, 20, 30 and 40 that the scene sets up.
 */
#include "platform/graphics/Graphics.h"
#include "rendering/ShadowScene.h"
#include "support/EngineTest.h"

namespace qv {
namespace {

using Mode = ShadowCollector::CascadeSkipMode;

class Shadows : public EngineTest, public ShadowScene, public Tracked {
public:
    // The last letter of the object's name is recorded, so ShadowMapCamera2 adds '2' and View adds
    // 'w'. A camera that draws twice in a frame appears twice.
    Shadows() {
        Camera::AfterDraw().Add(this, [this](Camera& drawn) { drawnCameras += drawn.Object().Name().back(); });
    }
    // This body runs before the members are destroyed, so what the controller logs in its own
    // destructor is not counted.
    ~Shadows() override { EXPECT_EQ(log.Errors(), ""); }

    /// Without the component, so that each frame is one frame step.
    ShadowController& StartController() {
        // The old controller lets go of the camera and is destroyed before the new one is made.
        // Only level 0 is overwritten with `lod`; further levels that a test has put in the
        // collector stay.
        if (controller) {
            controller->ClearViewCamera(&camera);
            controller->Destroy();
        }
        collector._lods.resize(std::max<std::size_t>(collector._lods.size(), 1));
        collector._lods[0] = lod;
        controller.emplace(collector).SetViewCamera(&camera, &sun);
        return *controller;
    }

    /// The cameras of one frame: a digit for each cascade, 'a' for the screen-space camera, 'w' for the view.
    std::string DrawnInNextFrame() {
        drawnCameras.clear();
        Step();
        return drawnCameras;
    }

    static TexturePtr Map(int number) {
        return Graphics::Globals().GetTexture(fmt::format("_CustomShadowMap{}", number));
    }
    static bool IsOn(const std::string& keyword) { return Graphics::Globals().IsKeywordEnabled(keyword); }

    std::optional<ShadowController> controller;
    std::string drawnCameras;
};

TEST_F(Shadows, TheRegularScheduleDecidesThePacking) {
    for (const PackingCase& row : kPackings) {
        SCOPED_TRACE(row.maps);
        // A row that does not publish these leaves them as they are, so values from the row before
        // would otherwise be taken for its own.
        for (const char* name : {"_CustomPCFOffsets1", "_CustomPCFOffsets2"})
            Graphics::Globals().SetVector(name, vec4(0));
        SetCascades(row.cascades);
        lod.cascadeRegularSkipParams = row.schedule;
        EXPECT_EQ(StartController().CurrentLOD()->shadowMapsVariant, row.variant);

        for (const std::string keyword : {"2_0", "2_01", "2_012", "3", "3_01", "3_12", "4"})
            EXPECT_EQ(IsOn("CUSTOM_SHADOW_MAPS_" + keyword), keyword == row.keyword) << keyword;
        for (int count = 2; count <= 4; ++count)
            EXPECT_EQ(IsOn(fmt::format("CUSTOM_SHADOWS_CASCADES_{}", count)), count == row.cascades);
        for (int cascade = 0; cascade < row.cascades; ++cascade) {
            const Camera& drawer = CascadeCamera(cascade);
            // The place within a texture is the distance from the first cascade that uses it. In
            // "0122", cascade 3 has texture 2, first used by cascade 2, so its place is 1 and its
            // viewport starts at x 512.
            const int place = cascade - int(row.maps.find(row.maps[cascade]));
            const ivec2 cell = row.maps == "0000" ? ivec2(place % 2, place / 2) : ivec2(place, 0);
            EXPECT_EQ(drawer.target, Map(row.maps[cascade] - '0'));
            EXPECT_EQ(drawer.PixelViewport(), (PixelRect{cell.x * kMapSize, cell.y * kMapSize, kMapSize, kMapSize}));
        }
        EXPECT_EQ(Map(row.maps.back() - '0' + 1), nullptr);
        for (int number = 0; number < 3; ++number) {
            const float published = Graphics::Globals().GetVector(fmt::format("_CustomPCFOffsets{}", number)).z;
            // The offset is half a texel of that map's width. Map(number) is read only where
            // offsets are expected, so a map that does not exist is not dereferenced.
            EXPECT_FLOAT_EQ(published, number == 0 || number == row.offsets ? 0.5f / Map(number)->Width() : 0);
        }
    }
}

TEST_F(Shadows, RangesCountWhileTheyRiseAndGiveTheSlices) {
    camera.nearClip = 2;
    // The ranges become 10, 30, 30, 40. The third does not rise above the second, so counting
    // stops at two and the 40 after it is ignored.
    lod.shadowRange1 = lod.shadowRange2 = 30;
    lod.shadowCascadeCenters.z = 77;
    const LOD& level = *StartController().CurrentLOD();

    EXPECT_EQ(level.cascadeCount, 2);
    EXPECT_EQ(level.maxShadowRange, 30);
    // The projected depth is -(8 d + 30) / 7 here.
    EXPECT_NEAR(level.shadowCascadeCenters.x, 78.0 / 7, 1e-4);
    // The second slice runs from 10 to 30, at projected depths 110/7 and 270/7. Half their
    // distance is 80/7, and its square is 6400/49.
    EXPECT_NEAR(level.shadowCascadeSqHalfSizes.y, 6400.0 / 49, 1e-3);
    EXPECT_EQ(level.shadowCascadeCenters.z, 77);
    // The controller works out its figures in a level of its own and leaves the collector's as it
    // was.
    EXPECT_EQ(collector._lods[0].cascadeCount, 0);
}

TEST_F(Shadows, FarCascadesTakeTurnsByTheirSchedule) {
    lod.cascadeRegularSkipParams = {2, 2, 2, 1, 2};
    StartController();
    // The first frame draws every cascade, whatever the schedule says. Counting it as frame 0, a
    // skip of 2 brings each far cascade round every third frame, and the last two numbers delay
    // cascades 2 and 3 by one and two frames.
    EXPECT_EQ(DrawnInNextFrame(), "0123aw");
    Step(2);
    for (const char* expected : {"01aw", "02aw", "03aw", "01aw", "02aw", "03aw"})
        EXPECT_EQ(DrawnInNextFrame(), expected);
}

TEST_F(Shadows, TheComponentMakesTwoStepsAFrameAndNoFittedCascadeGoesUndrawn) {
    SetCascades(2);
    lod.cascadeRegularSkipParams.skipCount1 = 3;
    RestartComponent();
    for (const char* expected : {"0a01aw", "0a0aw", "0a01aw", "0a0aw"})
        EXPECT_EQ(DrawnInNextFrame(), expected);
}

TEST_F(Shadows, TheSharpestTurnsSelectFastAndThoseBetweenUltraFast) {
    lod.cascadeRegularSkipParams.skipCount1 = 4;
    lod.fastCameraRotationSpeed = 2;
    lod.ultraFastCameraRotationSpeed = 10;
    StartController();

    // The thresholds are 2 and 10. A turn of 5 lies between them and gives UltraFast, while 20
    // passes both and gives Fast. The first step gives Fast even without a turn.
    const std::pair<float, Mode> turns[] = {
        {0, Mode::Fast}, {0, Mode::Regular}, {5, Mode::UltraFast}, {20, Mode::Fast}, {1, Mode::Regular}};
    for (const auto& [degrees, mode] : turns) {
        camera.Object().SetRotation(AroundAxis(degrees, kUp) * camera.Object().Rotation());
        Step();
        EXPECT_EQ(controller->CurrentCascadeSkipMode(), mode) << degrees;
    }

    lod.cascadeRegularSkipParams = {};
    EXPECT_EQ(StartController().CurrentLOD()->fastCameraRotationSpeed, -1);
}

TEST_F(Shadows, ACascadeFitsItsSliceAndIsClippedToTheScene) {
    sun.Object().SetEuler({90, 0, 0});
    camera.Object().Place({0, 0, 0}, kNoRotation);
    camera.fieldOfView = 90;
    camera.fixedAspect = 1;
    camera.nearClip = 2;
    collector._sceneBoundsMin = {-100, -100, -100};
    collector._sceneBoundsMax = {5, 100, 100};
    lod.shadowVolumeCorrection0.top = 1;
    StartController();
    Step();

    // The slice spans x -10..10, y -10..10 and z 2..10; the camera stands one unit nearer the light than it.
    const mat4 toMap = Graphics::Globals().GetMatrix("_World2CustomShadow0");
    EXPECT_LT(glm::distance(TransformPoint(toMap, {-10, 11, 2}), vec3(0, 0, 0)), 1e-3f);
    // The scene ends at x 5, which cuts the box there, and the top correction moves its z limit
    // from 10 to 11. Both limits land on 0.5 because four cascades share one texture, two by two.
    EXPECT_LT(glm::distance(TransformPoint(toMap, {5, -9, 11}), vec3(0.5f, 0.5f, 1)), 1e-3f);
}

TEST_F(Shadows, ACascadeWithNoBoxOrNoTextureIsSkipped) {
    const auto expectSkipped = [&] {
        StartController();
        Step();
        EXPECT_TRUE(IsFinite(Graphics::Globals().GetMatrix("_World2CustomShadow0")));
        EXPECT_TRUE(IsFinite(Graphics::Globals().GetVector("_CustomPCFOffsets0")));
        EXPECT_EQ(CascadeCamera(0).layerMask, 0U);
    };
    lod.shadowMapCascadeWidth = 0;
    expectSkipped();

    lod.shadowMapCascadeWidth = kMapSize;
    collector._sceneBoundsMin = collector._sceneBoundsMax = {0, 2, 5};
    expectSkipped();
}

TEST_F(Shadows, TheScreenShadowIsScaledDownAndPublishedForTheViewCameraOnly) {
    lod.screenShadowHorizDownScale = lod.screenShadowVertDownScale = 1;
    lod.screenShadowBlurHorizDownScale0 = lod.screenShadowBlurVertDownScale1 = 1;
    TexturePtr seen;
    // The texture is global only while the view camera renders, so it has to be caught here; after
    // the frame it is null again.
    Camera::BeforeCull().Add(this, [&](Camera&) { seen = Graphics::Globals().GetTexture("_CustomScreenShadow"); });

    const std::tuple<int, int, ivec2> cases[] = {{-2, 0, {640, 360}}, {-1, -2, {320, 360}}, {0, 1, {320, 180}}};
    for (const auto& [firstPass, secondPass, size] : cases) {
        lod.screenShadowBlurPassIndex0 = firstPass;
        lod.screenShadowBlurPassIndex1 = secondPass;
        StartController();
        Step();
        ASSERT_TRUE(seen);
        EXPECT_EQ(ivec2(seen->Width(), seen->Height()), size);
        EXPECT_EQ(seen->Format(), TextureFormat::R8);
        EXPECT_EQ(Graphics::Globals().GetTexture("_CustomScreenShadow"), nullptr);
    }
}

TEST_F(Shadows, SwitchingLevelsReusesMapsAndHandsBackToTheLightAtRangeZero) {
    // These copies are taken while `lod` still has four cascades. SetCascades(2) then changes only
    // `lod`, which StartController writes to level 0, so level 1 keeps four.
    collector._lods = {lod, lod, LOD{}};
    collector._lods[1].cascadeRegularSkipParams = {0, 1, 1, 0, 0};
    SetCascades(2);
    sun.shadows = LightShadows::Soft;
    StartController();
    const TexturePtr wide = Map(0);
    EXPECT_EQ(sun.shadows, LightShadows::None);

    controller->SetLOD(1);
    // Two cascades in one map and four in two maps both need 1024 by 512 texels a map, so the
    // first map serves again.
    EXPECT_EQ(Map(0), wide);
    EXPECT_NE(Map(1), wide);
    EXPECT_EQ(DrawnInNextFrame(), "0123aw");

    controller->SetLOD(2);
    EXPECT_EQ(sun.shadows, LightShadows::Hard);
    EXPECT_FALSE(IsOn("CUSTOM_SHADOWS_SCREEN"));
    EXPECT_EQ(DrawnInNextFrame(), "w");
}

TEST_F(Shadows, DisablingLeavesNoCameraOrTextureBehind) {
    const std::size_t objectsBefore = SceneObject::Roots().size();
    for (int round = 0; round < 2; ++round) {
        RestartComponent();
        Step();
        EXPECT_TRUE(IsOn("CUSTOM_SHADOWS_SCREEN"));
        // Weak pointers, so that the test itself does not keep the textures alive.
        const std::weak_ptr<Texture> map = Map(0);
        const std::weak_ptr<Texture> screen = SceneObject::Find("ScreenShadowMapCamera")->Get<Camera>()->target;

        shadows->SetEnabled(false);
        Step(20);
        EXPECT_FALSE(IsOn("CUSTOM_SHADOWS_SCREEN"));
        EXPECT_EQ(SceneObject::Roots().size(), objectsBefore);
        EXPECT_TRUE(map.expired());
        EXPECT_TRUE(screen.expired());
    }

    shadows->defaultShadowCollector = nullptr;
    shadows->SetEnabled(true);
    EXPECT_EQ(DrawnInNextFrame(), "w");
}

} // namespace
} // namespace qv
