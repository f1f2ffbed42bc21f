#pragma once

namespace engine {
class GameObject;
}

/// The loading indicator: a spinner over the dimmed screen, above every screen.
engine::GameObject& BuildLoadingUI(engine::GameObject& canvas);
