/*
 * Sorts frame times into fixed-width buckets and finds percentiles by counting up from the
 * fastest.
 */
#include "platform/runtime/frame_times.h"

#include <algorithm>
#include <cmath>

namespace engine {

void FrameTimes::Record(double ms) {
    ms = std::max(ms, 0.0);
    const int bucket = std::min(kBuckets - 1, int(ms / kBucketMs));
    ++m_buckets[size_t(bucket)];
    ++m_count;
    m_max = std::max(m_max, ms);
}

double FrameTimes::Percentile(double fraction) const {
    if (m_count == 0) return 0;
    const int64_t wanted = std::max<int64_t>(1, int64_t(std::ceil(fraction * double(m_count))));
    int64_t seen = 0;
    for (int i = 0; i < kBuckets; ++i) {
        seen += m_buckets[size_t(i)];
        if (seen < wanted) continue;
        // 3.204 ms falls in bucket 320 and reads back as 3.21, or the maximum if lower.
        return i == kBuckets - 1 ? m_max : std::min(m_max, double(i + 1) * kBucketMs);
    }
    return m_max;
}

}  // namespace engine
