/*
 * Builds one small scene out of most parts of the engine, runs it for 90 frames, presses a button
 * in it and judges the result from a single picture. The fixture's constructor sets everything up
 * and keeps pointers to the parts that the test drives or asks about afterwards. Physics,
 * animation, particles, sound and widgets thus share the same frames, and a part that fails to
 * advance shows up as a wrong pixel. The pixel checks depend on the positions and sizes in the
 * constructor, so the two have to change together.
 */
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Lighting.h"
#include "platform/graphics/Renderer.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Label.h"
#include "support/GraphicsTest.h"
#include "support/PhysicsScene.h"
#include "support/UiDriver.h"

namespace qv {
namespace {

using pure::kBlue;
using pure::kGreen;
using pure::kRed;
constexpr Color32 kBlack32 = pure::kBlack;
constexpr Color32 kYellow{255, 255, 0};
constexpr Color32 kCyan{0, 255, 255};
constexpr Color32 kMagenta{255, 0, 255};

// The colour goes into the vertices, and the default unlit material lets a test compare pixels
// with it directly. The centre shifts the box within the object, for objects whose origin is not
// in their middle.
MeshRenderer& Show(SceneObject& object, Color32 color, vec3 size, MaterialPtr material = Material::Unlit(),
                   vec3 center = vec3(0)) {
    MeshData data;
    data.AddBox(center, size, color);
    return object.Add<MeshRenderer>(Mesh::Create(std::move(data)), std::move(material));
}

/// A lit floor under a sun, scenery the camera can tell apart by side, a walker, a falling crate, a jointed arm, a
/// particle that a button sets off and a label over it all, drawn 320 by 240 from ten units in front.
class WholeSceneTest : public GraphicsTest {
protected:
    // The camera and the UI driver are members with initialisers, so they exist before this body
    // runs.
    WholeSceneTest() : GraphicsTest({320, 240}) {
        camera.Object().SetPosition({0, 0, -10});
        camera.clearMode = ClearMode::SolidColor;
        // With no ambient light, a lit surface that the sun does not reach comes out black, which
        // the check on the lit cube's front relies on.
        Environment::Current() = {.ambientSky = kBlack, .ambientEquator = kBlack, .ambientGround = kBlack};
        Light& sun = SceneObject::Create("Sun").Add<Light>();
        sun.Object().SetEuler({90, 0, 0});
        sun.intensity = 1;

        // The collider and the mesh get the same size, so what is seen is also what stops the
        // walker and the crate. The floor's top is at -4 + 1 = -3.
        Show(AddBlock({0, -4, 0}, {40, 2, 20}, {}, "Floor").Object(), {255, 255, 255}, {40, 2, 20}, Material::Lit());
        Show(ObjectAt({3.5f, -2.5f, 0}, "Lit"), {255, 255, 255}, vec3(1), Material::Lit());
        Show(ObjectAt({6, 3, 0}, "Right"), kRed, vec3(1));
        Show(ObjectAt({0, 4, 0}, "Up"), kGreen, vec3(1));
        Show(AddBlock({-3, -1.5f, 0}, {0.4f, 3, 2}, {}, "Wall").Object(), kBlue, {0.4f, 3, 2});

        // The walker's origin is at its feet, on the floor at -3, so its box is raised by 0.9,
        // half its height.
        SceneObject& walker = ObjectAt({-7, -3, 0}, "Walker");
        Show(walker, kYellow, {0.8f, 1.8f, 0.8f}, Material::Unlit(), {0, 0.9f, 0});
        character = &walker.Add<CharacterController>(0.4f, 1.8f);
        // The clip is half a second long and its callback writes nothing. It has to repeat to be
        // still playing when the 90 frames are over.
        steps = &walker.Add<SoundSource>(std::make_shared<SoundClip>("Steps", 0.5f, [](std::span<float>) {}));
        steps->repeat = true;

        SceneObject& crate = ObjectAt({5, 2, 0}, "Crate");
        crate.Add<BoxCollider>(vec3(1));
        crate.Add<RigidBody>();
        Show(crate, kMagenta, vec3(1));

        SceneObject& rig = ObjectAt({1, 0, 0}, "Rig");
        Show(rig.AddChild("Arm"), kCyan, vec3(0.8f));
        // One key at time 0 holds the child named Arm two units up, so an arm seen at its rest
        // height means that the animation was not applied.
        auto raised = std::make_shared<AnimationClip>(1, AnimationClip::Hold);
        raised->Move("Arm", {{0, {0, 2, 0}}});
        rig.Add<Animator>().SetGraph(std::make_shared<AnimationGraph>(
            AnimationGraph{{{{{.name = "raised", .clip = raised, .when = AnimationState::Always}}}}}));

        // A single disc that waits for Play and lives 100 seconds, so it is sure to be there when
        // the picture is taken.
        spark = &ObjectAt({-4, 1.5f, 0}, "Spark")
                     .Add<ParticleEmitter>(ParticleSettings{.playOnEnable = false,
                                                            .bursts = {{1}},
                                                            .lifetime = 100,
                                                            .size = 2,
                                                            .color = kWhite,
                                                            .look = ParticleLook::Disc});

        SceneObject& canvas = Canvas::AddTo(SceneObject::Create("Canvas")).Object();
        SceneObject& fire = canvas.AddChild("Fire");
        Widget::Of(fire).Place({1, 0}, {0, 0}, {200, 200});
        auto& face = fire.Add<Image>();
        face.SetColor({0, 1, 0});
        face.catchesPointers = true;
        // The handler reads the spark pointer when the click comes, not when it is added.
        fire.Add<Button>().onClick.Add([this] { spark->Play(); });
        title = &canvas.AddChild("Title").Add<Label>();
        title->Area().PlaceFromTopLeft({0, 0}, {1280, 120});
        title->SetFontSize(100);
        title->SetWeight(FontWeight::Black);
        title->SetColor({1, 0, 0});
        // Accented Latin and Cyrillic letters in one string make the label need more than plain
        // ASCII glyphs.
        title->SetText("Żółw Жук");
    }

    Camera& camera = ObjectAt({}, "Camera").Add<Camera>();
    CharacterController* character = nullptr;
    SoundSource* steps = nullptr;
    ParticleEmitter* spark = nullptr;
    Label* title = nullptr;
    UiDriver ui{*this};
};

// Counts the pixels close to a colour, with min included and max excluded. Text has smoothed
// edges, so it is counted over an area instead of being checked at one pixel.
int CountNear(const Bitmap& picture, Color32 color, ivec2 min, ivec2 max) {
    int count = 0;
    for (int y = min.y; y < max.y; ++y)
        for (int x = min.x; x < max.x; ++x)
            count += bool(LooksLike(picture.At(x, y), color, 40));
    return count;
}

TEST_F(WholeSceneTest, EveryPartShowsWhereItShouldRightSideUpAndLit) {
    steps->Play();
    // The downward part of each move keeps the walker on the floor. The wall's face is at -3 - 0.2
    // = -3.2 and the walker's radius is 0.4, so it stops at -3.6 instead of going on to -7 + 9 =
    // 2.
    for (int frame = 0; frame < 90; ++frame) {
        character->Move({0.1f, -0.1f, 0});
        Step();
    }
    EXPECT_NEAR(character->Object().Position().x, -3.6f, 0.05f);
    EXPECT_TRUE(character->IsGrounded());
    EXPECT_TRUE(steps->IsPlaying());
    EXPECT_FALSE(spark->IsPlaying());
    // The press must come before the picture, since it is what makes the spark appear.
    ui.Press("Fire", 0);
    const Bitmap picture = Shot("whole-scene");

    // 20.8 pixels a unit at the depth of the scene, from the middle of the picture; its origin is bottom left.
    EXPECT_EQ(picture.At(285, 182), kRed);
    // The mirrored place must not be red, or the picture could be flipped sideways. The green cube
    // does the same for upside down.
    EXPECT_NE(picture.At(35, 182), kRed);
    EXPECT_EQ(picture.At(160, 203), kGreen);
    EXPECT_NE(picture.At(160, 37), kGreen);

    // The sun from straight above lights the tops and leaves the sides that face the camera in the dark.
    EXPECT_GT(Brightness(picture.At(160, 58)), 230);
    EXPECT_GT(Brightness(picture.At(237, 78)), 230);
    // Twelve pixels below the lit top, this point is on the cube's front face.
    EXPECT_TRUE(LooksLike(picture.At(237, 66), kBlack32));

    EXPECT_TRUE(LooksLike(picture.At(80, 70), kYellow)) << "the walker stops at the wall";
    // Where the walker would be at x 2 had the wall not stopped it: 160 + 2 * 20.8 = 201.
    EXPECT_FALSE(LooksLike(picture.At(201, 70), kYellow));
    EXPECT_TRUE(LooksLike(picture.At(92, 70), kBlue));
    // The crate started at height 2 and now rests with its centre at -2.5: 120 - 2.5 * 20.8 = 68.
    EXPECT_TRUE(LooksLike(picture.At(264, 68), kMagenta)) << "the crate lies on the floor";
    EXPECT_TRUE(LooksLike(picture.At(181, 162), kCyan)) << "the arm is raised";
    EXPECT_FALSE(LooksLike(picture.At(181, 120), kCyan));
    EXPECT_TRUE(spark->IsPlaying());
    EXPECT_GT(Brightness(picture.At(77, 151)), 230) << "the button set off the spark";

    // The label hangs from the top left corner, over the scene, and the button sits bottom right.
    EXPECT_GT(CountNear(picture, kRed, {0, 205}, {160, 240}), 100);
    // The same strip at the bottom has to be free of red, which rules out a label drawn upside
    // down or at the wrong edge.
    EXPECT_EQ(CountNear(picture, kRed, {0, 0}, {160, 35}), 0);
    EXPECT_TRUE(LooksLike(picture.At(300, 10), kGreen));
    EXPECT_EQ(log.Errors(), "");
}

} // namespace
} // namespace qv
