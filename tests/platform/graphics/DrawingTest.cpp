/*
 * Draws small scenes into a 320 by 240 window and compares pixels of the resulting picture with
 * colours worked out by hand. Most tests place meshes in front of the fixture's camera, call
 * DrawFrame, and look up a pixel through At, which projects a world position with that same
 * camera. Draw and triangle counts of the last frame show whether batching and culling did their
 * work. Picture rows count from the bottom, and the fixture's destructor fails a test that leaves
 * errors in the log.
 */
#include "platform/core/Screen.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Lighting.h"
#include "platform/graphics/ModelPicture.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/StaticMerge.h"
#include "support/GraphicsTest.h"

namespace qv {
namespace {

using pure::kBlue;
using pure::kGreen;
using pure::kRed;
constexpr Color32 kPlain = pure::kWhite;
// What a pixel shows where nothing was drawn, since the fixture's camera clears to black.
constexpr Color32 kEmpty = pure::kBlack;

MeshPtr Box(Color32 color, vec3 size = vec3(1)) {
    MeshData data;
    data.AddBox(vec3(0), size, color);
    return Mesh::Create(std::move(data));
}

/// Red at the bottom left, green at the bottom right, blue at the top left, white at the top right.
TexturePtr FourColors() {
    Bitmap bitmap(2, 2, kPlain);
    bitmap.At(0, 0) = kRed;
    bitmap.At(1, 0) = kGreen;
    bitmap.At(0, 1) = kBlue;
    // Nearest filtering keeps the four colours unmixed, so samples can be compared exactly.
    return Texture::Create(bitmap, TextureFilter::Nearest);
}

/// A camera ten units behind the origin, looking at it against black.
class Drawing : public GraphicsTest {
public:
    Drawing() : GraphicsTest({320, 240}) {
        camera.Object().SetPosition({0, 0, -10});
        camera.clearMode = ClearMode::SolidColor;
    }
    // A test that provokes errors on purpose has to call log.Clear() before it ends, or it fails
    // here.
    ~Drawing() override { EXPECT_EQ(log.Errors(), ""); }

    static MeshRenderer& Place(vec3 position, MeshPtr mesh, MaterialPtr material = Material::Unlit()) {
        SceneObject& object = SceneObject::Create("Thing");
        object.SetPosition(position);
        return object.Add<MeshRenderer>(std::move(mesh), std::move(material));
    }
    // Finds the pixel, not the surface: whatever is nearest along that line of sight is returned.
    // The position must fall inside the picture, and the camera must still be set as it was when
    // the picture was drawn.
    Color32 At(const Bitmap& picture, vec3 world) const {
        const vec3 pixel = camera.WorldToScreenPoint(world);
        return picture.At(int(pixel.x), int(pixel.y));
    }

    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
};

TEST_F(Drawing, RightIsRightUpIsUpAndNearHidesFar) {
    Place({4, 0, 0}, Box(kRed));
    Place({0, 4, 0}, Box(kGreen));
    // A negative scale reverses the winding of the triangles, so the culled side has to be
    // switched with it for the front face to show.
    Place({0, 0, 0}, Box(kBlue)).Object().SetLocalScale({-1, 1, 1});
    Place({0, 0, 3}, Box(kPlain, vec3(3)));
    // Lies wholly inside the blue box and is placed last, so depth and not the order of creation
    // must hide it.
    Place({0, 0, 0}, Box(kRed, vec3(0.5f)));

    const Bitmap picture = DrawFrame();
    // With a 60 degree view, one unit at distance 1 covers about 208 pixels. At distance 10, 4
    // units are 83 pixels, which from the centre (160, 120) gives 243 across, or 203 up for the
    // green box.
    EXPECT_EQ(picture.At(243, 120), kRed);
    EXPECT_EQ(picture.At(160, 203), kGreen);
    EXPECT_EQ(picture.At(160, 120), kBlue);
    EXPECT_EQ(picture.At(180, 120), kPlain);
    // The mirror position of the red box; it would be red if left and right were swapped.
    EXPECT_EQ(picture.At(77, 120), kEmpty);
    EXPECT_EQ(Graphics::LastFrameStats().draws, 5);
    // Five boxes of 12 triangles; the hidden one is counted too.
    EXPECT_EQ(Graphics::LastFrameStats().triangles, 60);
}

TEST_F(Drawing, SunAmbientFogAndSkyShadeTheScene) {
    Environment& environment = Environment::Current();
    environment = {.ambientSky = kBlack,
                   .ambientEquator{0, 0, 0.4f},
                   .skyZenith{0, 0, 1},
                   .skyHorizon{1, 1, 1},
                   .fog = true,
                   .fogColor{0, 1, 0},
                   .fogStart = 20,
                   .fogEnd = 60};
    Light& sun = SceneObject::Create("Sun").Add<Light>();
    sun.Object().SetEuler({90, 0, 0});
    sun.color = {1, 0, 0};
    sun.intensity = 0.8f;
    camera.clearMode = ClearMode::Sky;
    Place({0, -4, 0}, Box(kPlain, vec3(2)), Material::Lit());
    Place({15, 0, 32}, Box(kEmpty, vec3(4)));

    const Bitmap picture = DrawFrame();
    // The top face looks straight into the sun: white times red at 0.8 is 204, and the black
    // ambientSky adds nothing. The front face below gets no sun, just ambientEquator: 0.4 of 255
    // is 102.
    EXPECT_TRUE(LooksLike(At(picture, {0, -3, 0}), {204, 0, 0}));
    EXPECT_TRUE(LooksLike(At(picture, {0, -4, -1}), {0, 0, 102}));
    // The black box's front is 40 from the camera, half way between fogStart 20 and fogEnd 60, so
    // half of the green fog shows.
    EXPECT_TRUE(LooksLike(At(picture, {15, 0, 30}), {0, 128, 0}));
    // Slightly below the horizon the sky keeps the horizon's white, untouched by the fog; near the
    // top edge it has turned mostly to the zenith's blue.
    EXPECT_EQ(picture.At(20, 100), kPlain);
    EXPECT_LT(picture.At(160, 235).r, 80);
}

TEST_F(Drawing, MaterialsTintTextureAndBlend) {
    const TexturePtr texture = FourColors();
    Place({-4, 3, 1}, Box(kPlain, vec3(2)), Material::Unlit(kWhite, texture));
    Place({0, 0, 2}, Box(kBlue, {12, 2, 1}));
    MeshData quad;
    quad.AddQuad({-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, kRed);
    MeshRenderer& glass = Place({-3, 0, 0}, Mesh::Create(quad), Material::Transparent());
    // OwnMaterial confines the change to this renderer.
    glass.OwnMaterial().SetFloat("_Alpha", 0.25f);
    Place({3, 0, 0}, Mesh::Create(quad), Material::Additive({0.5f, 1, 1}));
    // There is no sun here, so full ambient light lets the front faces of the lit paint materials
    // show their colours unshaded.
    Environment::Current().ambientEquator = kWhite;
    const MaterialPtr paint = Material::Create("VC_Standard_Spec");
    paint->SetColor("_FirstColor", {1, 0, 0, 0.5f});
    Place({0, -3, 0}, Box({0, 255, 0, kFirstPaintAlpha}), paint);
    Place({3, -3, 0}, Box(kGreen), paint);
    const MaterialPtr tint = Material::Create("VC_Standard");
    tint->SetColor("_FirstColor", {1, 0, 0, 0.5f});
    Place({-3, -3, 0}, Box(kGreen), tint);

    Bitmap picture = DrawFrame();
    EXPECT_EQ(At(picture, {-4.5f, 2.5f, 0}), kRed);
    EXPECT_EQ(At(picture, {-3.5f, 2.5f, 0}), kGreen);
    EXPECT_EQ(At(picture, {-4.5f, 3.5f, 0}), kBlue);
    // A quarter of red over three quarters of the blue board gives 64 and 191. The additive quad
    // next to it adds half of red and leaves the blue at 255.
    EXPECT_TRUE(LooksLike(At(picture, {-3, 0, 0}), {64, 0, 191}));
    EXPECT_TRUE(LooksLike(At(picture, {3, 0, 0}), {128, 0, 255}));
    // Vertices carrying kFirstPaintAlpha are mixed half way towards _FirstColor, while the plain
    // green box with the same material stays green. VC_Standard tints by multiplying instead:
    // green times red is black, and half way there is (0, 128, 0).
    EXPECT_TRUE(LooksLike(At(picture, {0, -3, -0.5f}), {128, 128, 0}));
    EXPECT_EQ(At(picture, {3, -3, -0.5f}), kGreen);
    EXPECT_TRUE(LooksLike(At(picture, {-3, -3, -0.5f}), {0, 128, 0}));

    texture->SetPixels(1, 1, Bitmap(1, 1, kGreen));
    // The glass has a mesh of its own, so emptying it uncovers the board and leaves the additive
    // quad alone.
    glass.GetMesh()->SetData({});
    picture = DrawFrame();
    EXPECT_EQ(At(picture, {-3.5f, 3.5f, 0}), kGreen);
    EXPECT_EQ(At(picture, {-4.5f, 3.5f, 0}), kBlue);
    EXPECT_EQ(At(picture, {-3, 0, 0}), kBlue);
    // Two pixels starting at column 1 would run past the texture's width of 2.
    EXPECT_THROW(texture->SetPixels(1, 1, Bitmap(2, 1)), Failure);
}

TEST_F(Drawing, TheDeadZoneTintsWhatLiesOutsideItsCircle) {
    Environment::Current().ambientEquator = kWhite;
    const MaterialPtr ground = Material::Lit();
    ground->SetVector("_DeadZoneParams", {2, 0, 0, 3});
    Place({0, 0, 0.5f}, Box(kGreen, {12, 2, 1}), ground);

    const Bitmap picture = DrawFrame();
    // The two samples lie equally far from the origin, so the circle's own centre decides: around
    // x = 2 with radius 3, the first is 2.5 away and inside, the second 6.5 away and outside.
    EXPECT_EQ(At(picture, {4.5f, 0, 0}), kGreen);
    EXPECT_GT(At(picture, {-4.5f, 0, 0}).b, 50);
}

TEST_F(Drawing, AJointedMeshFollowsItsJointsInOneDrawAndHasAFarForm) {
    SceneObject& body = SceneObject::Create("Body");
    SceneObject& shoulder = body.AddChild("Shoulder", {1, 0, 0});
    MeshData data;
    data.AddBox({3, 0, 0}, vec3(1), kRed);
    // Applies to the vertices added so far, so the red box follows the shoulder and the green one,
    // added later, stays with joint 0, the body.
    data.SetJoint(1);
    data.AddBox({0, 0, 0}, vec3(1), kGreen);
    auto& renderer = body.Add<JointedMeshRenderer>(Mesh::Create(data), Material::Unlit());
    // The joints are handed over in the pose the mesh was modelled in and are moved afterwards.
    renderer.SetJoints({&body, &shoulder});
    renderer.SetFarMesh(Box(kBlue, vec3(3)), 30);

    body.SetPosition({-2, 0, 0});
    shoulder.SetLocalEuler({0, 0, 90});
    const Bitmap picture = DrawFrame();
    EXPECT_EQ(At(picture, {-2, 0, 0}), kGreen);
    // The red box rests 2 units from the shoulder along x. The quarter turn points that offset
    // upwards, and the shoulder now stands at x = -1, which gives (-1, 2).
    EXPECT_EQ(At(picture, {-1, 2, 0}), kRed);
    EXPECT_EQ(Graphics::LastFrameStats().draws, 1);

    shoulder.SetActive(false);
    // Switching a joint's object off hides the part that follows it.
    EXPECT_EQ(At(DrawFrame(), {-1, 2, 0}), kEmpty);

    body.SetPosition({0, 0, 40});
    EXPECT_EQ(At(DrawFrame(), {0, 0, 40}), kBlue);
    camera.fieldOfView = 20;
    // The body is still 50 away, beyond the far form's 30, but a 20 degree view shows it as large
    // as a 60 degree one would from about 15. The choice must therefore take the field of view
    // into account.
    EXPECT_EQ(At(DrawFrame(), {0, 0, 40}), kGreen);
}

TEST_F(Drawing, ALargeJointedMeshIsDrawnWhereItsJointsTakeIt) {
    // Hundreds of triangles that rest far out of sight and that their joint brings into the middle of the view, and
    // a box in sight that stays, so that the mesh as a whole is seen.
    SceneObject& body = SceneObject::Create("Body");
    SceneObject& arm = body.AddChild("Arm", {30, 0, 0});
    MeshData data;
    for (int row = 0; row < 16; ++row)
        for (int column = 0; column < 16; ++column) {
            // The quads span x from 29 to 31 around the arm's rest position at x = 30, so moving
            // the arm to 0 centres them on the origin.
            const vec3 corner(29 + float(column) / 8, -1 + float(row) / 8, 0);
            data.AddQuad(corner, corner + vec3(0, 0.125f, 0), corner + vec3(0.125f, 0.125f, 0),
                         corner + vec3(0.125f, 0, 0), kRed);
        }
    data.SetJoint(1);
    data.AddBox({-3, 3, 0}, vec3(1), kGreen);
    // The 512 triangles of the quads and 12 of the box must reach the size from which a mesh is
    // split into cells. Below it, the test would pass without trying cells that move with a joint.
    ASSERT_GE(data.TriangleCount(), kCelledTriangles);
    body.Add<JointedMeshRenderer>(Mesh::Create(data), Material::Unlit()).SetJoints({&body, &arm});

    arm.SetLocalPosition({0, 0, 0});
    EXPECT_EQ(At(DrawFrame(), {0, 0, 0}), kRed);
}

TEST_F(Drawing, LinesOfOneMaterialAreOneDraw) {
    const MaterialPtr material = Material::Unlit();
    for (const float height : {-2.0f, 2.0f}) {
        SceneObject& object = SceneObject::Create("Line");
        object.Place({-4, height, 0}, FromEuler(0, 90, 0));
        auto& line = object.Add<LineRenderer>(material);
        // Points are local to the object. Its quarter turn makes local z the world's x, so the
        // line runs from x = -4 to 2 and the sample at x = 3 is past its end.
        line.points[1] = {0, 0, 6};
        line.startWidth = line.endWidth = 0.5f;
    }
    const Bitmap picture = DrawFrame();
    EXPECT_EQ(At(picture, {1, 2.1f, 0}), kPlain);
    EXPECT_EQ(At(picture, {1, -2, 0}), kPlain);
    EXPECT_EQ(At(picture, {3, 2, 0}), kEmpty);
    EXPECT_EQ(Graphics::LastFrameStats().draws, 1);
}

TEST_F(Drawing, AProjectorDarkensOnlyItsLayersInsideItsBox) {
    Place({0, 1, 1}, Box(kPlain, {10, 2, 2}));
    Place({0, -1, 1}, Box(kPlain, {10, 2, 2})).Object().SetLayer(3);
    auto& projector = SceneObject::Create("Blob").Add<Projector>(Material::Create("Projector"));
    projector.Object().SetPosition({2, 0, -1});
    projector.size = 2;
    // The three samples separate the conditions: on the layer and inside the box, inside but on
    // layer 3, and on the layer but 4 units to the side.
    projector.layerMask = LayerBit(0);

    const Bitmap picture = DrawFrame();
    EXPECT_TRUE(LooksLike(At(picture, {2, 0.5f, 0}), {128, 128, 128}));
    EXPECT_EQ(At(picture, {2, -0.5f, 0}), kPlain);
    EXPECT_EQ(At(picture, {-2, 0.5f, 0}), kPlain);
}

TEST_F(Drawing, CamerasDrawByOrderIntoTheirViewportsAndTargets) {
    Place({0, 0, 0}, Box(kRed)).Object().SetLayer(1);
    camera.layerMask = LayerBit(0);
    Camera& inset = SceneObject::Create("Inset").Add<Camera>();
    // The copy comes first because it would overwrite the settings made below.
    inset.CopyFrom(camera);
    inset.layerMask = LayerBit(1);
    inset.orthographic = true;
    inset.clearColor = {0, 0, 1};
    // Reaches past the right edge and has to be cut to the screen, leaving the upper right quarter
    // with its centre at (240, 180).
    inset.viewport = {{0.5f, 0.5f}, {2, 1}};
    inset.order = 1;

    const Bitmap picture = DrawFrame();
    EXPECT_EQ(picture.At(240, 180), kRed);
    EXPECT_EQ(picture.At(170, 130), kBlue);
    EXPECT_EQ(picture.At(158, 118), kEmpty);

    inset.order = -1;
    // Now the main camera comes last, and its clear wipes out the inset.
    EXPECT_EQ(DrawFrame().At(240, 180), kEmpty);

    inset.SetEnabled(false);
    inset.viewport = camera.viewport;
    inset.target = RenderTexture::Create(64, 64, 24);
    // A disabled camera can still be rendered by hand.
    inset.Render();
    EXPECT_EQ(Graphics::ReadPixels(inset.target).At(32, 32), kRed);

    // A fresh target is needed, as the old one already has content. With redrawnBeforeUse set,
    // Render must leave it without any.
    inset.target = RenderTexture::Create(64, 64, 24);
    inset.redrawnBeforeUse = true;
    inset.Render();
    EXPECT_FALSE(inset.target->HasContent());
}

// The cameras of a frame share one gathering of the renderers; a listener that switches renderers between two cameras
// must still be seen by the second.
TEST_F(Drawing, RenderersSwitchedBetweenTwoCamerasShowInTheSecond) {
    MeshRenderer& early = Place({2, 0, 0}, Box(kGreen));
    MeshRenderer& late = Place({2, 2, 0}, Box(kRed));
    MeshRenderer& bare = Place({2, -2, 0}, Box(kGreen));
    late.SetEnabled(false);
    Camera& second = SceneObject::Create("Second").Add<Camera>();
    second.CopyFrom(camera);
    // Both cameras have the same view, so the second covers the first's picture completely; its
    // blue background shows where it drew nothing.
    second.clearColor = {0, 0, 1};
    second.order = 1;
    Camera::BeforeCull().Add([&](Camera& culled) {
        if (&culled != &second)
            return;
        early.SetEnabled(false);
        late.SetEnabled(true);
        bare.SetMaterials({});
    });

    const Bitmap picture = DrawFrame();
    EXPECT_EQ(At(picture, {2, 0, 0}), kBlue);
    EXPECT_EQ(At(picture, {2, 2, 0}), kRed);
    EXPECT_EQ(At(picture, {2, -2, 0}), kBlue);
}

TEST_F(Drawing, CopiesKeepThePictureUprightAndTapsBlurIt) {
    RenderTexturePtr copy = RenderTexture::GetTemporary(2, 2);
    Graphics::Blit(FourColors(), copy);
    EXPECT_EQ(Graphics::ReadPixels(copy).At(1, 0), kGreen);
    EXPECT_EQ(Graphics::ReadPixels(copy).At(0, 1), kBlue);

    // Offsets count in pixels, and each tap weighs a quarter. From the red pixel they reach red,
    // green twice and blue, which makes (64, 128, 64).
    const vec2 taps[] = {{0, 0}, {1, 0}, {1, 0}, {0, 1}};
    Graphics::BlitMultiTap(FourColors(), copy, Material::Create("Hidden/BlurEffectConeTap"), taps);
    EXPECT_TRUE(LooksLike(Graphics::ReadPixels(copy).At(0, 0), {64, 128, 64}));
}

TEST_F(Drawing, ScreenTrianglesAreTexturedAndClippedAndCanBeCaptured) {
    log.ExpectMatching("Cannot write the picture .*/missing/screen.png");
    const TexturePtr mask = Texture::Create(1, 1, TextureFormat::Alpha8);
    mask->SetPixels({0, 0, 1, 1}, std::vector<std::uint8_t>{128});
    // Screen triangles are drawn from inside the frame, so the calls hang on the Widgets phase and
    // run again in each later frame.
    Engine::On(Phase::Widgets).Add([&] {
        const ScreenVertex corners[] = {{{0, 0}, {0, 0}}, {{100, 0}, {1, 0}}, {{100, 100}, {1, 1}}, {{0, 100}, {0, 1}}};
        const std::uint32_t indices[] = {0, 1, 2, 0, 2, 3};
        // The last argument is a clip given as position and size. The picture's upper half starts
        // at height 50, so blue shows at 55 and is cut off at 65.
        Graphics::DrawScreen(corners, indices, FourColors(), PixelRect{0, 0, 100, 60});
        Graphics::DrawScreen(corners, indices, mask, PixelRect{0, 80, 100, 20});
    });
    // Asks for the coming frame: the file is there once DrawFrame has run. For the same reason the
    // failing capture below needs a Step before its error is logged.
    Graphics::CaptureScreen(dataFolder.Path() / "screen.png");

    const Bitmap picture = DrawFrame();
    EXPECT_EQ(picture.At(10, 10), kRed);
    EXPECT_EQ(picture.At(10, 55), kBlue);
    EXPECT_EQ(picture.At(10, 65), kEmpty);
    // The mask has just an alpha of 128, which lets half of the white vertex colour through over
    // black.
    EXPECT_TRUE(LooksLike(picture.At(10, 90), {128, 128, 128}));
    EXPECT_GT(std::filesystem::file_size(dataFolder.Path() / "screen.png"), 100U);

    Graphics::CaptureScreen(dataFolder.Path() / "missing" / "screen.png");
    Step();
    EXPECT_TRUE(log.Contains("Cannot write the picture"));
    log.Clear();
}

TEST_F(Drawing, MergedSceneryLooksTheSameInFewerDraws) {
    SceneObject::Create("Sun").Add<Light>().Object().SetEuler({40, 30, 0});
    SceneObject& root = SceneObject::Create("Scenery");
    root.Place({1, 0, 0}, FromEuler(0, 10, 0));
    const MaterialPtr material = Material::Lit();
    for (int i = 0; i < 8; ++i) {
        SceneObject& part = root.AddChild("Part", {i * 1.5f - 6.5f, i % 3 - 1, 5});
        part.SetLocalEuler({20, i * 30, 0});
        // Half the parts are mirrored and all are scaled unevenly, so merging has to correct both
        // winding and normals; the slanting sun makes a wrong normal visible.
        part.SetLocalScale({i % 2 ? -1 : 1, 2, 0.5f});
        part.Add<MeshRenderer>(Box(kPlain), material);
    }
    const Bitmap before = DrawFrame();
    EXPECT_EQ(MergeStaticMeshes(root), 2);
    const Bitmap after = DrawFrame();

    EXPECT_EQ(Graphics::LastFrameStats().draws, 2);
    int different = 0;
    for (std::size_t i = 0; i < before.Pixels().size(); ++i)
        different += !LooksLike(before.Pixels()[i], after.Pixels()[i]);
    // Transforming vertices in advance may round differently at the edges, so a few of the 76,800
    // pixels may differ.
    EXPECT_LT(different, 10);
}

TEST_F(Drawing, ALargeMeshSendsOnlyWhatTheViewTouchesAndLooksTheSame) {
    // A chequered floor far wider than the view, once as one large mesh and once row by row in small ones.
    constexpr int kSide = 60;
    const auto addRow = [](MeshData& mesh, int row) {
        for (int column = 0; column < kSide; ++column) {
            const vec3 corner(float(column - kSide / 2) * 2, -1, float(row - kSide / 2) * 2);
            // Neighbouring quads differ in colour, so a missing or misplaced one changes the
            // picture.
            const Color32 color = (row + column) % 3 == 0 ? kRed : (row + column) % 3 == 1 ? kGreen : kBlue;
            mesh.AddQuad(corner, corner + vec3(0, 0, 2), corner + vec3(2, 0, 2), corner + vec3(2, 0, 0), color);
        }
    };
    const quat turn = FromEuler(0, 30, 0);
    SceneObject& rows = SceneObject::Create("Rows");
    rows.Place({1, 0, 0}, turn);
    MeshData whole;
    for (int row = 0; row < kSide; ++row) {
        MeshData part;
        addRow(part, row);
        rows.AddChild("Row").Add<MeshRenderer>(Mesh::Create(part), Material::Unlit());
        addRow(whole, row);
    }
    const Bitmap byRows = DrawFrame();
    rows.SetActive(false);
    Place({1, 0, 0}, Mesh::Create(std::move(whole))).Object().SetRotation(turn);
    const Bitmap atOnce = DrawFrame();

    EXPECT_EQ(Graphics::LastFrameStats().draws, 1);
    EXPECT_GT(Graphics::LastFrameStats().triangles, 0);
    // The floor has 7,200 triangles; fewer than 5,400 may be sent, although it is a single draw.
    EXPECT_LT(Graphics::LastFrameStats().triangles, kSide * kSide * 2 * 3 / 4);
    int different = 0;
    for (std::size_t i = 0; i < byRows.Pixels().size(); ++i)
        different += byRows.Pixels()[i] != atOnce.Pixels()[i];
    // Both floors use the same corners and the same transform, so no tolerance is needed.
    EXPECT_EQ(different, 0);
}

TEST_F(Drawing, AModelsPictureIsCentredOnATransparentBackground) {
    SceneObject& model = Place({50, 7, 0}, Box(kRed, {1, 3, 1}), Material::Lit()).Object();
    // The picture must not depend on the model being active or on where it stands.
    model.SetActive(false);
    const TexturePtr picture = DrawModelPicture(model, {.size{32, 32}});
    const auto channel = [&](int x, int y, int index) { return picture->Bytes()[(y * 32 + x) * 4 + index]; };

    EXPECT_GT(channel(16, 16, 0), 130);
    // Index 3 is alpha. The tall box is opaque near the top and bottom, while the sides and the
    // outermost row stay transparent.
    EXPECT_EQ(channel(16, 4, 3), 255);
    EXPECT_EQ(channel(16, 28, 3), 255);
    EXPECT_EQ(channel(3, 16, 3), 0);
    EXPECT_EQ(channel(16, 0, 3), 0);
}

TEST_F(Drawing, ABrokenShaderIsLoggedOnceByNameAndTheRestIsDrawn) {
    log.ExpectMatching("The shader Cracked does not compile: .*");
    // Creating the material does not throw; the failure shows up in the log, once although at
    // least two frames are drawn. An unknown name, in contrast, throws at Find.
    Place({-2, 0, 0}, Box(kRed), Material::Create(Shader::FromSource("Cracked", "nonsense")));
    Place({2, 0, 0}, Box(kGreen));
    Step();
    EXPECT_EQ(At(DrawFrame(), {2, 0, 0}), kGreen);
    EXPECT_EQ(log.Count("The shader Cracked"), 1);
    EXPECT_THROW(Shader::Find("Absent"), Failure);
    log.Clear();
}

TEST_F(Drawing, MeshesAndTexturesOutliveTheirWindow) {
    Place({0, 0, 1}, Box(kPlain, vec3(2)), Material::Unlit(kWhite, FourColors()));
    Step();
    // A new window means new graphics resources, so mesh and texture have to be uploaded again
    // from the data kept in memory. The sample position is projected for the new size.
    OpenWindow({200, 100});
    EXPECT_EQ(At(DrawFrame(), {0.5f, -0.5f, 0}), kGreen);
    EXPECT_EQ(Screen::Size(), ivec2(200, 100));
}

TEST_F(Drawing, ATextureKeptOnTheGpuOnlyLetsGoOfItsPixelsYetTakesNewOnes) {
    const TexturePtr texture = FourColors();
    texture->KeepPixelsOnGpuOnly();
    Place({0, 0, 1}, Box(kPlain, vec3(2)), Material::Unlit(kWhite, texture));
    EXPECT_EQ(At(DrawFrame(), {0.5f, -0.5f, 0}), kGreen);
    // The pixels in memory are gone once the texture has been drawn.
    EXPECT_TRUE(texture->Bytes().empty());

    texture->SetPixels(1, 0, Bitmap(1, 1, kBlue));
    const Bitmap picture = DrawFrame();
    EXPECT_EQ(At(picture, {0.5f, -0.5f, 0}), kBlue);
    // Replacing one pixel must leave its neighbours intact, although there is no copy in memory to
    // rebuild them from.
    EXPECT_EQ(At(picture, {-0.5f, -0.5f, 0}), kRed);
    EXPECT_FALSE(texture->HasLostPixels());

    OpenWindow({200, 100});
    // Without that copy the new window cannot restore the texture, and its owner learns of it
    // here.
    EXPECT_TRUE(texture->HasLostPixels());
}

} // namespace
} // namespace qv
