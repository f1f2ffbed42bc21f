#pragma once
#include <array>
#include <cstdint>

namespace engine {

/// The work time of every frame so far, kept as a histogram so that recording a frame costs a few
/// adds and no allocation however long the session runs. Percentiles are read to the bucket width.
class FrameTimes {
public:
    static constexpr double kBucketMs = 0.01;
    static constexpr int kBuckets = 25000;  // 250 ms; slower frames land in the last bucket

    void Record(double ms);
    int64_t count() const { return m_count; }
    /// The smallest time that at least `fraction` (0..1] of the frames took no longer than, to the
    /// bucket width above; the exact maximum caps it. 0 before any frame.
    double Percentile(double fraction) const;
    double max() const { return m_max; }

private:
    std::array<uint32_t, kBuckets> m_buckets{};
    int64_t m_count = 0;
    double m_max = 0;
};

}  // namespace engine
