#pragma once
#include <string>
#include <vector>

#include "server/leaderboard/replay_judge.h"
#include "server/leaderboard/resource_pool.h"
#include "server/leaderboard/simulation_judge.h"

namespace leaderboard {

/// Replays runs in worker processes, as many at once as there are workers: the game's simulation runs
/// one engine per process, and a replay that brings a worker down (or hangs it past its processor time)
/// takes only that worker with it. A worker is a program that runs RunReplayWorker on file descriptor 3, a
/// stream socket to the server; it is started when first needed and again after it is lost.
class ReplayWorkers final : public ReplayJudge {
public:
    /// `command` starts one worker (its program first); `limits` as the workers keep them, for the checks
    /// made here before a replay is handed over and for how long a worker may take.
    ReplayWorkers(std::vector<std::string> command, int workers, ReplayLimits limits);
    /// Waits for the workers to end (each ends once its socket closes).
    ~ReplayWorkers() override;
    Verdict Judge(std::string_view replay) override;

    class Worker;

private:
    std::vector<std::string> m_command;
    ReplayLimits m_limits;
    ResourcePool<Worker> m_workers;
};

/// The command that starts one worker: `program` (the server's own) run as a worker within `limits`.
std::vector<std::string> ReplayWorkerCommand(const std::string& program, const ReplayLimits& limits);

/// The worker's side: judges each replay that comes in on the socket and answers its verdict, until the
/// server's end closes. Returns the process's exit status.
int RunReplayWorker(ReplayJudge& judge, int socket, size_t maxReplayBytes);

/// The descriptor a worker finds its socket on.
inline constexpr int kReplayWorkerSocket = 3;

}  // namespace leaderboard
