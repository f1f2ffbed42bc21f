#pragma once
#include <string>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

/// The one fader: every scene change fades to opaque over half a second of real time, stops the
/// sound, loads the next scene in the background and fades it in.
class FadeInOut : public engine::Component {
public:
    static constexpr float FADE_TIME = 0.5f;

    engine::SpriteRenderer* m_fadeSr = nullptr;  // set in the scene

    /// False, doing nothing, while a fade or a change of scene is under way.
    bool StartFadeOut(const std::string& sceneName);
    void StartFadeIn();
    void SetPosition(engine::Vector3 pos);
    void ChangeScene(const std::string& sceneName);
    bool isFading() const { return m_isFadeInOut; }
    /// From the start of a fade-out until the next scene has faded in: further scene changes are
    /// ignored and the overlay swallows touches.
    bool isChangingScene() const { return m_isChangingScene; }

protected:
    void Start() override;

private:
    engine::Routine CPlayFadeOut(std::string sceneName);
    engine::Routine CPlayFadeIn();
    engine::Routine LoadSceneAsync(std::string name);
    void SetChangingScene(bool changing);

    float m_timer = 0;
    bool m_isFadeInOut = false;
    bool m_isChangingScene = false;
    engine::Transform* m_tr = nullptr;
};
