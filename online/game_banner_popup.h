#pragma once
#include "platform/scene/component.h"

/// The start-of-run banner popup promoting the studio's other games.
class GameBannerPopup : public engine::Component {
public:
    void ShowGameBannerPopup();
};
