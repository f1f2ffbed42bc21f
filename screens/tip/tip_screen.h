#pragma once

namespace engine {
class GameObject;
}
class TipPopup;

/// The how-to-play popup.
TipPopup& BuildTipPopup(engine::GameObject& canvas);
