/*
 * Meters requests per key with buckets that refill by elapsed time, worked out only when a request
 * or a sweep reads them, so no timer runs.
 */
#include "server/leaderboard/rate_limiter.h"

#include <algorithm>
#include <cmath>

namespace leaderboard {

namespace {

double Refilled(double tokens, double perMinute, RateLimiter::Clock::duration elapsed) {
    const double minutes = std::chrono::duration<double>(elapsed).count() / 60;
    return std::min(perMinute, tokens + minutes * perMinute);
}

}  // namespace

int RateLimiter::Take(const std::string& key, Clock::time_point now) {
    std::lock_guard lock(m_mutex);
    if (m_buckets.size() >= m_sweepAt) ForgetFullBuckets(now);
    // A new key starts with a full bucket, which is why forgetting a full one changes no answer.
    auto [it, added] = m_buckets.try_emplace(key, Bucket{m_perMinute, now});
    Bucket& bucket = it->second;
    bucket.tokens = Refilled(bucket.tokens, m_perMinute, now - bucket.updated);
    bucket.updated = now;
    if (bucket.tokens >= 1) {
        bucket.tokens -= 1;
        return 0;
    }
    // With 30 a minute and 0.25 tokens left, 0.75 * 60 / 30 = 1.5 seconds are missing, told as 2.
    return std::max(1, int(std::ceil((1 - bucket.tokens) * 60 / m_perMinute)));
}

void RateLimiter::ForgetFullBuckets(Clock::time_point now) {
    std::erase_if(m_buckets, [&](const auto& entry) {
        return Refilled(entry.second.tokens, m_perMinute, now - entry.second.updated) >= m_perMinute;
    });
    // Sweep again once as many keys again have come: the cost per request stays constant.
    m_sweepAt = std::max<size_t>(1024, m_buckets.size() * 2);
}

}  // namespace leaderboard
