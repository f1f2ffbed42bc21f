#pragma once
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace engine {
class GameObject;
}
class NetManager;

/// Shows the loading screen when a request whose caller asked for the indicator starts, and hides it
/// when one ends, as the request runner's count of them rises and falls. It sits on an object that
/// stays active, which the screen it shows and hides is not.
class LoadingCover : public engine::Component {
public:
    /// The loading screen; set in the scene.
    engine::GameObject* m_loadingObj = nullptr;

protected:
    void Awake() override;
    /// After the frame's routines, where requests end: the screen changes in the frame its request does.
    void LateUpdate() override;

private:
    engine::ComponentRef<NetManager> m_runner;
    /// The runner's count when last looked at. Counted from the scene's start, so a request left over
    /// from a scene gone by shows nothing here.
    int m_seenCount = 0;
};
