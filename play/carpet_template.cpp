// The tree MakeCarpet builds, each object with its components:
//
// Carpet                CapsuleCollider2D (one-way landing, "CARPET"), Carpet
// ├── Image             SkeletonAnimation (the weave)
// │   └── Potion        SpriteRenderer, BoxCollider2D (trigger, "PELLO_POTION")
// │       └── Glow      ParticleSystem
// ├── GameOverBoxLeft   BoxCollider2D (trigger, "CARPET_GAMEOVER_BOX")
// ├── GameOverBoxRight  BoxCollider2D (trigger, "CARPET_GAMEOVER_BOX")
// ├── LandingParticle   ParticleSystem, ParticlePlayInParent
// ├── PotionParticle    ParticleSystem, ParticlePlayInParent
// │   └── Ring          ParticleSystem
// ├── CreateParticle    ParticleSystem
// │   └── Ring          ParticleSystem
// └── LeaveParticle     ParticleSystem
#include "play/carpet_template.h"

#include "assets/art/art.h"
#include "assets/art/carpet_art.h"
#include "base/sorting_order.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/capsule_collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "play/carpet.h"
#include "play/collision_tags.h"
#include "play/particle_play_in_parent.h"
#include "play/play_effects.h"

namespace fx = play_effects;

namespace {
constexpr float kPixel = 0.01f;  // world units per picture pixel
// The landing capsule spans the whole picture, its top on the carpet's origin.
constexpr engine::Vector2 kLandingSize{Carpet::CARPET_WIDTH, 0.24f};
// The side boxes are the burning ends as drawn: from the weave's edge out to the tips of the flames.
// Pello's box is 0.44 wide and the physics lets boxes touch 0.02 before they meet, so a jump lands when
// he is less than 0.36 from the carpet's middle; further out his head meets the fire on the way up, and
// beyond 1.22 he misses the carpet altogether.
constexpr float kSideBoxInner = art::kCarpetWeaveHalfWidth * kPixel;
constexpr engine::Vector2 kSideBoxSize{(art::kCarpetFireReach - art::kCarpetWeaveHalfWidth) * kPixel, 0.35f};
constexpr float kSideBoxCentreY = -0.125f;  // from 0.05 above the top down through the weave
// The potion stands on the middle of the weave; its trigger covers the flask.
constexpr engine::Vector2 kPotionPosition{0, 0.22f};
constexpr engine::Vector2 kPotionBoxSize{0.36f, 0.46f};
constexpr engine::Vector2 kPotionBoxOffset{0, 0.06f};

engine::BoxCollider2D& MakeSideBox(engine::GameObject& carpet, const char* name, float side) {
    engine::GameObject& object = carpet.CreateChild(name);
    object.SetTag(CollisionTag::CARPET_GAMEOVER_BOX);
    object.transform().SetLocalPosition({side * (kSideBoxInner + kSideBoxSize.x * 0.5f), kSideBoxCentreY, 0});
    return object.AddComponent<engine::BoxCollider2D>(
        engine::BoxDef{.size = kSideBoxSize, .isTrigger = true});
}

ParticlePlayInParent& MakeDetachable(engine::GameObject& carpet, const char* name,
                                     engine::ParticleSystemSettings main, engine::Vector2 position,
                                     int order) {
    engine::ParticleSystem& system = fx::AddEffect(carpet, name, std::move(main), position, order);
    return system.gameObject().AddComponent<ParticlePlayInParent>();
}
}  // namespace

engine::GameObject& MakeCarpet(engine::Scene& scene, const std::shared_ptr<const engine::SkeletonData>& rig) {
    engine::GameObject& object = scene.CreateObject("Carpet");
    object.SetTag(CollisionTag::CARPET);
    auto& carpet = object.AddComponent<Carpet>();

    // Pello rises through it from below and lands on it from above.
    carpet.m_carpetBox = &object.AddComponent<engine::CapsuleCollider2D>(
        engine::CapsuleDef{.size = kLandingSize,
                           .direction = engine::CapsuleDirection2D::Horizontal,
                           .offset = {0, -kLandingSize.y * 0.5f},
                           .oneWay = true});

    engine::GameObject& image = object.CreateChild("Image");
    auto& spine = image.AddComponent<engine::SkeletonAnimation>(rig);
    spine.sortingOrder = SortingOrder::CARPET;
    carpet.m_carpetImageObj = &image;
    carpet.m_carpetSpine = &spine;

    carpet.m_gameOverBox = {&MakeSideBox(object, "GameOverBoxLeft", -1),
                            &MakeSideBox(object, "GameOverBoxRight", 1)};

    // On the picture, so a carpet waiting to appear shows no potion either.
    engine::GameObject& potion = image.CreateChild("Potion");
    potion.SetTag(CollisionTag::PELLO_POTION);
    potion.transform().SetLocalPosition(kPotionPosition);
    auto& potionSprite = potion.AddComponent<engine::SpriteRenderer>();
    potionSprite.sprite = Art(ArtId::Potion);
    potionSprite.sortingOrder = SortingOrder::POTION;
    carpet.m_potionBox = &potion.AddComponent<engine::BoxCollider2D>(
        engine::BoxDef{.size = kPotionBoxSize, .offset = kPotionBoxOffset, .isTrigger = true});
    fx::AddEffect(potion, "Glow", fx::PotionGlow(), {}, SortingOrder::POTION + 1);
    carpet.m_potionObj = &potion;

    ParticlePlayInParent& landingEffect =
        MakeDetachable(object, "LandingParticle", fx::LandingDust(), {}, SortingOrder::LANDING_DUST);
    carpet.m_landingParticleTr = &landingEffect.transform();
    carpet.m_landingParticle = &landingEffect;

    ParticlePlayInParent& potionEffect = MakeDetachable(object, "PotionParticle", fx::PotionTaken(),
                                                        kPotionPosition, SortingOrder::CARPET_SPARKLE);
    fx::AddEffect(potionEffect.gameObject(), "Ring", fx::PotionRing(), {}, SortingOrder::CARPET_FLASH);
    carpet.m_potionParticle = &potionEffect;

    engine::ParticleSystem& create = fx::AddEffect(object, "CreateParticle", fx::AppearSparkle(), {0, -0.05f},
                                                   SortingOrder::CARPET_SPARKLE);
    fx::AddEffect(create.gameObject(), "Ring", fx::AppearRing(), {}, SortingOrder::CARPET_FLASH);
    carpet.m_createParticle = &create;

    carpet.m_leaveParticle =
        &fx::AddEffect(object, "LeaveParticle", fx::LeaveWind(), {0, -0.08f}, SortingOrder::CARPET - 1);
    return object;
}
