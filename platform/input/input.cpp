/*
 * Turns queued touch, key and scroll events into a state that holds for a whole frame. The Inject
 * methods only append to a queue; BeginFrame ages the old state and then applies the queue in
 * order, so it must run once per frame before anything reads input.
 */
#include "platform/input/input.h"

#include <algorithm>

namespace engine {

Input::Input() {
    m_touches.reserve(10);
    m_queue.reserve(32);
    m_applying.reserve(32);
    m_releaseNextFrame.reserve(10);
}

Touch* Input::Find(int fingerId) {
    for (auto& t : m_touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void Input::InjectTouchDown(int fingerId, Vector2 position) {
    // The key is only a filler here; BeginFrame reads it for key events alone.
    m_queue.push_back({Event::Kind::Down, fingerId, position, Key::Escape});
}
void Input::InjectTouchMove(int fingerId, Vector2 position) {
    m_queue.push_back({Event::Kind::Move, fingerId, position, Key::Escape});
}
void Input::InjectTouchUp(int fingerId) {
    m_queue.push_back({Event::Kind::Up, fingerId, {}, Key::Escape});
}
void Input::InjectTap(Vector2 position, int fingerId) {
    InjectTouchDown(fingerId, position);
    InjectTouchUp(fingerId);
}
void Input::InjectScroll(float notches) {
    m_queue.push_back({Event::Kind::Scroll, 0, {notches, 0}, Key::Escape});
}
void Input::InjectKeyDown(Key key) {
    m_queue.push_back({Event::Kind::KeyDown, 0, {}, key});
}
void Input::InjectKeyUp(Key key) {
    m_queue.push_back({Event::Kind::KeyUp, 0, {}, key});
}

void Input::BeginFrame() {
    std::erase_if(m_touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : m_touches) t.phase = TouchPhase::Stationary;
    m_keyDown.fill(false);
    m_scrollDelta = 0;

    // A finger that went down and up within one frame is seen as began now and ended next frame.
    for (int id : m_releaseNextFrame)
        if (Touch* t = Find(id)) t->phase = TouchPhase::Ended;
    // Cleared before the queue is applied, because quick releases below fill it anew for the next
    // frame.
    m_releaseNextFrame.clear();

    m_applying.swap(m_queue);
    m_queue.clear();
    for (const Event& e : m_applying) {
        switch (e.kind) {
            case Event::Kind::Down:
                // A repeated down for a known finger only moves it; a new finger beyond the
                // reserved capacity is ignored, so the list never reallocates.
                if (Touch* t = Find(e.fingerId)) {
                    t->position = e.position;
                } else if (m_touches.size() < m_touches.capacity()) {
                    m_touches.push_back({e.fingerId, e.position, TouchPhase::Began});
                }
                break;
            case Event::Kind::Move:
                if (Touch* t = Find(e.fingerId)) {
                    t->position = e.position;
                    // Began wins over Moved, so a finger that lands and slides within one frame is
                    // still reported as new.
                    if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
                }
                break;
            case Event::Kind::Up:
                if (Touch* t = Find(e.fingerId)) {
                    if (t->phase == TouchPhase::Began)
                        m_releaseNextFrame.push_back(e.fingerId);
                    else
                        t->phase = TouchPhase::Ended;
                }
                break;
            case Event::Kind::KeyDown:
                // Repeats while the key is held do not count as a new press.
                if (!m_keyHeld[size_t(e.key)]) m_keyDown[size_t(e.key)] = true;
                m_keyHeld[size_t(e.key)] = true;
                break;
            case Event::Kind::KeyUp:
                // m_keyDown stays set, so a press and release within one frame is still seen.
                m_keyHeld[size_t(e.key)] = false;
                break;
            case Event::Kind::Scroll:
                m_scrollDelta += e.position.x;
                break;
        }
    }
    m_applying.clear();
}

}  // namespace engine
