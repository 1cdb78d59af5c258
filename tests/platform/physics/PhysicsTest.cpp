/*
 * Builds small scenes from the support helpers and checks what the physics code answers about
 * them: rays and sphere overlaps first, then triggers, then bodies that fall, bounce and sleep.
 * Queries are answered at once from the scene as it stands, while triggers, collisions and motion
 * come about only when a test steps or advances the engine. Contact tests attach a recorder to the
 * objects, step, and compare what was recorded in order; taking a log empties it, so the next
 * comparison covers only what followed. Layers and their collision table decide which colliders a
 * query or a step considers.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Random.h"
#include "support/EngineTest.h"
#include "support/PhysicsScene.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using PhysicsTest = EngineTest;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The sheet lies in its object's y = 0 plane, its first two triangles sharing the diagonal from
// corner 0 to corner 2 and wound to face up. The third repeats a corner and has no area, so every
// test that uses a sheet also shows that such a triangle disturbs nothing.
MeshCollider& AddSheet(SceneObject& object, float halfSize) {
    const vec3 corners[] = {vec3(-1, 0, -1) * halfSize, vec3(-1, 0, 1) * halfSize, vec3(1, 0, 1) * halfSize,
                            vec3(1, 0, -1) * halfSize};
    const std::uint32_t indices[] = {0, 1, 2, 0, 2, 3, 0, 0, 1};
    return object.Add<MeshCollider>(corners, indices);
}

TEST_F(PhysicsTest, RaysHitEachShapeExactly) {
    // Centred at -101 and 2 high, so its top is at -100, and the ray at 480 lands near the edge of
    // its half width of 500.
    AddBlock({0, -101, 0}, {1000, 2, 1000});
    AddBlock({10, 0, 0}, {2, 2, 2}, {0, 45, 0});
    // The scale is uneven, yet the collider stays a sphere: its radius follows the largest factor,
    // 1 * 2 = 2. That is why the rays below meet it at z = -2 and x = 18, not 1 from its centre.
    ObjectAt({20, 0, 0}).Add<SphereCollider>(1).Object().SetLocalScale({1, 2, 1});
    // Height 4 about a centre raised by 1 spans y from -1 to 3, caps included, so the ray from
    // above lands at 3.
    ObjectAt({30, 0, 0}).Add<CapsuleCollider>(0.5f, 4, vec3(0, 1, 0));
    AddSheet(ObjectAt({40, 3, 0}), 2);

    // Half the diagonal of the turned box is 2 * half = 1.414, so its near edge is at z = -1.414.
    // The face recedes by as much as x moves away from that edge, which gives z = 0.5 - 1.414 =
    // -0.914 at x = 10.5.
    const float half = std::sqrt(0.5f);
    const struct {
        const char* what;
        vec3 origin, direction, point, normal;
    } cases[] = {
        {"far corner of a huge box", {480, 0, 480}, {0, -3, 0}, {480, -100, 480}, kUp},
        {"turned box", {10.5f, 0, -5}, kForward, {10.5f, 0, 0.5f - 2 * half}, {half, 0, -half}},
        {"scaled sphere from afar", {20, 0, -500}, kForward, {20, 0, -2}, -kForward},
        {"capsule side", {30, 2, 5}, -kForward, {30, 2, 0.5f}, kForward},
        {"capsule cap", {30, 9, 0}, -kUp, {30, 3, 0}, kUp},
        {"mesh on its seam", {41, 9, 1}, -kUp, {41, 3, 1}, kUp},
        {"mesh from behind", {39, 0, 1}, kUp, {39, 3, 1}, -kUp},
        {"from inside a box to what lies beyond", {10, 0, 0}, kRight, {18, 0, 0}, -kRight},
        {"from inside a capsule", {30, 0, 0}, -kRight, {22, 0, 0}, kRight},
    };
    // A collider that holds the ray's origin is passed over, so the last two rays report the
    // sphere at x = 20 from either side. A mesh has no back: its normal is turned towards the
    // ray's origin.
    for (const auto& [what, origin, direction, point, normal] : cases) {
        SCOPED_TRACE(what);
        const auto hit = Physics::CastRay(origin, direction);
        ASSERT_TRUE(hit);
        EXPECT_THAT(hit->point, IsAt(point));
        EXPECT_THAT(hit->normal, IsAt(normal));
        EXPECT_NEAR(hit->distance, glm::distance(origin, point), 0.001f);
        // Distances are in world units however long the direction is: the first ray has a
        // direction of length 3 and still measures 100. Cut 0.01 short of its hit, a ray must find
        // nothing.
        EXPECT_FALSE(Physics::CastRay(origin, direction, hit->distance - 0.01f));
    }
}

// A large mesh is searched only along the stretches of a ray that come near its triangles; the same triangles in
// small pieces are searched whole, so both must give the same hits.
TEST_F(PhysicsTest, RaysHitALargeMeshWhereTheyHitItsTrianglesOneByOne) {
    // 23 * 23 squares of two triangles make 1058 triangles. The waves and the one spike of 8 at
    // node (9, 9) give steep faces and places where a ray can meet the surface more than once.
    constexpr int kSide = 24;
    constexpr float kSpacing = 1.5f;
    std::vector<vec3> nodes;
    for (int z = 0; z < kSide; ++z)
        for (int x = 0; x < kSide; ++x)
            nodes.emplace_back(float(x) * kSpacing,
                               3 * std::sin(float(x) * 0.7f) * std::cos(float(z) * 0.4f) +
                                   (x == 9 && z == 9 ? 8.0f : 0.0f),
                               float(z) * kSpacing);
    std::vector<std::uint32_t> indices;
    for (int z = 0; z + 1 < kSide; ++z)
        for (int x = 0; x + 1 < kSide; ++x) {
            const auto at = [](int i, int j) { return std::uint32_t(j * kSide + i); };
            indices.insert(indices.end(),
                           {at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x, z), at(x + 1, z + 1), at(x + 1, z)});
        }
    constexpr int kWhole = 1;
    constexpr int kPieces = 2;
    SceneObject& whole = ObjectAt({-5, 1, 3});
    whole.SetLayer(kWhole);
    whole.SetEuler({0, 30, 0});
    whole.Add<MeshCollider>(nodes, indices);
    // Six indices are the two triangles of one square, so this makes 529 colliders. They share the
    // pose of the whole mesh but not its layer, and the layer masks below choose which of the two
    // a ray sees.
    for (std::size_t first = 0; first < indices.size(); first += 6) {
        SceneObject& piece = ObjectAt({-5, 1, 3});
        piece.SetLayer(kPieces);
        piece.SetEuler({0, 30, 0});
        piece.Add<MeshCollider>(nodes, std::span(indices).subspan(first, 6));
    }

    Random random(7);
    // Origins and targets lie between heights -6 and 14, while the mesh stays between -2 and 9, so
    // rays come from above, from below and from between the waves.
    const auto anywhere = [&] {
        return vec3(random.Range(-15.0f, 45.0f), random.Range(-6.0f, 14.0f), random.Range(-15.0f, 45.0f));
    };
    int hits = 0;
    for (int i = 0; i < 4000; ++i) {
        const vec3 origin = anywhere();
        // Level, steep, straight down and along an axis, as well as anyhow.
        vec3 direction = anywhere() - origin;
        if (i % 5 == 1)
            direction.y = 0;
        else if (i % 5 == 2)
            direction = {0, -1, 0};
        else if (i % 5 == 3)
            direction = {1, random.Range(-0.2f, 0.2f), 0};
        // Odd rays are short and often end before the surface; even ones are long enough to cross
        // the mesh. As 2 and 5 share no factor, each kind of direction gets both lengths: level
        // rays are long at i = 6 and short at i = 1.
        const float length = i % 2 ? random.Range(0.5f, 8.0f) : 100.0f;
        SCOPED_TRACE(i);
        const auto expected = Physics::CastRay(origin, direction, length, LayerBit(kPieces));
        const auto hit = Physics::CastRay(origin, direction, length, LayerBit(kWhole));
        ASSERT_EQ(hit.has_value(), expected.has_value());
        if (hit) {
            ++hits;
            EXPECT_NEAR(hit->distance, expected->distance, 1e-4f);
        }
    }
    // Two misses agree as well, so without this count the comparison could pass with rays that hit
    // nothing.
    EXPECT_GT(hits, 400);
}

// No step runs until the wall is destroyed, so each ray before that must itself take up the moves,
// layer changes and deactivation made just ahead of it. The collider sits two levels below the
// object that moves, which shows that changes reach it through its ancestors.
TEST_F(PhysicsTest, RaysSeeChangesMadeInTheSameFrame) {
    SceneObject& avatar = ObjectAt({0, 0, 5});
    auto& body = avatar.Add<RigidBody>();
    auto& head = avatar.AddChild("Neck").AddChild("Head").Add<SphereCollider>();
    auto& wall = AddBlock({0, 0, 9}, {9, 9, 1});
    const auto seen = [](LayerMask mask = kAllLayers, Triggers triggers = Triggers::Ignore) {
        const auto hit = Physics::CastRay({}, kForward, 50, mask, triggers);
        return hit ? hit->collider : nullptr;
    };
    EXPECT_EQ(seen(), &head);
    EXPECT_EQ(head.AttachedBody(), &body);

    // The ray runs along x = 0 and the head's radius is 0.5, so it misses at 3 and 0.6 and hits at
    // 0 and 0.4.
    for (const float x : {3.0f, 0.0f, 0.6f, 0.4f}) {
        avatar.SetPosition({x, 0, 5});
        EXPECT_EQ(seen() == &head, x < 0.5f) << x;
    }
    head.Object().SetLayer(18);
    EXPECT_EQ(seen(LayerBit(0)), &wall);
    head.SetTrigger(true);
    EXPECT_EQ(seen(), &wall);
    EXPECT_EQ(seen(kAllLayers, Triggers::Include), &head);
    avatar.SetActive(false);
    EXPECT_EQ(seen(kAllLayers, Triggers::Include), &wall);
    // Moved and destroyed with no query between, so the step meets a collider that has a change
    // pending and is already going away.
    wall.Object().SetPosition({20, 0, 9});
    wall.Object().Destroy();
    Step();
    EXPECT_EQ(seen(), nullptr);
}

// Queries that cannot see hit zones, and a fixed step in which they can trigger nothing, leave them to be brought up
// to date by the first query that can.
TEST_F(PhysicsTest, RaysFindHitZonesWhereTheyAreAfterQueriesThatCouldNotSeeThem) {
    constexpr int kZone = 20;
    constexpr int kOtherZone = 21;
    // With these layers colliding with none of the 32, a fixed step has no reason to look at the
    // zones, which is the state the test needs.
    for (const int layer : {kZone, kOtherZone})
        for (int other = 0; other < 32; ++other)
            Physics::SetLayersCollide(layer, other, false);
    SceneObject& avatar = ObjectAt({0, 0, 5});
    avatar.Add<CharacterController>();
    auto& zone = avatar.AddChild("Head", kUp * 3.0f).Add<SphereCollider>(0.3f);
    zone.Object().SetLayer(kZone);
    AddBlock({0, 0, 30}, {9, 9, 1});
    const auto zoneSeen = [&](LayerMask mask, float x) {
        const auto hit = Physics::CastRay({x, 3, 0}, kForward, 50, mask);
        return hit && hit->collider == &zone;
    };
    Step();
    EXPECT_TRUE(zoneSeen(LayerBit(kZone), 0));

    const struct {
        const char* what;
        std::function<void()> meanwhile;
        int layer;
    } cases[] = {
        {"another layer asked", [] { Physics::CastRay({}, kForward, 50, LayerBit(0)); }, kZone},
        {"a fixed step", [&] { Step(); }, kZone},
        {"put on another layer", [&] { zone.Object().SetLayer(kOtherZone); }, kOtherZone},
    };
    float x = 0;
    // The avatar moves before the step or query in between, so that one meets a zone whose move is
    // still pending. Each move of 2 far exceeds the zone's radius of 0.3, so a ray at x - 2 hits
    // only if the zone was left where it stood before. The case that changes the layer comes last
    // because the zone stays on its new layer.
    for (const auto& [what, meanwhile, layer] : cases) {
        SCOPED_TRACE(what);
        x += 2;
        avatar.SetPosition({x, 0, 5});
        meanwhile();
        EXPECT_TRUE(zoneSeen(LayerBit(layer), x));
        EXPECT_FALSE(zoneSeen(LayerBit(layer), x - 2));
    }
}

TEST_F(PhysicsTest, OverlapSphereGoesByShapesNotByTheirBounds) {
    // The near block begins at x = 1.9, inside the radius of 2. The block in the corner begins at
    // 1.7 on both axes, so it overlaps the sphere's bounds, but its nearest edge is 1.7 * 1.414 =
    // 2.4 away. The small sphere does overlap and is kept out by its layer alone.
    auto& near = AddBlock({2.4f, 0, 0}, vec3(1));
    auto& sheet = AddSheet(ObjectAt({0, -1.9f, 0}), 5);
    AddBlock({2.2f, 0, 2.2f}, vec3(1));
    ObjectAt({0, 1, 0}).Add<SphereCollider>().Object().SetLayer(4);
    EXPECT_THAT(Physics::OverlapSphere({}, 2, LayerBit(0)), UnorderedElementsAre(&near, &sheet));
}

// Values that are not numbers enter through a velocity, a move, a position and the queries
// themselves. Each must be dropped where it enters, and the rest of the scene must go on working.
TEST_F(PhysicsTest, WhatIsNotFiniteIsLeftOut) {
    AddGround();
    SceneObject& lost = ObjectAt({0, 5, 0});
    lost.Add<BoxCollider>();
    lost.Add<RigidBody>().SetVelocity({kNaN, 0, 0});
    auto& character = ObjectAt({3, 1, 0}).Add<CharacterController>();
    character.Move({0, kNaN, 0});
    Step();
    EXPECT_TRUE(IsFinite(lost.Position()));
    lost.SetPosition({kNaN, 5, 0});
    Step(3);

    EXPECT_THAT(character.Object().Position(), IsAt({3, 1, 0}));
    EXPECT_FALSE(Physics::CastRay({0, kNaN, 0}, -kUp));
    EXPECT_FALSE(Physics::CastRay({0, 9, 0}, {}));
    EXPECT_THAT(Physics::OverlapSphere({}, kNaN), IsEmpty());
    // The lost box began at height 5 right under this ray and would be hit before the ground. A
    // distance of 9 shows that a collider without a finite position is no longer found, while the
    // ground still is.
    EXPECT_NEAR(Physics::CastRay({0, 9, 0}, -kUp).value().distance, 9, 0.001f);
    // Index 2 needs a third corner; the constructor refuses it, so no query ever meets an index
    // out of range.
    EXPECT_THROW(MeshCollider(std::vector<vec3>(2), std::vector<std::uint32_t>{0, 1, 2}), std::out_of_range);
}

TEST_F(PhysicsTest, TriggersReportMoversOnBothSidesAndIgnoreScenery) {
    AddGround();
    auto& zone = AddBlock({}, vec3(4), {}, "Zone");
    zone.SetTrigger(true);
    auto& zoneLog = zone.Object().Add<ContactRecorder>();
    auto& character = ObjectAt({9, 0, 0}, "Walker").Add<CharacterController>();
    auto& walkerLog = character.Object().Add<ContactRecorder>();
    Step();
    // The zone reaches down to y = -2 and so overlaps the ground, but neither of them is a mover
    // and nothing is told.
    EXPECT_THAT(zoneLog.Take(), IsEmpty());

    character.Object().SetPosition({2.3f, 0, 0});
    Step(3);
    EXPECT_THAT(zoneLog.Take(), ElementsAre("entered Walker"));
    // The walker is now 0.35 past the zone on each axis, which puts it 0.35 * 1.414 = 0.49 from
    // the zone's edge. Its round shape is clear of the zone there. The three steps at each place
    // also show that entering and leaving are told once, not at every step.
    character.Object().SetPosition({2.35f, 0, 2.35f});
    Step(3);
    EXPECT_THAT(zoneLog.Take(), ElementsAre("left Walker"));
    EXPECT_THAT(walkerLog.Take(), ElementsAre("entered Zone", "left Zone"));

    character.Object().SetPosition({});
    Step();
    character.SetEnabled(false);
    Step();
    character.SetEnabled(true);
    Step();
    EXPECT_THAT(zoneLog.Take(), ElementsAre("entered Walker", "left Walker", "entered Walker"));

    // A layer that triggers nothing, and back, with no move between.
    constexpr int kInert = 23;
    for (int other = 0; other < 32; ++other)
        Physics::SetLayersCollide(kInert, other, false);
    for (const int layer : {kInert, 0}) {
        character.Object().SetLayer(layer);
        Step();
    }
    // The expected list ends with the walker entering: destroying it inside the zone tells the
    // zone nothing more and logs no error.
    character.Object().Destroy();
    Step(2);
    EXPECT_THAT(zoneLog.Take(), ElementsAre("left Walker", "entered Walker"));
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(PhysicsTest, TriggersThatMoveAreToldInOneOrderForEachPairOnce) {
    // Two moving triggers meet each other and a walker inside both: each pair is told once, pairs by the order
    // their colliders were enabled in, and of a pair of triggers the one enabled first hears first.
    std::vector<std::string> told;
    struct Listener : Component {
        void WhenTriggerEntered(Collider& other) override {
            // The listener's own name comes first, so "First entered Second" means that First was
            // told about Second.
            told->push_back(Object().Name() + " entered " + other.Object().Name());
        }
        std::vector<std::string>* told = nullptr;
    };
    for (const auto& [name, x] : {std::pair("First", 0.0f), std::pair("Second", 1.0f)}) {
        SceneObject& mover = ObjectAt({x, 0, 0}, name);
        mover.Add<BoxCollider>(vec3(2)).SetTrigger(true);
        mover.Add<RigidBody>().SetKinematic(true);
        mover.Add<Listener>().told = &told;
    }
    // Added last, so its pairs come after the pair of triggers. At 0.5 it stands inside both
    // boxes, which span -1 to 1 and 0 to 2.
    ObjectAt({0.5f, 0, 0}, "Walker").Add<CharacterController>().Object().Add<Listener>().told = &told;
    Step();
    EXPECT_THAT(told, ElementsAre("First entered Second", "Second entered First", "First entered Walker",
                                  "Walker entered First", "Second entered Walker", "Walker entered Second"));
}

TEST_F(PhysicsTest, AKinematicBodyHearsOfTheTriggersThatItsChildrenEnter) {
    AddBlock({}, vec3(2), {}, "Zone").SetTrigger(true);
    // Turned by 45 degrees, the hull shows a flat side to the zone's edge at (1, 1). That edge is
    // 0.6 * 1.414 = 0.85 from the hull's centre here and 0.42 after the move, so only the second
    // place touches, though the upright bounds come closer.
    SceneObject& aircraft = ObjectAt({1.6f, 0, 1.6f});
    aircraft.SetEuler({0, 45, 0});
    aircraft.Add<RigidBody>().SetKinematic(true);
    aircraft.AddChild("Hull").Add<BoxCollider>();
    auto& recorder = aircraft.Add<ContactRecorder>();
    Step(10);
    EXPECT_THAT(recorder.Take(), IsEmpty());
    aircraft.SetPosition({1.3f, 0, 1.3f});
    Step();
    EXPECT_THAT(recorder.Take(), ElementsAre("entered Zone"));
}

RigidBody& AddBall(vec3 position, float bounciness = 0) {
    SceneObject& ball = ObjectAt(position, "Ball");
    ball.Add<SphereCollider>(0.1f);
    return ball.Add<RigidBody>(RigidBody::Properties{.bounciness = bounciness});
}

TEST_F(PhysicsTest, ABodyFallsReportsItsLandingAndGoesToSleep) {
    auto& groundLog = AddSheet(ObjectAt({}, "Ground"), 50).Object().Add<ContactRecorder>();
    RigidBody& ball = AddBall({5, 5, 3});
    auto& ballLog = ball.Object().Add<ContactRecorder>();
    Advance(0.5);
    // Half a second at 9.8 per second squared gives 4.9.
    EXPECT_NEAR(ball.Velocity().y, -4.9f, 0.25f);

    ASSERT_TRUE(StepUntil([&] { return ball.IsSleeping(); }, 10));
    EXPECT_THAT(ball.Object().Position(), IsAt({5, 0.1f, 3}, 0.05f));
    // Resting on the ground adds no further reports: each side hears of the landing once, and the
    // normal given to the ball points from the ground towards it.
    EXPECT_THAT(ballLog.Take(), ElementsAre("collided Ground"));
    EXPECT_THAT(groundLog.Take(), ElementsAre("collided Ball"));
    EXPECT_THAT(ballLog.lastCollision.point, IsAt({5, 0, 3}, 0.05f));
    EXPECT_THAT(ballLog.lastCollision.normal, IsAt(kUp, 0.01f));

    // Placing a sleeping body and giving it a velocity must wake it. In 0.2 seconds it drifts 0.2
    // and falls 0.5 * 9.8 * 0.04 = 0.2, from 9 to 8.8.
    ball.Object().SetPosition({0, 9, 0});
    ball.SetVelocity(kRight);
    Advance(0.2);
    EXPECT_THAT(ball.Object().Position(), IsAt({0.2f, 8.8f, 0}, 0.06f));
}

TEST_F(PhysicsTest, AThrownBodyLeavesItsThrowerAndBouncesOffAThinWall) {
    AddBlock({0, 0, 12}, {20, 20, 0.1f}, {}, "Wall");
    AddBlock({0, 0, 6}, {20, 20, 1}, {}, "Hedge").Object().SetLayer(7);
    Physics::SetLayersCollide(0, 7, false);
    ObjectAt({}, "Thrower").Add<CharacterController>();
    RigidBody& ball = AddBall({0, 1, -0.2f}, 0.5f);
    ball.properties.useGravity = false;
    auto& recorder = ball.Object().Add<ContactRecorder>();
    ball.SetVelocity({0, 0, 40});

    Advance(0.5);
    EXPECT_THAT(ball.Velocity(), IsAt({0, 0, -20}, 1));
    Advance(0.5);
    EXPECT_THAT(recorder.Take(), ElementsAre("collided Wall", "collided Thrower"));
}

TEST_F(PhysicsTest, ASleepingTreeStandsUntilACharacterWalksIntoIt) {
    AddGround();
    SceneObject& tree = ObjectAt({0, 0, 2});
    tree.Add<BoxCollider>(vec3(0.5f, 4, 0.5f), vec3(0, 2, 0));
    tree.Add<RigidBody>(RigidBody::Properties{.mass = 40}).Sleep();
    // A ball falling far away keeps the simulation busy, so the tree stands still because it
    // sleeps and not because nothing is simulated.
    AddBall({50, 30, 0});
    Advance(1);
    EXPECT_THAT(tree.Position(), IsAt({0, 0, 2}));

    auto& character = ObjectAt({}).Add<CharacterController>();
    EXPECT_TRUE(StepUntil(
        [&] {
            // The condition also does the walking: one move each time it is asked. The small
            // downward part keeps the character on the ground, as it does not fall by itself.
            character.Move({0, -0.1f, 0.1f});
            return AngleBetween(tree.Up(), kUp) > 45;
        },
        4));
}

} // namespace
} // namespace qv
