#pragma once
#include <optional>

#include "platform/core/math.h"
#include "platform/physics/body_pose.h"
#include "platform/scene/component.h"

class b2Body;

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

/// Axes a body may not move along or turn about; combine with |.
enum class RigidbodyConstraints2D : unsigned {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezeRotation = 4,
    FreezePosition = FreezePositionX | FreezePositionY,
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return RigidbodyConstraints2D(unsigned(a) | unsigned(b));
}
/// True when `set` holds every flag of `flags`.
constexpr bool Freezes(RigidbodyConstraints2D set, RigidbodyConstraints2D flags) {
    return (unsigned(set) & unsigned(flags)) == unsigned(flags);
}

/// A 2D physics body. The colliders on its object and on descendants without a body of their own make its
/// shape. After each physics step a body that moved writes its pose back to its transform; a transform moved
/// by game code or by its parent (riding a moving object) carries the body along before the next step.
/// Settings made before the object comes to life apply when the body is made.
class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType() const { return m_bodyType; }
    void SetBodyType(RigidbodyType2D type);
    /// Set outright, whatever the colliders' sizes.
    float mass() const { return m_mass; }
    void SetMass(float mass);
    float gravityScale() const { return m_gravityScale; }
    void SetGravityScale(float scale);
    /// Loss of linear velocity per second.
    float linearDrag() const { return m_linearDrag; }
    void SetLinearDrag(float drag);

    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    /// An instant push: the velocity changes by impulse / mass.
    void AddImpulse(Vector2 impulse);

    /// In the body's own frame (metres, turning with the body). Until set, the centroid of its colliders.
    Vector2 centerOfMass() const;
    void SetCenterOfMass(Vector2 local);

    RigidbodyConstraints2D constraints() const { return m_constraints; }
    void SetConstraints(RigidbodyConstraints2D constraints);

    /// A body that is not simulated neither moves nor touches anything; it keeps its velocity for later.
    bool simulated() const { return m_simulated; }
    void SetSimulated(bool on);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Collider2D;
    friend class PhysicsWorld;

    /// Box2D recomputes mass from the fixtures on many changes; this puts ours back.
    void ApplyMassData();
    void BeforeStep();
    void AfterStep();

    RigidbodyType2D m_bodyType = RigidbodyType2D::Dynamic;
    float m_mass = 1;
    float m_gravityScale = 1;
    float m_linearDrag = 0;
    Vector2 m_velocity;  // only until the body exists
    std::optional<Vector2> m_centerOfMass;
    RigidbodyConstraints2D m_constraints = RigidbodyConstraints2D::None;
    bool m_simulated = true;

    b2Body* m_body = nullptr;
    BodyPose m_pose;      // agreed with the transform
    Vector2 m_stepStart;  // body origin when the step began
    float m_stepStartAngle = 0;
};

}  // namespace engine
