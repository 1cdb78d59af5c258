/*
 * Draws particles in front of a plain dark blue backdrop and checks the pixels at given world
 * positions, along with the draw and triangle counts of the frame. The fixture's camera both takes
 * the picture and turns a world position into the pixel to look at, so the expectations are
 * written in scene units. The first test covers looks, blending, streaks and meshes together, the
 * second the detail of small meshes, and the third the culling of single particles within an
 * emitter.
 */
#include "platform/graphics/Camera.h"
#include "platform/particles/ParticleEmitter.h"
#include "support/GraphicsTest.h"
#include "support/PhysicsScene.h"

namespace qv {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color32 kBackdrop{0, 0, 128};

class ParticleDrawingTest : public GraphicsTest {
protected:
    ParticleDrawingTest() : GraphicsTest({640, 360}) {
        camera.clearMode = ClearMode::SolidColor;
        camera.clearColor = {0, 0, 0.5f};
    }

    // Adds an emitter that gives birth to one long-lived particle. The turn by 90 degrees makes
    // its forward direction world +x, so a particle with speed flies to the right across the
    // picture.
    static void Show(vec3 position, ParticleSettings settings) {
        settings.bursts = {{1}};
        settings.lifetime = 100;
        ObjectAt(position).Add<ParticleEmitter>(settings).Object().SetEuler({0, 90, 0});
    }

    // The position must lie within the view, as the pixel is not clamped to the picture.
    Color32 At(const Bitmap& picture, vec3 world) const {
        const ivec2 pixel = camera.WorldToScreenPoint(world);
        return picture.At(pixel.x, pixel.y);
    }

    Camera& camera = ObjectAt({0, 0, -10}).Add<Camera>();
};

TEST_F(ParticleDrawingTest, LooksBlendsStreaksAndMeshesShowWhereTheyShouldInThreeDraws) {
    using enum ParticleLook;
    float x = -6;
    // The looks stand at x -6, -3, 0, 3 and 6, the covering ones in a row at height 3 and the
    // additive ones at height 0.
    for (const ParticleLook look : {Glow, Disc, Square, Ring, Star}) {
        Show({x, 3, 0}, {.size = 2, .color = kRed, .look = look});
        Show({x, 0, 0}, {.size = 2, .color = kRed, .worldSpace = false, .look = look, .additive = true});
        x += 3;
    }
    // At speed 10 it gets from -8 to about -2 in 0.6 seconds, and a streak of 0.3 seconds trails 3
    // units behind it, back to about -5.
    Show({-8, -3, 0}, {.speed = 10, .size = 0.4f, .look = Square, .streak = 0.3f});
    MeshData cube;
    cube.AddBox({}, vec3(1), {});
    Show({5, -3, 0}, {.size = 2, .color = kRed, .mesh = Mesh::Create(cube)});
    Advance(0.6);
    const Bitmap picture = Shot("particles");

    EXPECT_TRUE(LooksLike(At(picture, {-3, 3, 0}), kRed));
    // Additive red leaves the backdrop's blue in place: (255, 0, 0) + (0, 0, 128).
    EXPECT_TRUE(LooksLike(At(picture, {-3, 0, 0}), {255, 0, 128}));
    // The point is 0.8 right of and 0.8 above the disc's centre, 1.13 away: outside its radius of
    // 1 but within the square of size 2 around it. The next line looks at the same offset in the
    // square, which does cover it.
    EXPECT_TRUE(LooksLike(At(picture, {-2.2f, 3.8f, 0}), kBackdrop)) << "beside the disc";
    EXPECT_TRUE(LooksLike(At(picture, {0.8f, 3.8f, 0}), kRed)) << "in the square's corner";
    EXPECT_TRUE(LooksLike(At(picture, {3, 3, 0}), kBackdrop)) << "within the ring";
    EXPECT_TRUE(LooksLike(At(picture, {-4, -3, 0}), kWhite)) << "behind the flying particle";
    EXPECT_TRUE(LooksLike(At(picture, {-1, -3, 0}), kBackdrop)) << "ahead of it";
    // This mesh is not set to unlit, so its exact shade is left open and red just has to outweigh
    // the backdrop's blue clearly.
    EXPECT_GT(At(picture, {5, -3, 0}).r, At(picture, {5, -3, 0}).b + 40);
    // Twelve emitters share three draws: covering flat particles, additive ones and the mesh.
    EXPECT_EQ(Graphics::LastFrameStats().draws, 3);
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(ParticleDrawingTest, AMeshParticleThatIsSmallOnTheScreenCostsAFewTriangles) {
    MeshData cube;
    cube.AddBox({}, vec3(1), {});
    float x = -3;
    // A unit covers about 31 pixels here, so the cubes are roughly 5, 12 and 62 pixels wide. The
    // largest gets all 12 triangles of a box, the smaller ones simpler shapes.
    for (const auto& [size, triangles] : {std::pair(0.15f, 2), {0.4f, 4}, {2.0f, 12}}) {
        DrawFrame();
        // The particles of earlier rounds are still alive, so each round counts what its own
        // particle adds.
        const int before = Graphics::LastFrameStats().triangles;
        Show({x += 2, 0, 0}, {.size = size, .color = kRed, .mesh = Mesh::Create(cube)});
        Step();
        const Color32 middle = At(DrawFrame(), {x, 0, 0});
        EXPECT_EQ(Graphics::LastFrameStats().triangles - before, triangles);
        EXPECT_GT(middle.r, middle.b + 40) << size;
    }
}

TEST_F(ParticleDrawingTest, OnlyTheParticlesThatTheViewTouchesCostTriangles) {
    MeshData cube;
    cube.AddBox({}, vec3(1), {});
    const auto mesh = Mesh::Create(cube);
    // At the particles' depth the view reaches about 10.3 to each side. Of three particles in one emitter, the first
    // lies in the view and the second far beyond it; the third lies beyond it too, and in some cases its streak or
    // its body reaches back in. A negative size draws as large as a positive one. A mesh particle of negative size
    // is drawn by its stand-in, so there only the picture is checked.
    struct Case {
        const char* what;
        ParticleSettings settings;
        // The x at which the third particle is put.
        float third;
        // Whether the third particle has to show at x 10, just inside the edge of the view.
        bool reachesIn;
        // The expected count for the whole frame, or nothing where the count is not checked.
        std::optional<int> triangles;
    };
    // A flat particle takes 2 triangles and a cube 12, so 4 and 24 mean that two of the three were
    // drawn. The flat one at 12.5 trails 10 * 0.3 = 3 back to 9.5, and a body of size 4 at 11.5
    // reaches 2 back to 9.5 as well.
    const Case cases[] = {
        {"flat", {.size = 1, .look = ParticleLook::Square, .streak = 0.3f}, 12.5f, true, 4},
        {"flat of negative size", {.size = -4, .look = ParticleLook::Square}, 11.5f, true, 4},
        {"mesh", {.size = 1, .color = kRed, .mesh = mesh}, 14, false, 12},
        {"large mesh", {.size = 4, .color = kRed, .mesh = mesh}, 11.5f, true, 24},
        {"large mesh of negative size", {.size = -4, .color = kRed, .mesh = mesh}, 11.5f, true, std::nullopt},
    };
    for (const auto& [what, settings, third, reachesIn, triangles] : cases) {
        SceneObject& object = ObjectAt({0, 0, 0});
        auto& emitter = object.Add<ParticleEmitter>(settings);
        emitter.Emit(3);
        const std::span<Particle> particles = emitter.Particles();
        ASSERT_EQ(particles.size(), 3U) << what;
        // The span gives access to the emitter's own particles, so the test can place them exactly
        // instead of relying on how they were born.
        for (Particle& particle : particles) {
            particle.lifetime = 100;
            particle.remaining = 99;
            particle.velocity = vec3(0);
        }
        particles[0].position = {0, 0, 0};
        particles[1].position = {30, 0, 0};
        particles[2].position = {third, 0, 0};
        if (!settings.mesh)
            particles[2].velocity = {10, 0, 0};

        const Bitmap picture = DrawFrame();
        if (triangles) {
            EXPECT_EQ(Graphics::LastFrameStats().triangles, *triangles) << what;
        }
        // The particle in the middle must be drawn whatever happens to the other two.
        EXPECT_FALSE(LooksLike(At(picture, {0, 0, 0}), kBackdrop)) << what;
        if (reachesIn) {
            EXPECT_FALSE(LooksLike(At(picture, {10, 0, 0}), kBackdrop)) << what << " reaching into the view";
        }
        // The triangle count is for the whole frame, so this emitter has to be gone before the
        // next case draws.
        object.Destroy();
        Step();
    }
}

} // namespace
} // namespace qv
