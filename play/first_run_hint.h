#pragma once
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace engine {
class GameObject;
class Graphic;
}  // namespace engine
class PlayScene;

/// The first run's hint, in the open sky over the first carpet to land on: tap to jump, land on the
/// middle, a full potion gauge arms a double jump. It shows through the runs of a player who has not
/// got past the first landings yet, fades out once a run has, and is never shown again (saved). It only
/// looks at the run: what it draws takes no touch, so a tap on it jumps as a tap anywhere does.
class FirstRunHint : public engine::Component {
public:
    /// Landings of one run after which the hint has done its work.
    static constexpr int LANDINGS = 3;
    static constexpr float FADE_SECONDS = 0.5f;

    // Set in the scene.
    PlayScene* m_playScene = nullptr;
    engine::GameObject* m_panel = nullptr;
    /// The hint's backdrop and lines, with the colours they are drawn in when fully shown.
    std::vector<std::pair<engine::Graphic*, engine::Color>> m_parts;

    bool isShown() const { return m_shown; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Show(float alpha);

    bool m_due = false;
    bool m_shown = false;
    float m_fade = -1;  // seconds into the fade; negative until the landings are done
};
