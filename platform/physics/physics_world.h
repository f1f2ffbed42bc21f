#pragma once
#include <memory>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/physics/body_pose.h"
#include "platform/physics/contact_recorder.h"

class b2Body;
class b2World;

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

/// The Box2D world of the running game, stepped on the engine's fixed steps. Before a step it rebuilds
/// changed colliders and carries bodies to transforms that game code moved; after it, moving bodies write
/// their pose back and the contacts and trigger overlaps that began are sent to the components of both
/// objects.
class PhysicsWorld : public EngineSystem {
public:
    static constexpr float kGravity = -9.81f;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    PhysicsWorld();
    ~PhysicsWorld() override;

    void FixedStep(float fixedDeltaTime) override;
    /// Bodies in the world, static collider bodies included.
    int bodyCount() const;

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    struct Listener;

    b2World& world() { return *m_world; }
    /// Moves the body to its transform if the transform no longer shows the pose they last agreed on.
    static void Follow(b2Body& body, const Transform& transform, BodyPose& agreed);
    void QueueRebuild(Collider2D& collider);
    /// Queues a rebuild of every collider in the tree: a body appeared that they may now belong to.
    void RebuildColliders(GameObject& root);
    void Forget(Collider2D& collider);
    void Dispatch();
    template <class Call>
    void Deliver(Collider2D& collider, Call call);
    template <class Call>
    void DeliverTo(GameObject& object, Call call);

    ContactRecorder m_recorder;
    std::unique_ptr<Listener> m_listener;
    std::unique_ptr<b2World> m_world;
    std::vector<Rigidbody2D*> m_rigidbodies;      // in creation order, so steps are reproducible
    std::vector<Collider2D*> m_staticColliders;   // colliders with a static body of their own
    std::vector<Collider2D*> m_changedColliders;  // to rebuild before the next step
    std::vector<Collider2D*> m_scratch;
};

}  // namespace engine
