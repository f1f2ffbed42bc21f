/*
 * Scrolls a column of items by moving their content node, whose anchored y is the scroll offset.
 * Each Update takes the wheel first, advances the glide, then lets touches act, so a drag under
 * way overrides a glide through SetOffset. LateUpdate then places the items by their index in
 * m_itemList.
 */
#include "widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

void ScrollView::AddItem(engine::GameObject& item) {
    item.transform().SetParent(&m_contentTr->transform(), false);
    item.transform().SetLocalScale({1, 1, 1});
    m_itemList.push_back(&item);
}

// The index must lie between 0 and GetChildCount() - 1.
engine::GameObject* ScrollView::GetItem(int index) const {
    return m_itemList[size_t(index)];
}

void ScrollView::RemoveItem(int index) {
    if (m_itemList.empty()) return;
    world().Destroy(*m_itemList[size_t(index)]);
    m_itemList.erase(m_itemList.begin() + index);
}

void ScrollView::RemoveAllItem() {
    // Done ahead of the empty check, so that an already empty list also returns to its top and
    // drops its glide.
    SetOffset(0);
    if (m_itemList.empty()) return;
    for (engine::GameObject* item : m_itemList) world().Destroy(*item);
    m_itemList.clear();
}

void ScrollView::ScrollMove(int level) {
    m_glideTime = -1;
    // Not clamped, unlike SetOffset: level 2 gives 0, level 3 gives 207 and level 1 gives -207.
    m_contentTr->anchoredPosition = {m_contentTr->anchoredPosition.x, float(level * ITEM_HEIGHT - 414)};
}

float ScrollView::scrollOffset() const {
    return m_contentTr->anchoredPosition.y;
}

float ScrollView::ViewportHeight() const {
    auto* viewport = gameObject().GetComponent<engine::RectTransform>();
    return viewport ? viewport->sizeDelta.y : 0;
}

float ScrollView::maxScrollOffset() const {
    // Ten items in a viewport 800 high can scroll 2070 - 800 = 1270; three items fit, and the
    // offset stays 0.
    return std::max(0.0f, float(GetChildCount() * ITEM_HEIGHT) - ViewportHeight());
}

void ScrollView::SetOffset(float offset) {
    m_glideTime = -1;
    m_contentTr->anchoredPosition.y = std::clamp(offset, 0.0f, maxScrollOffset());
}

void ScrollView::ScrollBy(float items) {
    // A second notch with the content at 100 on its way to 207 aims for 414, while the movement
    // itself restarts from 100.
    const float from = m_glideTime >= 0 ? m_glideTo : scrollOffset();
    m_glideFrom = scrollOffset();
    m_glideTo = std::clamp(from + items * ITEM_HEIGHT, 0.0f, maxScrollOffset());
    m_glideTime = 0;
}

void ScrollView::Glide(float dt) {
    if (m_glideTime < 0) return;
    m_glideTime += dt;
    const float t = std::min(1.0f, m_glideTime / GLIDE_SECONDS);
    // Halfway through the time, 1 - 0.25 = 0.75 of the distance is covered.
    const float eased = 1 - (1 - t) * (1 - t);  // quick off the mark, settling softly
    m_contentTr->anchoredPosition.y = m_glideFrom + (m_glideTo - m_glideFrom) * eased;
    if (t >= 1) m_glideTime = -1;
}

void ScrollView::Update() {
    engine::Input& input = engine().input();
    if (input.scrollDelta() != 0) ScrollBy(-input.scrollDelta());  // the wheel turned away goes up the list
    // Unscaled time keeps the glide running when game time is slowed or stopped.
    Glide(engine().time().unscaledDeltaTime());

    auto* viewport = gameObject().GetComponent<engine::RectTransform>();
    for (int i = 0; i < input.touchCount(); ++i) {
        const engine::Touch& touch = input.GetTouch(i);
        if (touch.phase == engine::TouchPhase::Began && m_dragFinger < 0 && viewport &&
            viewport->ContainsCanvasPoint(touch.position)) {
            m_dragFinger = touch.fingerId;
            m_dragging = false;
            m_dragStart = touch.position;
            m_dragStartOffset = scrollOffset();
            m_glideTime = -1;  // the finger holds the list where it is
        }
        // One finger owns the list until it lifts; others are ignored.
        if (touch.fingerId != m_dragFinger) continue;
        const float moved = touch.position.y - m_dragStart.y;  // up the screen pulls the list up
        if (!m_dragging && std::abs(moved) > DRAG_THRESHOLD) {
            m_dragging = true;
            engine().ui().CancelPress();  // a drag is no tap on the item it began on
        }
        // Measured from where the drag began, not added up frame by frame: pulled past an end, the
        // list stays there until the finger has come back as far.
        if (m_dragging) SetOffset(m_dragStartOffset + moved);
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled)
            m_dragFinger = -1;
    }
}

void ScrollView::OnDisable() {
    // Update may not see the finger lift while disabled, and a finger still held here would block
    // later drags.
    m_dragFinger = -1;
    m_dragging = false;
}

void ScrollView::LateUpdate() {
    // The list lays its items out one under the other, whatever positions they were given.
    for (size_t i = 0; i < m_itemList.size(); ++i)
        if (auto* rt = m_itemList[i]->GetComponent<engine::RectTransform>())
            rt->anchoredPosition = {0, -float(i) * ITEM_HEIGHT};
}
