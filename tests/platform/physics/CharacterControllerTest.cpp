/*
 * Moves a character controller against ground, walls, steps, slopes, other characters and random
 * clutter, and checks where it ends and whether it stands on the ground. The fixture owns one
 * character of radius 0.4 and height 1.8, whose position is at its feet. Place puts it somewhere
 * and lets it settle with one move, and Walk repeats a stride with some fall added, as a game
 * would every frame. Most expected positions are the face of an obstacle less the radius. Moves
 * act at once, without a physics step, and some tests rely on that to show that changes to
 * colliders count immediately.
 */
#include "platform/core/Random.h"
#include "platform/graphics/Mesh.h"
#include "platform/physics/Physics.h"
#include "support/EngineTest.h"
#include "support/PhysicsScene.h"

namespace qv {
namespace {

// The way down added to each move. Over a frame of 0.02 seconds it makes 8 units a second.
constexpr float kFall = -0.16f;

class CharacterControllerTest : public EngineTest {
protected:
    CharacterControllerTest() {
        AddGround();
        Step(2);
    }

    vec3 Position() const { return character.Object().Position(); }

    // Setting the position checks nothing. The short fall after it lets the controller find the
    // ground and work itself out of anything it overlaps.
    void Place(vec3 position) {
        character.Object().SetPosition(position);
        character.Move({0, kFall, 0});
    }

    /// Returns in how many of the moves it was off the ground.
    int Walk(vec3 stride, int moves) {
        int airborne = 0;
        for (int i = 0; i < moves; ++i) {
            character.Move(stride + kUp * kFall);
            airborne += !character.IsGrounded();
        }
        return airborne;
    }

    /// A block made of a box or of triangles: the controller must not tell them apart.
    static void AddSolid(bool asMesh, vec3 center, vec3 size, vec3 angles = {}) {
        // The mesh version keeps the block's object, with its position and angles, and swaps the
        // enabled collider for triangles of the same size. With both enabled the box would hide
        // any fault in the mesh.
        BoxCollider& box = AddBlock(center, size, angles);
        if (!asMesh)
            return;
        box.SetEnabled(false);
        MeshData mesh;
        mesh.AddBox({}, size, {});
        std::vector<vec3> positions;
        for (const Vertex& vertex : mesh.vertices)
            positions.push_back(vertex.position);
        box.Object().Add<MeshCollider>(positions, mesh.indices);
    }

    CharacterController& character = ObjectAt({}).Add<CharacterController>(0.4f, 1.8f);
};

TEST_F(CharacterControllerTest, IsGroundedOnlyOnTheGround) {
    Place({400, 3, 400});
    EXPECT_FALSE(character.IsGrounded());
    EXPECT_THAT(character.Velocity(), IsAt({0, kFall / kFrameTime, 0}, 0.01f));

    // A single move far longer than the height must still stop at the ground instead of passing
    // through it.
    character.Move({0, -100, 0});
    EXPECT_TRUE(character.IsGrounded());
    EXPECT_EQ(Walk({0.1f, 0, 0}, 100), 0);
    EXPECT_THAT(Position(), IsAt({410, 0, 400}, 0.03f));
    // 0.1 in 0.02 seconds is 5 units a second. The fall that the ground held back does not count,
    // so y is 0.
    EXPECT_THAT(character.Velocity(), IsAt({5, 0, 0}, 0.01f));

    // Even a move of no length must find the ground underfoot.
    character.Move({});
    EXPECT_TRUE(character.IsGrounded());
    character.Move({0, 0.1f, 0});
    EXPECT_FALSE(character.IsGrounded());
}

TEST_F(CharacterControllerTest, SlidesAlongATiledWallIntoACornerAndReportsWhatItHits) {
    // Ten blocks side by side give a flat face at z 1 with seams between them, on which the
    // character must not catch. It stops at 1 - 0.4 = 0.6 and keeps its full speed along x.
    for (float x = 0; x < 10; ++x)
        AddBlock({x, 1, 1.5f}, {1, 2, 1}, {}, "Wall");
    // Its face is at x 8, so the corner holds the character at 7.6.
    AddBlock({8.5f, 1, 0}, {1, 2, 4}, {}, "End");
    auto& recorder = character.Object().Add<ContactRecorder>();

    Walk({0.1f, 0, 0.1f}, 50);
    EXPECT_THAT(Position(), IsAt({5, 0, 0.6f}, 0.03f));
    Walk({0.1f, 0, 0.1f}, 50);
    EXPECT_THAT(Position(), IsAt({7.6f, 0, 0.6f}, 0.03f));

    // Drops the hits recorded so far, so that the next check sees those of a single move. That
    // move does not push towards the tiled wall, which must therefore not be reported.
    recorder.Take();
    Walk({0.1f, 0, 0}, 1);
    EXPECT_THAT(recorder.Take(), testing::ElementsAre("hit End", "hit Ground"));
}

TEST_F(CharacterControllerTest, ClimbsLowStepsAndGentleSlopesOnly) {
    // The step that can be climbed has its limit between 0.38 and 0.5, and the slope between 45
    // and 60 degrees. Short and long strides must give the same answer.
    const struct {
        float height, slope, stride;
        bool climbs;
    } cases[] = {{0.15f, 0, 0.1f, true}, {0.38f, 0, 0.1f, true}, {0.38f, 0, 0.02f, true}, {0.38f, 0, 0.5f, true},
                 {0.5f, 0, 0.1f, false}, {0.5f, 0, 0.5f, false}, {0, 20, 0.1f, true},     {0, 45, 0.1f, true},
                 {0, 60, 0.1f, false},   {0, 60, 0.5f, false}};
    float lane = 0;
    for (const bool asMesh : {false, true}) {
        for (const auto& [height, slope, stride, climbs] : cases) {
            SCOPED_TRACE(testing::Message() << height << " m, " << slope << " degrees, " << stride << ", " << asMesh);
            // Each case gets a lane of its own, 10 units from the last, because the obstacles stay
            // in the scene.
            lane += 10;
            // The slab is centred at ground level and rises towards +z. The step's box is centred
            // there too, so twice the height puts its top at the height wanted, and its front is
            // at 12 - 10 = 2.
            if (slope > 0)
                AddSolid(asMesh, {lane, 0, 2}, {4, 0.1f, 30}, {-slope, 0, 0});
            else
                AddSolid(asMesh, {lane, 0, 12}, {4, 2 * height, 20});
            Place({lane, 0, 0});
            // The number of moves makes the way about 8 units whatever the stride, well past the
            // obstacle if it can be climbed.
            EXPECT_EQ(Walk({0, 0, stride}, static_cast<int>(8 / stride)), 0);
            EXPECT_EQ(Position().z > 4, climbs);
            EXPECT_EQ(Position().y > 0.1f, climbs);
        }
    }
}

TEST_F(CharacterControllerTest, WalksUpAndDownStairsWithoutLosingTheGround) {
    // Each stair is 0.25 higher and 0.35 further on than the last, which puts the top at 2.5.
    for (float step = 0; step < 10; ++step)
        AddBlock({0, 0, 12 + step * 0.35f}, {4, 0.5f * (step + 1), 20});
    Place({});
    EXPECT_EQ(Walk({0, 0, 0.08f}, 100), 0);
    EXPECT_NEAR(Position().y, 2.5f, 0.03f);
    EXPECT_GT(Position().z, 6.5f);
    // Each stair down is a drop of 0.25, more than the 0.16 a move falls, so the controller has to
    // follow the ground down by itself to stay on it.
    EXPECT_EQ(Walk({0, 0, -0.08f}, 100), 0);
    EXPECT_NEAR(Position().y, 0, 0.03f);
}

TEST_F(CharacterControllerTest, StandsStillOnAGentleSlopeSlipsOffASteepOneAndNeverHangsInACleft) {
    AddBlock({10, 0, 0}, {4, 0.1f, 30}, {-40, 0, 0});
    Place({10, 4, 3});
    // With the fall alone, 50 moves must not make it creep down 40 degrees.
    Walk({}, 50);
    EXPECT_NEAR(Position().z, 3, 0.001f);

    AddBlock({20, 0, 0}, {4, 0.1f, 30}, {-65, 0, 0});
    Place({20, 8, 3});
    // While it slips off the steep slab it does not count as grounded, and it ends on the ground
    // below.
    EXPECT_GT(Walk({}, 100), 30);
    EXPECT_NEAR(Position().y, 0, 0.03f);

    // The second slab leans against the first, and the two cross at z 2, about 2 * tan 65 = 4.3
    // up. Both sides are too steep to stand on, but a character wedged between them cannot fall
    // further and has to count as grounded.
    AddBlock({20, 0, 4}, {4, 0.1f, 30}, {65, 0, 0});
    Place({20, 8, 2.5f});
    Walk({}, 100);
    EXPECT_GT(Position().y, 4);
    EXPECT_TRUE(character.IsGrounded());
}

TEST_F(CharacterControllerTest, IsBlockedByOtherCharactersButNotByHitZonesOrTriggers) {
    // A box around its own body must not block the character.
    character.Object().AddChild("Own zone", kUp).Add<BoxCollider>(vec3(2));
    character.Object().Add<RigidBody>();
    AddBlock({0, 1, 2}, vec3(1)).SetTrigger(true);
    auto& other = ObjectAt({0, 0, 5}).Add<CharacterController>(0.4f, 1.8f);
    // The zone reaches 1.5 from the other's middle and would stop the walk at 3.1. Only the two
    // bodies may meet, at 5 - 0.4 - 0.4 = 4.2.
    other.Object().AddChild("Zone", kUp).Add<BoxCollider>(vec3(3));
    Step(5);
    Walk({0, 0, 0.1f}, 80);
    EXPECT_THAT(Position(), IsAt({0, 0, 4.2f}, 0.03f));

    // Once the layers no longer collide, the walk goes on straight through the other character:
    // 4.2 + 2 = 6.2.
    other.Object().SetLayer(11);
    Physics::SetLayersCollide(11, 0, false);
    Walk({0, 0, 0.1f}, 20);
    EXPECT_NEAR(Position().z, 6.2f, 0.03f);
}

TEST_F(CharacterControllerTest, AHitZoneOrTriggerThatComesToBlockDoesSoAtOnce) {
    // Each one is moved into the way first, so that it waits to be brought up to date, and then made solid; the
    // character walks into it with no step or query between.
    const std::pair<const char*, std::function<void(Collider&)>> changes[] = {
        {"zone taken off its character",
         [](Collider& zone) { zone.Object().SetParent(nullptr, SceneObject::Keep::World); }},
        {"zone given a body of its own", [](Collider& zone) { zone.Object().Add<RigidBody>(); }},
        {"trigger made solid", [](Collider& trigger) { trigger.SetTrigger(false); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        Place({});
        // The other character stands well out of the way, so that it is the collider alone that
        // can block the walk.
        auto& other = ObjectAt({0, 0, -20}).Add<CharacterController>(0.4f, 1.8f);
        Collider& zone = std::string_view(name).starts_with("zone")
                             ? static_cast<Collider&>(other.Object().AddChild("Zone", kUp).Add<BoxCollider>(vec3(1)))
                             : AddBlock({0, 1, -20}, vec3(1));
        // The zones start out solid but belong to a character, while the block starts as a
        // trigger. None of them blocks until the change is made.
        zone.SetTrigger(std::string_view(name).starts_with("trigger"));
        Step(2);
        zone.Object().SetPosition({0, 1, 2});
        change(zone);
        Walk({0, 0, 0.1f}, 30);
        // The box has its face at 2 - 0.5 = 1.5, less the radius 1.1. Had it been missed, the
        // character would have gone on to 3.
        EXPECT_NEAR(Position().z, 1.1f, 0.03f);
        other.Object().Destroy();
        // A zone taken off its character no longer goes away with it, so it is destroyed by
        // itself.
        zone.Object().Destroy();
        Step();
    }
}

TEST_F(CharacterControllerTest, SceneryReshapedWhereItStandsIsMetAtOnce) {
    // Each starts at z 5.5 and is reshaped to begin at z 2.5 without its object moving, after moves and rays have
    // seen its first shape; the next move and ray (above the character) must go by the new one, with no step between.
    const auto box = [](SceneObject& at) -> Collider& { return at.Add<BoxCollider>(vec3(1, 4, 1)); };
    // The wide version has a straight part from -1.5 to 3.5 in height, so both the character and
    // the ray at height 2 meet it at its full radius.
    const auto capsule = [](SceneObject& at) -> Collider& { return at.Add<CapsuleCollider>(0.5f, 4); };
    const struct {
        const char* what;
        std::function<Collider&(SceneObject&)> add;
        std::function<void(Collider&)> reshape;
    } changes[] = {
        {"box grown", box, [](Collider& c) { static_cast<BoxCollider&>(c).SetSize({1, 4, 7}); }},
        {"box moved off its centre", box, [](Collider& c) { c.SetCenter({0, 0, -3}); }},
        {"capsule widened", capsule, [](Collider& c) { static_cast<CapsuleCollider&>(c).SetSize(3.5f, 12); }},
    };
    // Fails the test through the empty optional if the ray hits nothing.
    const auto ahead = [] { return Physics::CastRay({0, 2, 0}, kForward, 10).value().distance; };
    for (const auto& [what, add, reshape] : changes) {
        SCOPED_TRACE(what);
        Place({});
        Collider& scenery = add(ObjectAt({0, 1, 6}, "Scenery"));
        Step(2);
        // Moves and rays must have met the old shape first, or there would be nothing outdated for
        // the next ones to go by.
        Walk({}, 3);
        EXPECT_NEAR(ahead(), 5.5f, 0.001f);

        reshape(scenery);
        Walk({0, 0, 0.1f}, 40);
        EXPECT_NEAR(Position().z, 2.1f, 0.03f);
        EXPECT_NEAR(ahead(), 2.5f, 0.001f);
        scenery.Object().Destroy();
        Step();
    }
}

TEST_F(CharacterControllerTest, WorksItsWayOutOfWhatItWasPlacedIn) {
    // Placed 1.2 below the ground, it has to come back up onto it.
    Place({0, -1.2f, 0});
    EXPECT_THAT(Position(), IsAt({}, 0.03f));

    // Pushed out of the other character, it must not go through the wall behind it.
    AddBlock({10.46f, 1, 0}, {0.05f, 4, 4});
    // Clear of the other character would be 9.9 + 0.8 = 10.7, beyond the wall. The wall's near
    // face is at 10.435, so the character has to stay below about 10.035.
    ObjectAt({9.9f, 0, 0}).Add<CharacterController>(0.4f, 1.8f);
    Place({10, 0, 0});
    Walk({}, 10);
    EXPECT_LT(Position().x, 10.04f);
}

TEST_F(CharacterControllerTest, NeverEndsInsideAnythingInALongRandomWalk) {
    // A fixed seed makes every run build the same scene and take the same walk, so a move that
    // fails can be repeated.
    Random random(7);
    // Four thin, very high walls close off a square of 30 by 30, and long strides must not jump
    // through them.
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f})
        AddBlock(AroundAxis(yaw, kUp) * vec3(0, 0, 15), {31, 2000, 0.05f}, {0, yaw, 0});
    // A sixth of the solids are capsules, the others boxes or meshes. Two in five of the boxes and
    // meshes are just turned about the vertical, the rest tilted any way.
    for (int i = 0; i < 90; ++i) {
        const vec3 center = random.InSphere() * vec3(20, 3, 20);
        const vec3 size(random.Range(0.05f, 4.0f), random.Range(0.2f, 4.0f), random.Range(0.05f, 4.0f));
        if (i % 6 == 0)
            ObjectAt(center).Add<CapsuleCollider>(size.x / 3, size.y).Object().SetEuler(random.InSphere() * 180.0f);
        else
            AddSolid(i % 2 == 0, center, size, random.InSphere() * (i % 5 < 2 ? vec3(0, 180, 0) : vec3(180)));
    }
    // On a layer of its own, the character is not found by the overlap queries below, which ask
    // for layer 0.
    character.Object().SetLayer(11);
    Place({0, 10, 0});

    vec3 stride;
    float travelled = 0;
    for (int move = 0; move < 30'000; ++move) {
        // A stride is kept for 30 moves, so that the character presses on into whatever it meets.
        // About one in ten is much longer, up to 4 units a move.
        if (move % 30 == 0)
            stride = random.InSphere() * (random.Chance(0.1f) ? vec3(4, 0.3f, 4) : vec3(0.3f, 0.25f, 0.3f));
        const vec3 before = Position();
        Walk(stride, 1);
        travelled += glm::distance(before, Position());
        ASSERT_TRUE((Bounds{{-15, 0, -15}, {15, 1000, 15}}.Contains(Position()))) << move;
        // Three spheres with centres from 0.4 to 1.4 stand for the body of height 1.8. Checking
        // after every move finds even an overlap that the next move would undo.
        for (const float height : {0.4f, 0.9f, 1.4f})
            ASSERT_THAT(Physics::OverlapSphere(Position() + kUp * height, 0.4f, LayerBit(0)), testing::IsEmpty())
                << move;
    }
    // An average of at least 0.1 a move. Without this, a character that is stuck somewhere free of
    // overlap would pass all the checks above.
    EXPECT_GT(travelled, 3000) << "it got stuck";
}

} // namespace
} // namespace qv
