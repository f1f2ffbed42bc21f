#pragma once
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>

namespace test_support {

/// How many times a crash test kills its writer: PELLO_CRASH_KILLS, or a short run for the suite.
inline int CrashKills() {
    const char* kills = std::getenv("PELLO_CRASH_KILLS");
    return kills && std::atoi(kills) > 0 ? std::atoi(kills) : 30;
}

/// Kills child processes that write in a loop, at random moments. Each child runs `body`, which never
/// returns on its own and calls `report(n)` once write n is complete; the parent learns of it through a
/// pipe, so after the kill it knows the last write that surely finished.
class KillLoop {
public:
    using Report = std::function<void(int64_t)>;
    using Body = std::function<void(const Report&)>;

    /// PELLO_CRASH_SEED repeats a run; otherwise every run kills at new moments.
    KillLoop() : m_seed(SeedFromEnvironment()), m_random(m_seed) {}
    uint32_t seed() const { return m_seed; }

    /// Starts a child on `body`, kills it with SIGKILL once it has reported a random number of writes
    /// (none included) and a further random pause, and returns the last write it reported, if any.
    /// Nullopt as well when the child could not be started or died on its own.
    std::optional<int64_t> RunAndKill(const Body& body) {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) return std::nullopt;
        std::fflush(nullptr);  // nothing buffered is written twice
        const pid_t child = ::fork();
        if (child < 0) return std::nullopt;
        if (child == 0) RunChild(pipeFds, body);
        ::close(pipeFds[1]);

        const int reportsBeforeKill = std::uniform_int_distribution<int>(0, 4)(m_random);
        std::optional<int64_t> last;
        int reports = 0;
        while (reports < reportsBeforeKill && ReadReport(pipeFds[0], last)) ++reports;
        // The moment of the kill is the point of the test: anywhere inside the next write.
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(m_random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        while (ReadReport(pipeFds[0], last)) {
        }
        ::close(pipeFds[0]);
        const bool killedByUs = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        return killedByUs ? last : std::nullopt;
    }

private:
    static uint32_t SeedFromEnvironment() {
        const char* seed = std::getenv("PELLO_CRASH_SEED");
        return seed ? uint32_t(std::strtoul(seed, nullptr, 10)) : std::random_device{}();
    }

    [[noreturn]] static void RunChild(const int pipeFds[2], const Body& body) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives a parent that stopped
        ::close(pipeFds[0]);
        const int out = pipeFds[1];
        body([out](int64_t n) {
            if (::write(out, &n, sizeof n) != ssize_t(sizeof n)) ::_exit(3);
        });
        ::_exit(2);  // the body is meant to run until killed
    }

    // Reports are 8 bytes, written whole into the pipe; false at its end.
    static bool ReadReport(int fd, std::optional<int64_t>& last) {
        int64_t n = 0;
        if (::read(fd, &n, sizeof n) != ssize_t(sizeof n)) return false;
        last = n;
        return true;
    }

    uint32_t m_seed;
    std::mt19937 m_random;
};

}  // namespace test_support
