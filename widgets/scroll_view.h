#pragma once
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

/// The more-games list: items stacked top down in one content node that scrolls inside the list's
/// own rectangle, gliding by whole items of ITEM_HEIGHT with the mouse wheel, or freely by dragging.
class ScrollView : public engine::Component {
public:
    static constexpr int ITEM_HEIGHT = 207;
    /// How far a finger moves before a press on an item becomes a drag of the list.
    static constexpr float DRAG_THRESHOLD = 12;
    /// How long the content takes to glide to where a turn of the wheel sends it, in seconds.
    static constexpr float GLIDE_SECONDS = 0.15f;

    // Set in the scene.
    engine::RectTransform* m_contentTr = nullptr;
    std::vector<engine::GameObject*> m_itemList;

    void AddItem(engine::GameObject& item);
    engine::GameObject* GetItem(int index) const;
    void RemoveItem(int index);
    /// Empties the list, which then starts again at its top.
    void RemoveAllItem();
    int GetChildCount() const { return int(m_itemList.size()); }
    /// Puts the content at level × ITEM_HEIGHT − 2 × ITEM_HEIGHT, in whole units.
    void ScrollMove(int level);
    /// Glides by whole items (positive: further down the list), within the list's ends; from the end of
    /// a glide still under way, so that quick notches add up.
    void ScrollBy(float items);
    /// How far the content is scrolled down, 0 at the top.
    float scrollOffset() const;
    float maxScrollOffset() const;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    /// Puts the content at once at the offset, within the list's ends, ending any glide.
    void SetOffset(float offset);
    void Glide(float dt);
    float ViewportHeight() const;

    int m_dragFinger = -1;
    bool m_dragging = false;
    engine::Vector2 m_dragStart;
    float m_dragStartOffset = 0;
    float m_glideFrom = 0;
    float m_glideTo = 0;
    float m_glideTime = -1;  // seconds into the glide; negative while none is under way
};
