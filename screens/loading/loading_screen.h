#pragma once

namespace engine {
class GameObject;
}

/// The loading indicator: a spinner over the dimmed screen, above every screen, shown while the
/// request runner waits on a request that asked for it.
engine::GameObject& BuildLoadingUI(engine::GameObject& canvas);
