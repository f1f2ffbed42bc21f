/*
 * Lays out, draws and records touchable graphics in one walk down each canvas's object tree, then
 * answers hit tests and input from that record. A frame runs BeginFrame, BuildCanvas for its
 * canvases, then EndFrame, which swaps the new list in; until then queries see the previous one.
 * Lists are searched from the end, so canvases built later count as on top. They hold plain
 * pointers, so Forget must be called for a component that is being destroyed.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/core/affine.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_button.h"

namespace engine {

UISystem::UISystem() {
    // The reserved capacity is also the limit on touch targets: Visit stops collecting when the
    // list is full, so neither list reallocates, and the swap in EndFrame exchanges the capacities
    // along with the contents.
    m_hitOrder.reserve(512);
    m_building.reserve(512);
}

void UISystem::BeginFrame() {
    m_building.clear();
    m_textMs = 0;
}

void UISystem::BuildCanvas(Canvas& canvas, float width, float height, DrawList* list,
                           bool collectTouchTargets) {
    Rect screen{0, 0, width, height};
    GameObject& root = canvas.gameObject();
    Affine identity;
    // With both anchors at 0 their span adds nothing to sizeDelta, so the root's size is exactly
    // width by height.
    if (auto* rt = root.GetComponent<RectTransform>()) {
        rt->anchorMin = {0, 0};
        rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->anchoredPosition = {0, 0};
        rt->sizeDelta = {width, height};
    }
    Visit(root, identity, screen, list, collectTouchTargets, height);
}

void UISystem::Forget(const Component* component) {
    std::erase(m_hitOrder, component);
    std::erase(m_building, component);
    if (m_pressed == component) {
        m_pressed = nullptr;
        m_pressedFinger = -1;
    }
}

void UISystem::Visit(GameObject& object, const Affine& parentToCanvas, const Rect& parentRect, DrawList* list,
                     bool collectTouchTargets, float screenHeight) {
    if (!object.activeSelf()) return;
    auto* rt = object.GetComponent<RectTransform>();
    if (!rt) return;  // only laid-out objects belong to the interface
    rt->Layout(parentToCanvas, parentRect);
    bool masks = false;
    for (auto& c : object.components()) {
        if (dynamic_cast<RectMask2D*>(c.get())) masks = true;
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->enabled()) continue;
        if (list) {
            UIDrawContext ctx(*list, screenHeight);
            g->DrawUI(ctx, *rt);
        }
        if (collectTouchTargets && g->raycastTarget && m_building.size() < m_building.capacity())
            m_building.push_back(g);
    }
    // The clip is set after the object's own graphics are drawn, so a mask cuts its descendants
    // but not itself; MaskedOut matches this by starting at the parent. Nested masks narrow the
    // outer clip, which is put back for the siblings that follow.
    const bool wasClipping = list && list->clipping();
    const Rect outerClip = list ? list->clip() : Rect{};
    if (masks && list) list->SetClip(Intersect(DeviceBounds(*rt, screenHeight), outerClip, wasClipping));
    const auto& children = object.transform().children();
    for (size_t i = 0; i < children.size(); ++i)
        Visit(children[i]->gameObject(), rt->localToCanvas(), rt->rect(), list, collectTouchTargets,
              screenHeight);
    if (masks && list) {
        if (wasClipping)
            list->SetClip(outerClip);
        else
            list->ClearClip();
    }
}

// Takes the smallest upright box around the four transformed corners, so a rotated mask clips to
// its bounding box. Canvas y grows upwards and device y downwards: at screen height 600, canvas y
// 100 to 200 becomes device y 400 to 500.
Rect UISystem::DeviceBounds(const RectTransform& rt, float screenHeight) {
    const Rect r = rt.rect();
    const Vector2 local[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
    for (const Vector2& p : local) {
        const Vector2 q = rt.localToCanvas().Apply(p);
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, screenHeight - q.y);
        maxY = std::max(maxY, screenHeight - q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Rectangles that don't meet give a size of 0, not a negative one: x spans 0 to 100 and 150 to 200
// give x0 150, x1 100 and width 0.
Rect UISystem::Intersect(const Rect& a, const Rect& b, bool withB) {
    if (!withB) return a;
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool UISystem::MaskedOut(const Graphic& graphic, Vector2 point) {
    for (Transform* t = graphic.transform().parent(); t; t = t->parent()) {
        GameObject& o = t->gameObject();
        if (!o.GetComponent<RectMask2D>()) continue;
        auto* rt = o.GetComponent<RectTransform>();
        if (rt && !rt->ContainsCanvasPoint(point)) return true;
    }
    return false;
}

Graphic* UISystem::TopGraphicAt(Vector2 point) const {
    for (auto it = m_hitOrder.rbegin(); it != m_hitOrder.rend(); ++it) {
        Graphic* g = *it;
        // The list dates from the last finished build, so a graphic hidden since then has to be
        // skipped here.
        if (!g->isActiveAndEnabled()) continue;
        auto* rt = g->gameObject().GetComponent<RectTransform>();
        if (rt && rt->ContainsCanvasPoint(point) && !MaskedOut(*g, point)) return g;
    }
    return nullptr;
}

bool UISystem::IsPointerOverUI(Vector2 point) const {
    return m_blocked || TopGraphicAt(point) != nullptr;
}

void UISystem::SetBlocked(bool blocked) {
    m_blocked = blocked;
    if (!blocked || !m_pressed) return;
    // A press that began before the overlay came never becomes a click.
    m_pressed->m_pressed = false;
    m_pressed = nullptr;
    m_pressedFinger = -1;
}

UIButton* UISystem::ButtonAt(Vector2 point) const {
    Graphic* g = TopGraphicAt(point);
    // The nearest button at or above the graphic decides: if it isn't interactable the touch finds
    // nothing, rather than a button further up or underneath.
    for (Transform* t = g ? &g->transform() : nullptr; t; t = t->parent())
        if (auto* b = t->gameObject().GetComponent<UIButton>()) return b->IsInteractable() ? b : nullptr;
    return nullptr;
}

void UISystem::CancelPress() {
    if (m_pressed) m_pressed->m_pressed = false;
    m_pressed = nullptr;
    // The finger stays taken until it lifts, so it presses nothing else on the way.
}

// Cover is tested at one point, the centre: the button's own graphic must be the topmost touch
// target there, so a label on it that catches touches counts as cover too.
template <class Pred>
UIButton* UISystem::TopUncoveredButton(Pred pred) const {
    for (auto it = m_hitOrder.rbegin(); it != m_hitOrder.rend(); ++it) {
        Graphic* g = *it;
        if (!g->isActiveAndEnabled()) continue;
        auto* button = g->gameObject().GetComponent<UIButton>();
        if (!button || !pred(*button) || !button->IsInteractable()) continue;
        auto* rt = g->gameObject().GetComponent<RectTransform>();
        const Rect r = rt->rect();
        const Vector2 centre = rt->localToCanvas().Apply({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
        if (TopGraphicAt(centre) == g) return button;
    }
    return nullptr;
}

UIButton* UISystem::DefaultButton() const {
    return TopUncoveredButton([](const UIButton& b) { return b.isDefault; });
}

UIButton* UISystem::BackButton() const {
    return TopUncoveredButton([](const UIButton& b) { return b.isBack; });
}

void UISystem::ProcessInput(Input& input) {
    if (m_blocked) return;
    constexpr Key kConfirmKeys[] = {Key::Space, Key::Return, Key::Up};
    // The confirm keys give at most one click, even if several go down together. Without a default
    // button they aren't consumed and stay available to other code.
    for (Key key : kConfirmKeys) {
        if (!input.GetKeyDown(key)) continue;
        if (UIButton* button = DefaultButton()) {
            for (Key k : kConfirmKeys) input.ConsumeKeyDown(k);
            button->Click();
        }
        break;
    }
    if (input.GetKeyDown(Key::Escape))
        if (UIButton* button = BackButton()) {
            input.ConsumeKeyDown(Key::Escape);
            button->Click();
        }
    for (int i = 0; i < input.touchCount(); ++i) {
        const Touch& t = input.GetTouch(i);
        if (t.phase == TouchPhase::Began && !m_pressed) {
            m_pressed = ButtonAt(t.position);
            m_pressedFinger = t.fingerId;
            if (m_pressed) m_pressed->m_pressed = true;
        } else if ((t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) &&
                   t.fingerId == m_pressedFinger) {
            // The press is cleared before the click, because the handler may destroy the button or
            // change this state. Only a finger lifted over the same button clicks; a canceled
            // touch just releases it.
            UIButton* pressed = m_pressed;
            m_pressed = nullptr;
            m_pressedFinger = -1;
            if (!pressed) continue;
            pressed->m_pressed = false;
            if (t.phase == TouchPhase::Ended && ButtonAt(t.position) == pressed) pressed->Click();
        }
    }
}

}  // namespace engine
