#pragma once
#include <string>

#include "platform/scene/component.h"

namespace engine {
class UIText;
}

/// The HUD's two score labels: the run's score and, above it, the best score stored before the run.
class ScoreUI : public engine::Component {
public:
    engine::UIText* m_bestText = nullptr;   // set in the scene
    engine::UIText* m_scoreText = nullptr;  // set in the scene

    void SetScore(const std::string& score);
    /// Written once a run: a best beaten during the run shows on the result screen, not here.
    void SetBestScore();

protected:
    void Start() override;
};
