#pragma once

namespace engine {
class GameObject;
}
class GameBannerPopup;

/// The banner popup shown at the start of a run.
GameBannerPopup& BuildGameBannerPopup(engine::GameObject& canvas);
