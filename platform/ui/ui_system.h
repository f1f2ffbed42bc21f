#pragma once
#include <vector>

#include "platform/core/math.h"
#include "platform/render/draw_list.h"

namespace engine {

class Canvas;
class Graphic;
class Input;
class UIButton;
class GameObject;

/// Lays out the canvases, collects their graphics in drawing order, answers whether a point is
/// over the interface and turns finished taps on buttons into clicks.
class UISystem {
public:
    UISystem();

    /// Lays out one canvas covering width × height and, with a list, draws it. With collectTouchTargets
    /// its graphics join the frame's collection for hit tests.
    void BuildCanvas(Canvas& canvas, float width, float height, DrawList* list, bool collectTouchTargets);
    /// Starts a new frame's collection of graphics; last frame's answers hit tests until EndFrame.
    void BeginFrame();
    void EndFrame() { m_hitOrder.swap(m_building); }
    /// Drops every reference to a component that is being destroyed.
    void Forget(const class Component* component);

    /// True when the point (rendering pixels, origin bottom left) is over a graphic that catches touches.
    bool IsPointerOverUI(Vector2 point) const;
    /// Presses and clicks buttons from the frame's touches, and the default button from a confirm key
    /// (which it then takes, so that nothing else sees that key this frame).
    void ProcessInput(Input& input);
    /// The topmost shown default (or back) button that nothing covers, if any.
    UIButton* DefaultButton() const;
    UIButton* BackButton() const;
    /// Lets go of the pressed button without a click: the finger turned out to be dragging a list.
    void CancelPress();
    /// The topmost button under the point, if any.
    UIButton* ButtonAt(Vector2 point) const;
    /// While blocked (an overlay covers the screen, such as a scene change's fade) every touch lands
    /// on the overlay: no button presses, and every point counts as over the interface.
    void SetBlocked(bool blocked);
    bool blocked() const { return m_blocked; }

    /// Rendering a label's text is slow, and a scene's first frame would render all of them at once: a
    /// frame renders text for about kTextBudgetMs and leaves the other labels to the next frames. A frame
    /// that must show everything (one read back) turns the budget off.
    static constexpr double kTextBudgetMs = 4;
    bool MayRenderText() const { return !m_textBudget || m_textMs < kTextBudgetMs; }
    void SpentOnText(double ms) { m_textMs += ms; }
    void SetTextBudget(bool on) { m_textBudget = on; }

private:
    void Visit(GameObject& object, const struct Affine& parentToCanvas, const Rect& parentRect,
               DrawList* list, bool collectTouchTargets, float screenHeight);
    Graphic* TopGraphicAt(Vector2 point) const;
    static Rect DeviceBounds(const class RectTransform& rt, float screenHeight);
    static Rect Intersect(const Rect& a, const Rect& b, bool withB);
    /// The point lies outside a mask above the graphic: it is scrolled out of its list's view.
    static bool MaskedOut(const Graphic& graphic, Vector2 point);
    template <class Pred>
    UIButton* TopUncoveredButton(Pred pred) const;

    std::vector<Graphic*> m_hitOrder;  // last built frame's graphics, in drawing order
    std::vector<Graphic*> m_building;
    UIButton* m_pressed = nullptr;
    int m_pressedFinger = -1;
    bool m_blocked = false;
    bool m_textBudget = true;
    double m_textMs = 0;  // spent rendering text since BeginFrame
};

}  // namespace engine
