#pragma once
#include <cstdint>
#include <random>

namespace engine {

/// The shared uniform generator. Integer draws exclude their upper bound, float draws include both.
class Random {
public:
    explicit Random(uint64_t seed = std::random_device{}()) : m_engine(seed) {}
    void Seed(uint64_t seed) { m_engine.seed(seed); }

    /// An integer in [min, max); min when max <= min.
    int32_t Range(int32_t min, int32_t max) {
        if (max <= min) return min;
        std::uniform_int_distribution<int64_t> d(min, int64_t(max) - 1);
        return int32_t(d(m_engine));
    }
    /// A float in [min, max], both bounds reachable.
    float Range(float min, float max) {
        if (max <= min) return min;
        std::uniform_int_distribution<uint32_t> d(0, kSteps);
        return min + (max - min) * (float(d(m_engine)) / float(kSteps));
    }
    /// A float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    static constexpr uint32_t kSteps = 1u << 24;
    std::mt19937_64 m_engine;
};

}  // namespace engine
