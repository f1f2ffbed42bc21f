#pragma once
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

/// The more-games list: items stacked top down in one content node that scrolls inside the list's
/// own rectangle, by whole items of ITEM_HEIGHT with the mouse wheel, or freely by dragging.
class ScrollView : public engine::Component {
public:
    static constexpr int ITEM_HEIGHT = 207;
    /// How far a finger moves before a press on an item becomes a drag of the list.
    static constexpr float DRAG_THRESHOLD = 12;

    // Set in the scene.
    engine::RectTransform* m_contentTr = nullptr;
    std::vector<engine::GameObject*> m_itemList;

    void AddItem(engine::GameObject& item);
    engine::GameObject* GetItem(int index) const;
    void RemoveItem(int index);
    void RemoveAllItem();
    int GetChildCount() const { return int(m_itemList.size()); }
    /// Puts the content at level × ITEM_HEIGHT − 2 × ITEM_HEIGHT, in whole units.
    void ScrollMove(int level);
    /// Scrolls by whole items (positive: further down the list), within the list's ends.
    void ScrollBy(float items);
    /// How far the content is scrolled down, 0 at the top.
    float scrollOffset() const;
    float maxScrollOffset() const;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void SetOffset(float offset);
    float ViewportHeight() const;

    int m_dragFinger = -1;
    bool m_dragging = false;
    engine::Vector2 m_dragStart;
    float m_dragStartOffset = 0;
};
