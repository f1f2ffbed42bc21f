#pragma once
#include <functional>
#include <string>

namespace engine {

class GameObject;
class Input;
class World;

/// A canvas that a service draws above the game (an advertisement, a leaderboard). It lives in the
/// persistent scene so scene changes leave it alone; removing the view, or destroying the holder,
/// takes the canvas away. Survives the engine tearing the canvas down first.
class ServiceView {
public:
    ServiceView() = default;
    ~ServiceView();
    ServiceView(const ServiceView&) = delete;
    ServiceView& operator=(const ServiceView&) = delete;

    /// An empty canvas at `sortingOrder` (replacing whatever this holder showed); returns its root.
    GameObject& Open(World& world, const std::string& name, int sortingOrder);
    /// A full-screen view: an opaque backdrop that takes every touch, and a "CLOSE" button (an X) at
    /// the top right. `onClose` runs when the player closes it, by the button or the back key.
    /// Returns the panel to fill with content, which draws under the button.
    GameObject& OpenFullScreen(World& world, const std::string& name, int sortingOrder,
                               std::function<void()> onClose);
    bool isOpen() const { return m_root != nullptr; }
    GameObject* root() const { return m_root; }

    /// Takes the canvas away without running onClose.
    void Remove();
    /// Closes as the player would: removes the canvas, then runs onClose (which may destroy the holder).
    void Close();
    /// Once a frame from the owner: the back key (Escape) closes a full-screen view, and so does Return,
    /// as it presses the only button of a notice: a player with one key gets past an advertisement too.
    void PollKeys(const Input& input);

private:
    class Link;
    GameObject* m_root = nullptr;
    Link* m_link = nullptr;
    std::function<void()> m_onClose;
};

}  // namespace engine
