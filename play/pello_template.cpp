// The tree BuildPello builds, each object with its components:
//
// Pello                   Rigidbody2D, BoxCollider2D, Player
// ├── DoubleJumpReady     SkeletonAnimation (the marker over his head)
// ├── Spine               SkeletonAnimation (Pello)
// ├── DoubleJumpParticle  ParticleSystem
// ├── WindParticle        ParticleSystem
// ├── JumpWindParticle    ParticleSystem
// │   └── Sparks          ParticleSystem
// ├── DieParticle         ParticleSystem, ParticlePlayInParent
// │   └── Sparks          ParticleSystem
// └── DieSideParticle     ParticleSystem, ParticlePlayInParent
//     └── Sparks          ParticleSystem
#include "play/pello_template.h"

#include "base/sorting_order.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "play/hidden_when_calm.h"
#include "play/particle_play_in_parent.h"
#include "play/play_camera.h"
#include "play/play_effects.h"
#include "play/play_rigs.h"
#include "play/player.h"

namespace fx = play_effects;

namespace {
// A body of mass 1, so an impulse of 16 leaves the carpet at 16 units a second. The gravity scale puts
// the top of that jump 2.3 above the take-off at 60 steps a second: a carpet step of 2 and a little to
// spare for coming down onto the top; the double jump's 22.4 then tops out near 4.5, past the next
// carpet and onto the one 4 above. No drag, so the flight is the same at every height.
constexpr float kMass = 1;
constexpr float kGravityScale = 5.365f;
constexpr float kDrag = 0;
// Narrower than his arms' reach (0.8) so a slightly off-centre landing still counts; up to the turban's
// brim, short enough that the top of a double jump (4.5) keeps his head 0.2 under the side boxes of the
// carpet above the one he lands on. Its bottom is his soles, the object's origin.
constexpr engine::Vector2 kBoxSize{0.44f, 1.0f};
}  // namespace

Player& BuildPello(engine::Scene& scene, CarpetRoot& carpetRoot, PlayCamera& playCamera) {
    engine::GameObject& pello = scene.CreateObject("Pello");
    auto& body = pello.AddComponent<engine::Rigidbody2D>();
    body.SetMass(kMass);
    body.SetGravityScale(kGravityScale);
    body.SetLinearDrag(kDrag);
    // He rides his carpet and jumps straight up; only being thrown off the screen lets him tumble.
    body.SetConstraints(engine::RigidbodyConstraints2D::FreezePositionX |
                        engine::RigidbodyConstraints2D::FreezeRotation);
    auto& box = pello.AddComponent<engine::BoxCollider2D>(
        engine::BoxDef{.size = kBoxSize, .offset = {0, kBoxSize.y * 0.5f}});
    auto& player = pello.AddComponent<Player>();
    player.m_rb = &body;
    player.m_boxCollider = &box;
    player.m_carpetRoot = &carpetRoot;
    player.m_playCamera = &playCamera;
    player.m_playCameraTr = &playCamera.transform();

    engine::GameObject& marker = pello.CreateChild("DoubleJumpReady");
    marker.transform().SetLocalPosition({0, 0.62f, 0});
    auto& halo = marker.AddComponent<engine::SkeletonAnimation>(MakeDoubleJumpMarkerRig());
    halo.sortingOrder = SortingOrder::PELLO - 1;
    halo.state().SetAnimation(0, "pulse", true);
    player.m_doubleJumpReadyObj = &marker;

    engine::GameObject& spineObject = pello.CreateChild("Spine");
    auto& spine = spineObject.AddComponent<engine::SkeletonAnimation>(MakePelloRig());
    spine.sortingOrder = SortingOrder::PELLO;
    player.m_pelloSpine = &spine;

    player.m_doubleJumpParticle =
        &fx::AddEffect(pello, "DoubleJumpParticle", fx::DoubleJumpAura(), {0, 0.6f}, SortingOrder::PELLO + 1);
    player.m_windParticle =
        &fx::AddEffect(pello, "WindParticle", fx::GaugeWind(), {0, 0.05f}, SortingOrder::PELLO + 1);
    engine::ParticleSystem& trail =
        fx::AddEffect(pello, "JumpWindParticle", fx::DoubleJumpTrail(), {0, 0.5f}, SortingOrder::PELLO - 2);
    fx::AddEffect(trail.gameObject(), "Sparks", fx::DoubleJumpTrailSparks(), {}, SortingOrder::PELLO - 1);
    player.m_jumpWindParticle = &trail;

    engine::ParticleSystem& hit =
        fx::AddEffect(pello, "DieParticle", fx::HitStar(), {0, 0.95f}, SortingOrder::PELLO + 2);
    fx::AddEffect(hit.gameObject(), "Sparks", fx::HitSparks(), {}, SortingOrder::PELLO + 3);
    hit.gameObject().AddComponent<HiddenWhenCalm>().m_renderer = &hit;
    player.m_dieParticle = &hit.gameObject().AddComponent<ParticlePlayInParent>();

    engine::ParticleSystem& side =
        fx::AddEffect(pello, "DieSideParticle", fx::SideOutRing(), {0, 0.6f}, SortingOrder::PELLO + 2);
    fx::AddEffect(side.gameObject(), "Sparks", fx::SideOutSparks(), {}, SortingOrder::PELLO + 3);
    side.gameObject().AddComponent<HiddenWhenCalm>().m_renderer = &side;
    player.m_dieSideParticle = &side.gameObject().AddComponent<ParticlePlayInParent>();
    return player;
}
