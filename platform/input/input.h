#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen. Positions are in rendering pixels, origin at the bottom left.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};

/// The keys the game reads. Escape is the phone's back key. A gamepad presses them too: its A button
/// is Return, B is Escape, Start is P and its direction pad the arrows.
enum class Key { Escape, Space, Return, Up, P, M, Down, Left, Right, Count };

/// Touches and keys of the current frame. The mouse is finger 0. Events from the window and
/// injected ones (tests, the bot) are queued and applied at the start of the next frame.
class Input {
public:
    Input();

    int touchCount() const { return int(m_touches.size()); }
    const Touch& GetTouch(int index) const { return m_touches[size_t(index)]; }
    /// The key went down during this frame.
    bool GetKeyDown(Key key) const { return m_keyDown[size_t(key)]; }
    bool GetKey(Key key) const { return m_keyHeld[size_t(key)]; }
    /// Mouse-wheel notches turned during this frame: positive away from the user (scroll up).
    float scrollDelta() const { return m_scrollDelta; }
    /// Takes this frame's key press for itself, so nobody after it sees the key go down.
    void ConsumeKeyDown(Key key) { m_keyDown[size_t(key)] = false; }

    void InjectTouchDown(int fingerId, Vector2 position);
    void InjectTouchMove(int fingerId, Vector2 position);
    void InjectTouchUp(int fingerId);
    /// Down this frame and up the next: one tap.
    void InjectTap(Vector2 position, int fingerId = 0);
    void InjectScroll(float notches);
    void InjectKeyDown(Key key);
    void InjectKeyUp(Key key);

    /// Engine: drops finished touches, ages the others and applies the queued events.
    void BeginFrame();

private:
    struct Event {
        enum class Kind { Down, Move, Up, KeyDown, KeyUp, Scroll } kind;
        int fingerId;
        Vector2 position;
        Key key;
    };
    Touch* Find(int fingerId);

    std::vector<Touch> m_touches;
    std::vector<Event> m_queue;
    std::vector<Event> m_applying;
    std::vector<int> m_releaseNextFrame;
    std::array<bool, size_t(Key::Count)> m_keyDown{};
    std::array<bool, size_t(Key::Count)> m_keyHeld{};
    float m_scrollDelta = 0;
};

}  // namespace engine
