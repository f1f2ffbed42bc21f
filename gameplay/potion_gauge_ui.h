#pragma once
#include "platform/scene/component.h"

/// The potion gauge.
class PotionGaugeUI : public engine::Component {
public:
    void SetGauge(int count) { m_gauge += count; }

private:
    int m_gauge = 0;
};
