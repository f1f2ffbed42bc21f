#pragma once
#include <array>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/physics/body_pose.h"
#include "platform/scene/component.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

/// Primitive pieces of a collider's outline, in its object's space after scaling: boxes and circles.
struct ColliderShapes {
    /// Pieces thinner than this are left out: the physics engine cannot give them area.
    static constexpr float kMinExtent = 0.005f;
    struct Part {
        Vector2 center;
        Vector2 halfSize;  // a box when radius is 0
        float radius = 0;
    };
    std::array<Part, 3> parts;
    int count = 0;

    void AddBox(Vector2 center, Vector2 halfSize);
    void AddCircle(Vector2 center, float radius);
};

/// A 2D collision shape on an object. It belongs to the nearest Rigidbody2D on its object or an ancestor;
/// with none it is a static shape that follows its transform. Its outline is set when it is made (a BoxDef
/// or a CapsuleDef) and read with the object's scale whenever the shape is (re)built: when the collider is
/// enabled or moves to another body. Enabling the component switches the shape on and off; a trigger
/// reports overlaps and never pushes; the tag is its object's tag.
class Collider2D : public Component {
public:
    /// A platform that bodies pass through from below and stand on from above (facing world up). Each contact
    /// is judged when it begins: a body rising, or with its bottom below the top, goes through for the whole
    /// of that contact.
    bool oneWay() const { return m_oneWay; }
    /// Centre of the shape in the object's local space (scaled with it).
    Vector2 offset() const { return m_offset; }

    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;
    /// The body this collider moves with, or none for a static collider.
    Rigidbody2D* attachedRigidbody() const;

protected:
    Collider2D(Vector2 offset, bool isTrigger, bool oneWay)
        : m_isTrigger(isTrigger), m_oneWay(oneWay), m_offset(offset) {}
    /// The outline of the shape for an object of the given lossy scale.
    virtual void BuildShapes(Vector2 scale, ColliderShapes& out) const = 0;
    static Vector2 Scaled(Vector2 v, Vector2 scale) { return {v.x * scale.x, v.y * scale.y}; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;

    /// Queues a rebuild before the next step, once the collider is in the world.
    void MarkChanged();
    /// Makes the shape's fixtures anew on the body the collider now belongs to, or none when it is off.
    void Rebuild();
    /// Destroys the fixtures; returns the body whose mass they counted in, if any.
    Rigidbody2D* DestroyFixtures();
    /// Drops the fixtures without destroying them: their body is going.
    void ForgetFixtures();
    void ReleaseOwnBody();

    const bool m_isTrigger;
    const bool m_oneWay;
    const Vector2 m_offset;

    bool m_awake = false;
    bool m_changed = false;       // queued for a rebuild before the next step
    b2Body* m_body = nullptr;     // the body holding the fixtures
    b2Body* m_ownBody = nullptr;  // the static body of a collider without a Rigidbody2D
    BodyPose m_ownPose;
    std::array<b2Fixture*, 3> m_fixtures{};
    int m_fixtureCount = 0;
};

}  // namespace engine
