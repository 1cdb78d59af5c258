/*
 * Moves rigid bodies with a Bullet world that holds just the bodies and what is near the awake
 * ones. Enlist makes a Body for a component. In each Step, Prepare loads the component's state
 * into it, LendSurroundings puts immovable Props around it, the solver runs in one or more
 * substeps, and StoreMotion writes the result back to the component and its object. Contacts
 * gathered on the way are reported last, once per new pair. The collider proxies must be up to
 * date before Step, since shapes and bounds are read from them.
 */
#include "platform/physics/Simulation.h"

#include "platform/core/Time.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace platform {
namespace {

constexpr float kThinnest = 0.02f;
constexpr float kFastest = 200;
constexpr float kRestingSpeed = 0.15f;
constexpr float kTouchingGap = 0.01f;
constexpr int kMaxSubsteps = 16;

struct PlacedShape {
    std::shared_ptr<btCollisionShape> shape;
    btTransform place = btTransform::getIdentity();
    /// Half of its narrowest width.
    float thickness = 0;
};

// Sizes are raised to kThinnest, so a box with half sizes (1, 0.005, 2) becomes (1, 0.02, 2) with
// thickness 0.02. A capsule whose ends nearly coincide has no axis to turn along and becomes a
// sphere. Bullet's capsule height, like the axis here, runs between the centers of the two caps.
PlacedShape MakeShape(const geometry::Convex& convex) {
    if (const auto* box = std::get_if<geometry::Box>(&convex)) {
        const vec3 half = glm::max(box->halfSize, kThinnest);
        return {std::shared_ptr<btCollisionShape>(new btBoxShape(ToBullet(half))),
                ToBullet(box->center, glm::quat_cast(box->axes)), std::min({half.x, half.y, half.z})};
    }
    const auto& capsule = std::get<geometry::Capsule>(convex);
    const float radius = std::max(capsule.radius, kThinnest);
    const vec3 middle = (capsule.a + capsule.b) / 2.0f;
    const vec3 axis = capsule.b - capsule.a;
    if (glm::length(axis) < kThinnest)
        return {std::shared_ptr<btCollisionShape>(new btSphereShape(radius)), ToBullet(middle, kNoRotation), radius};
    return {std::shared_ptr<btCollisionShape>(new btCapsuleShapeZ(radius, glm::length(axis))),
            ToBullet(middle, Facing(axis)), radius};
}

// Clamps each axis by itself, so a diagonal velocity may be faster than kFastest and a clamped one
// may change direction.
btVector3 Limited(vec3 velocity) {
    return ToBullet(glm::clamp(velocity, -kFastest, kFastest));
}

} // namespace

/// What stands behind an object of the solver.
struct Simulation::Participant {
    static const Participant& Of(const btCollisionObject* object) {
        return *static_cast<const Participant*>(object->getUserPointer());
    }

    Collider* ColliderAt(int index) const {
        // With a single collider the index is ignored, as for a mesh it may be that of a triangle.
        // With several it is the part of the compound shape, which is why colliders and parts are
        // filled in the same order.
        const Handle<Collider>* part = ElementAt(colliders, colliders.size() == 1 ? 0 : index);
        return part ? part->Get() : nullptr;
    }

    bool PassesThrough(const Participant& other) const {
        return std::ranges::find(placedInside, other.ColliderAt(0), &Handle<Collider>::Get) != placedInside.end();
    }

    /// In the order of the shape's parts.
    std::vector<Handle<Collider>> colliders;
    /// The characters it has been inside of ever since it was put where it is.
    std::vector<Handle<Collider>> placedInside;
    int layer = 0;
};

struct Simulation::Solver {
    struct Dispatcher final : btCollisionDispatcher {
        Dispatcher(btCollisionConfiguration& configuration, const PhysicsWorld& physicsWorld)
            : btCollisionDispatcher(&configuration), physics(physicsWorld) {}

        bool needsCollision(const btCollisionObject* firstObject, const btCollisionObject* secondObject) override {
            const Participant& first = Participant::Of(firstObject);
            const Participant& second = Participant::Of(secondObject);
            // Both sides are asked, since the list of characters to pass through is kept by the
            // body and the solver may name the two in either order.
            return physics.LayersCollide(first.layer, second.layer) && !first.PassesThrough(second) &&
                   !second.PassesThrough(first) && btCollisionDispatcher::needsCollision(firstObject, secondObject);
        }

        const PhysicsWorld& physics;
    };

    explicit Solver(const PhysicsWorld& physics) : dispatcher(configuration, physics) {
        // Resting objects keep their bounds in the broadphase. That suits Props, which are
        // replaced rather than moved.
        world.setForceUpdateAllAabbs(false);
    }

    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo info;
        // These are starting sizes and not limits: Bullet allocates from the heap when a pool is
        // full.
        info.m_defaultMaxPersistentManifoldPoolSize = 256;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return info;
    }

    // The world points to the four members before it, so it must be declared last, to be built
    // after them and destroyed before them.
    btDefaultCollisionConfiguration configuration{SmallPools()};
    Dispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver constraints;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &constraints, &configuration};
};

struct Simulation::Body : Participant {
    Body(RigidBody& component, btDiscreteDynamicsWorld& solverWorld) : owner(component), world(solverWorld) {
        // Cast to the base before it becomes a void pointer, since Of casts straight back to
        // Participant.
        rigid.setUserPointer(static_cast<Participant*>(this));
        // Without this flag, adding the body to the world would replace its gravity with the
        // world's.
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid.setSleepingThresholds(kRestingSpeed, kRestingSpeed);
    }
    ~Body() { Leave(); }

    void Leave() {
        if (rigid.isInWorld())
            world.removeRigidBody(&rigid);
    }

    RigidBody& owner;
    btDiscreteDynamicsWorld& world;
    // Owns the shapes that the compound merely points to.
    std::vector<PlacedShape> parts;
    std::unique_ptr<btCompoundShape> compound = std::make_unique<btCompoundShape>(false);
    btRigidBody rigid{1, nullptr, compound.get()};
    /// In the object's axes, unscaled.
    vec3 centerOfMass{0};
    float thickness = 1;
    /// The version of the object's transform that the solver has; any other means it was moved by hand.
    std::uint32_t transformVersion = 0;
    bool misshapen = true;
    bool justPlaced = false;
};

/// An immovable stand-in for a collider that is not simulated.
struct Simulation::Prop : Participant {
    Prop(const ColliderProxy& proxy, PlacedShape placedShape, btCollisionWorld& solverWorld)
        : world(solverWorld), placed(std::move(placedShape)), revision(proxy.revision) {
        colliders = {&proxy.collider};
        object.setUserPointer(static_cast<Participant*>(this));
        object.setCollisionShape(placed.shape.get());
        object.setWorldTransform(placed.place);
        // The solver multiplies the two sides' values, so these leave it to the body.
        object.setFriction(1);
        object.setRestitution(1);
        // Bullet skips pairs in which both sides are inactive, so a sleeping body on a Prop costs
        // no collision work.
        object.setActivationState(ISLAND_SLEEPING);
        // Props are left out of each other's mask: they cannot move, so contacts between them
        // would be wasted.
        world.addCollisionObject(&object, btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    }
    ~Prop() { world.removeCollisionObject(&object); }

    btCollisionWorld& world;
    PlacedShape placed;
    btCollisionObject object;
    std::uint32_t revision;
    bool needed = true;
};

Simulation::Simulation(PhysicsWorld& world) : m_world(world) {}

Simulation::~Simulation() = default;

void Simulation::Enlist(RigidBody& body) {
    // Listing a body twice would simulate it twice. This also takes out a body that has just
    // become kinematic, as it is not added again below.
    Dismiss(body);
    if (body.IsKinematic() || body.Object().Get<CharacterController>())
        return;
    if (!m_solver)
        m_solver = std::make_unique<Solver>(m_world);
    m_bodies.push_back(std::make_unique<Body>(body, m_solver->world));
}

void Simulation::Dismiss(const RigidBody& body) {
    std::erase_if(m_bodies, [&](const auto& entry) { return &entry->owner == &body; });
}

void Simulation::Reshape(const RigidBody& body) {
    if (Body* entry = Find(body))
        entry->misshapen = true;
}

Simulation::Body* Simulation::Find(const RigidBody& body) {
    const auto found = std::ranges::find(m_bodies, &body, [](const auto& entry) { return &entry->owner; });
    return found != m_bodies.end() ? found->get() : nullptr;
}

void Simulation::Step() {
    // Holds for an empty list too, so nothing below meets a solver that no Enlist has made yet.
    if (std::ranges::all_of(m_bodies, [](const auto& body) { return body->owner.IsSleeping(); }))
        return;

    // A body that moves farther in one go than it is thick could skip through a wall.
    float haste = 0;
    bool anyAwake = false;
    for (const auto& body : m_bodies) {
        if (!Prepare(*body) || body->owner.IsSleeping())
            continue;
        anyAwake = true;
        LendSurroundings(*body);
        haste = std::max(haste, body->rigid.getLinearVelocity().length() * Time::kFixedStep / body->thickness);
    }
    // Lend has marked the Props that an awake body needs in this step. The others go, and the mark
    // is taken off the rest for the next step.
    std::erase_if(m_props, [](const auto& entry) { return !std::exchange(entry.second->needed, false); });
    if (!anyAwake)
        return;

    // A body that would move 0.25 in this step and is 0.1 thick gives a haste of 2.5 and so 3
    // substeps of about 0.083, less than its thickness. Beyond the maximum, cost wins over
    // precision.
    const int substeps = std::min(static_cast<int>(haste) + 1, kMaxSubsteps);
    Contacts contacts;
    for (int i = 0; i < substeps; ++i) {
        // With 0 as the maximum, Bullet advances by exactly the time given and keeps no remainder
        // for later.
        m_solver->world.stepSimulation(Time::kFixedStep / static_cast<float>(substeps), 0);
        // Gathered after each substep, so that a touch that begins and ends within one step still
        // counts.
        CollectContacts(contacts);
    }
    for (const auto& body : m_bodies)
        StoreMotion(*body);
    // Callbacks may enlist or dismiss bodies, so they have to wait until the loops over m_bodies
    // are done.
    Report(std::move(contacts));
}

/// Hands the solver whatever was changed by hand since the last step. False for a body that takes no part.
bool Simulation::Prepare(Body& body) {
    const SceneObject& object = body.owner.Object();
    const bool moved = std::exchange(body.transformVersion, object.TransformVersion()) != object.TransformVersion();
    // The shape's flag comes first so that it is cleared even if the object has moved as well; the
    // other way round, the body would be built again in the next step.
    if (std::exchange(body.misshapen, false) || moved) {
        // The body has to be out of the world while its shape is replaced, so that the solver
        // keeps no pairs or contacts of the old one.
        body.Leave();
        if (IsFinite(object.WorldMatrix()) && !object.Get<CharacterController>()) {
            BuildShape(body);
            m_solver->world.addRigidBody(&body.rigid);
        }
        body.justPlaced = true;
    }
    if (!body.rigid.isInWorld()) {
        body.owner.Sleep();
        return false;
    }
    LoadMotion(body);
    return true;
}

void Simulation::BuildShape(Body& body) {
    const SceneObject& object = body.owner.Object();
    body.parts.clear();
    body.colliders.clear();
    Bounds extent{object.Position(), object.Position()};
    for (Collider* collider : object.GetAllInChildren<Collider>()) {
        const ColliderProxy& proxy = PhysicsWorld::ProxyOf(*collider);
        if (!proxy.leaf || !proxy.Blocks() || proxy.body != &body.owner)
            continue;
        // The first part replaces the initial extent, so the object's position counts only for a
        // body without parts.
        extent = body.parts.empty() ? proxy.bounds : extent.Joined(proxy.bounds);
        body.parts.push_back(MakeShape(proxy.shape));
        body.colliders.emplace_back(collider);
    }

    const btTransform frame = ToBullet(extent.Center(), object.Rotation());
    // The center of the joined bounds serves as center of mass, whatever the parts' volumes. For
    // an unturned object at the origin with bounds from (-1, 0, -1) to (1, 2, 1) this is (0, 1,
    // 0); when the solver has moved the center to (0, 5, 0), StoreMotion places the object at (0,
    // 4, 0).
    body.centerOfMass = glm::inverse(object.Rotation()) * (extent.Center() - object.Position());
    body.compound = std::make_unique<btCompoundShape>(false);
    body.thickness = 1;
    for (const PlacedShape& part : body.parts) {
        body.compound->addChildShape(frame.inverseTimes(part.place), part.shape.get());
        body.thickness = std::min(body.thickness, part.thickness);
    }
    body.rigid.setCollisionShape(body.compound.get());
    body.rigid.setCenterOfMassTransform(frame);
}

// Properties are public and can change at any time, so they are copied in every step. The order
// matters: Bullet turns gravity into a force by the mass, and the bump at the end needs the mass,
// the inertia and the velocity already loaded.
void Simulation::LoadMotion(Body& body) const {
    RigidBody& owner = body.owner;
    btRigidBody& rigid = body.rigid;
    const RigidBody::Properties& properties = owner.properties;
    // Bullet takes a mass of zero for an immovable object.
    const float mass = std::max(properties.mass, 0.001f);
    btVector3 inertia(0, 0, 0);
    // An empty compound has no extent to derive inertia from. Zero makes Bullet treat the body as
    // one that no impulse can turn.
    if (!body.parts.empty())
        body.compound->calculateLocalInertia(mass, inertia);
    rigid.setMassProps(mass, inertia);
    rigid.updateInertiaTensor();
    rigid.setGravity(ToBullet(properties.useGravity ? m_world.gravity : vec3(0)));
    rigid.setDamping(properties.drag, properties.spinDrag);
    rigid.setFriction(properties.friction);
    rigid.setRestitution(properties.bounciness);
    rigid.setLinearVelocity(Limited(owner.m_velocity));
    rigid.setAngularVelocity(Limited(owner.m_spin));
    body.layer = owner.Object().Layer();

    if (owner.m_sleeping)
        rigid.forceActivationState(ISLAND_SLEEPING);
    else if (!rigid.isActive() || owner.m_bump)
        rigid.activate(true);

    // Taken out, so it acts once. The impulse brings both sides to one speed along the heading, as
    // in a collision without bounce: a mass of 2 at speed 3 hitting the center of a resting body
    // of mass 2 gives 3 / (1/2 + 1/2) = 3, and so a speed of 1.5. If the body already moves away
    // faster, closing is negative and it is not pulled back.
    if (const auto bump = std::exchange(owner.m_bump, std::nullopt)) {
        const btVector3 heading = ToBullet(Normalized(bump->velocity));
        const btVector3 lever = ToBullet(bump->point) - rigid.getCenterOfMassPosition();
        const float closing = (Limited(bump->velocity) - rigid.getVelocityInLocalPoint(lever)).dot(heading);
        const float yielding = rigid.computeImpulseDenominator(ToBullet(bump->point), heading) + 1 / bump->mass;
        rigid.applyImpulse(heading * (std::max(closing, 0.0f) / yielding), lever);
    }
}

void Simulation::StoreMotion(Body& body) const {
    RigidBody& owner = body.owner;
    const btRigidBody& rigid = body.rigid;
    // A body that slept and still does is left alone, so its object is not placed again for
    // nothing.
    if (!rigid.isInWorld() || (owner.m_sleeping && !rigid.isActive()))
        return;
    owner.m_sleeping = !rigid.isActive();
    owner.m_velocity = FromBullet(rigid.getLinearVelocity());
    owner.m_spin = FromBullet(rigid.getAngularVelocity());
    const quat rotation = FromBullet(rigid.getOrientation());
    owner.Object().Place(FromBullet(rigid.getCenterOfMassPosition()) - rotation * body.centerOfMass, rotation);
    // Recorded after Place, or the next Prepare would take the solver's own movement for one by
    // hand and rebuild the body.
    body.transformVersion = owner.Object().TransformVersion();
}

void Simulation::LendSurroundings(Body& body) {
    constexpr float kMargin = 0.3f;
    btVector3 min, max;
    body.rigid.getAabb(min, max);
    const Bounds own{FromBullet(min), FromBullet(max)};
    std::vector<ColliderProxy*> nearby;
    // The reach covers the way the body can go in this step at its present speed, plus a margin.
    m_world.Solids().Collect(own.Grown(kMargin + body.rigid.getLinearVelocity().length() * Time::kFixedStep), nearby);

    const std::vector<Handle<Collider>> wasInside = std::exchange(body.placedInside, {});
    for (const ColliderProxy* proxy : nearby) {
        const bool isCharacter = dynamic_cast<const CharacterController*>(&proxy->collider) != nullptr;
        // Colliders of an enlisted body, this one included, are in the solver already. Those of a
        // kinematic body are not, so they are lent like scenery.
        if (!proxy->Blocks() || (!isCharacter && proxy->body && Find(*proxy->body)))
            continue;
        // A character gets on the list only in the step after the body was placed, and stays while
        // their bounds meet in every step. Once they have parted it is dropped, and blocks the
        // body when they meet again.
        if (isCharacter && proxy->bounds.Meets(own) &&
            (body.justPlaced || std::ranges::count(wasInside, &proxy->collider, &Handle<Collider>::Get) > 0))
            body.placedInside.emplace_back(proxy->collider);
        Lend(*proxy);
    }
    body.justPlaced = false;
}

void Simulation::Lend(const ColliderProxy& proxy) {
    std::unique_ptr<Prop>& prop = m_props[proxy.id];
    // The revision changes with each update of the collider, so an unmoved one keeps its Prop and
    // the solver its contacts.
    if (!prop || prop->revision != proxy.revision) {
        PlacedShape placed = proxy.Surface() ? PlacedShape{proxy.Surface()->Shape()} : MakeShape(proxy.shape);
        if (!placed.shape) {
            // The lookup above has made an empty entry, which Step would dereference if it stayed.
            m_props.erase(proxy.id);
            return;
        }
        prop = std::make_unique<Prop>(proxy, std::move(placed), m_solver->world);
    }
    prop->layer = proxy.Layer();
    prop->needed = true;
}

void Simulation::CollectContacts(Contacts& contacts) const {
    for (int i = 0; i < m_solver->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *m_solver->dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            Collider* first = Participant::Of(manifold.getBody0()).ColliderAt(point.m_index0);
            Collider* second = Participant::Of(manifold.getBody1()).ColliderAt(point.m_index1);
            // Bullet also keeps points that are still apart. A gap of 0.02 counts only if the
            // solver has pushed there; one of 0.005 counts anyway.
            if (!first || !second || (point.getDistance() > kTouchingGap && point.getAppliedImpulse() <= 0))
                continue;
            // Keeps the first point found for a pair, over all points and substeps. The key is
            // ordered by id, while first and second stay as the solver had them, because the
            // normal points from the second to the first.
            contacts.try_emplace(
                std::minmax(PhysicsWorld::ProxyOf(*first).id, PhysicsWorld::ProxyOf(*second).id),
                Contact{first, second, FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB)});
        }
    }
}

void Simulation::Report(Contacts contacts) {
    const Contacts before = std::exchange(m_contacts, std::move(contacts));
    for (const auto& [key, contact] : m_contacts) {
        // A lasting contact is told once; after a simulated step without it, the pair counts as
        // new again.
        if (before.contains(key))
            continue;
        const Collision forFirst{contact.second.Get(), contact.point, contact.normal};
        const Collision forSecond{contact.first.Get(), contact.point, -contact.normal};
        PhysicsWorld::Tell(*contact.first, [&](Component& component) { component.WhenCollided(forFirst); });
        PhysicsWorld::Tell(*contact.second, [&](Component& component) { component.WhenCollided(forSecond); });
    }
}

} // namespace platform
