#pragma once
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace leaderboard {

/// A token bucket per key (a player, an address): `perMinute` requests at once, then one every
/// 60 / `perMinute` seconds. Keys whose bucket has filled up again are forgotten now and then, so the
/// memory it takes follows the keys seen in the last minute. Safe from many threads.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    explicit RateLimiter(double perMinute) : m_perMinute(perMinute) {}

    /// Takes a request from the key's bucket: 0 when it may go on, else the seconds until it may (at
    /// least 1), and nothing was taken.
    int Take(const std::string& key, Clock::time_point now = Clock::now());

private:
    struct Bucket {
        double tokens = 0;
        Clock::time_point updated;
    };
    void ForgetFullBuckets(Clock::time_point now);

    const double m_perMinute;
    std::mutex m_mutex;
    std::unordered_map<std::string, Bucket> m_buckets;
    size_t m_sweepAt = 1024;
};

}  // namespace leaderboard
