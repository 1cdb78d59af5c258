#pragma once

#include "platform/physics/RigidBody.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace platform {

class PhysicsWorld;
struct ColliderProxy;

/// Moves the rigid bodies that are not kinematic. Other colliders are lent to the solver only while an awake body is
/// near them, so a step costs nothing while all bodies sleep, however large the level. Internal to the physics.
class Simulation {
public:
    explicit Simulation(PhysicsWorld& world);
    ~Simulation();

    /// Starts simulating the body afresh, unless it is kinematic.
    void Enlist(RigidBody& body);
    void Dismiss(const RigidBody& body);
    /// Has the body's shape rebuilt from its colliders before it next moves.
    void Reshape(const RigidBody& body);

    /// One fixed step, with its collision callbacks.
    void Step();

private:
    struct Solver;
    struct Participant;
    struct Body;
    struct Prop;

    struct Contact {
        Handle<Collider> first;
        Handle<Collider> second;
        vec3 point;
        /// Away from `second`.
        vec3 normal;
    };
    using Contacts = std::map<std::pair<std::uint64_t, std::uint64_t>, Contact>;

    Body* Find(const RigidBody& body);
    bool Prepare(Body& body);
    void BuildShape(Body& body);
    void LoadMotion(Body& body) const;
    void StoreMotion(Body& body) const;
    void LendSurroundings(Body& body);
    void Lend(const ColliderProxy& proxy);
    void CollectContacts(Contacts& contacts) const;
    void Report(Contacts contacts);

    PhysicsWorld& m_world;
    std::unique_ptr<Solver> m_solver;
    std::vector<std::unique_ptr<Body>> m_bodies;
    /// By the id of the collider each stands for.
    std::map<std::uint64_t, std::unique_ptr<Prop>> m_props;
    Contacts m_contacts;
};

} // namespace platform
