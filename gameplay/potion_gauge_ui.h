#pragma once
#include "common/config.h"
#include "platform/scene/component.h"

/// The potion gauge.
class PotionGaugeUI : public engine::Component {
public:
    void SetGauge(int count) {
        m_gauge += count;
        if (m_rate >= 1) return;
        m_rate = float(m_gauge) / Config::MAX_POTION;
    }
    /// Empties a full gauge; a gauge that is not full stays as it is.
    void SetUse() {
        if (m_rate < 1) return;
        m_rate = 0;
        m_gauge = 0;
    }
    bool IsMax() const { return m_rate >= 1; }
    int GetGaugeValue() const { return m_gauge; }

private:
    int m_gauge = 0;
    float m_rate = 0;
};
