#pragma once

namespace engine {
class GameObject;
}
class CreditsUI;

/// The credits screen, over whatever opened it.
CreditsUI& BuildCreditsScreen(engine::GameObject& canvas);
