#pragma once
#include "platform/scene/component.h"

/// Sets off fireworks in the sky.
class FireMaker : public engine::Component {
public:
    void StartFireCracker() {}
};
