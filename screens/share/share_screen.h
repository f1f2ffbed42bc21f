#pragma once

namespace engine {
class GameObject;
}
class ShareUI;

/// The share screen.
ShareUI& BuildShareScreen(engine::GameObject& canvas);
