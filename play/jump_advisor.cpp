#include "play/jump_advisor.h"

#include <cmath>

#include "platform/physics/box_collider_2d.h"
#include "platform/physics/capsule_collider_2d.h"
#include "platform/scene/game_object.h"
#include "play/carpet.h"
#include "play/carpet_root.h"
#include "play/player.h"

namespace {
// A tap is read on the frame after it is made, and Pello leaves from where his carpet has carried
// him by then: one frame at 60 a second.
constexpr float kTapLeadSeconds = 1.0f / 60.0f;
// Room kept from a side box: the physics counts boxes as touching 0.02 before they meet (each carries a
// thin skin), and a little more against rounding.
constexpr float kSideBoxClearance = 0.03f;

struct Span {
    float lo, hi;
    bool Overlaps(Span o) const { return lo < o.hi && o.lo < hi; }
    bool Contains(float x) const { return lo <= x && x <= hi; }
};

template <class Collider>
Span WorldSpan(const Collider& c) {
    float scale = std::abs(c.transform().lossyScale().x);
    float centre = c.transform().position().x + c.offset().x * scale;
    float half = c.size().x * scale * 0.5f;
    return {centre - half, centre + half};
}

bool IsOn(const engine::Collider2D& c) {
    return c.isActiveAndEnabled();
}

/// Pello's box, centred at world x `x`, rising from below: does it land on `target` without touching a
/// side box of it or of the carpets between (`passed`, when a double jump skips one)?
bool LandsFrom(float x, Span pello, const Carpet& target, const Carpet* passed) {
    if (!target.m_carpetBox || !IsOn(*target.m_carpetBox) || !WorldSpan(*target.m_carpetBox).Contains(x))
        return false;
    Span widened{pello.lo - kSideBoxClearance, pello.hi + kSideBoxClearance};
    for (const Carpet* c : {&target, passed}) {
        if (!c) continue;
        for (const engine::BoxCollider2D* box : c->m_gameOverBox)
            if (IsOn(*box) && widened.Overlaps(WorldSpan(*box))) return false;
    }
    return true;
}
}  // namespace

bool IsGoodMomentToJump(const Player& player, const CarpetRoot& carpetRoot) {
    CustomEnum::PlayerState state = player.GetPlayerState();
    if (state != CustomEnum::PlayerState::IDLE && state != CustomEnum::PlayerState::INCLINE) return false;
    if (player.isMadStop() || !player.m_boxCollider || !IsOn(*player.m_boxCollider)) return false;
    const Carpet* current = player.currentCarpet();
    if (!current) return false;
    const Carpet* target = carpetRoot.GetUpCarpet(current);
    const Carpet* passed = nullptr;
    if (player.IsDoubleJump() && target) {
        passed = target;
        target = carpetRoot.GetUpCarpet(target);
    }
    if (!target) return false;

    Span now = WorldSpan(*player.m_boxCollider);
    float drift = current->velocity().x * kTapLeadSeconds;
    Span then{now.lo + drift, now.hi + drift};
    float centre = (now.lo + now.hi) * 0.5f;
    return LandsFrom(centre, now, *target, passed) && LandsFrom(centre + drift, then, *target, passed);
}
