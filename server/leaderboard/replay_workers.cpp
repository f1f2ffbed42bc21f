#include "server/leaderboard/replay_workers.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

#include "server/leaderboard/judge_protocol.h"

extern char** environ;

namespace leaderboard {

namespace {

// A worker that was lost while idle is replaced once for the same replay.
constexpr int kAttempts = 2;

/// The longest a worker may take on the wall clock: its processor time, with room for a machine busy with
/// other workers. One that takes longer is hung and is killed.
std::chrono::steady_clock::duration WallTimeFor(const ReplayLimits& limits) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(limits.cpuSeconds * 3 + 5));
}

}  // namespace

/// One worker process and the socket to it.
class ReplayWorkers::Worker {
public:
    explicit Worker(std::vector<std::string> command) {
        int ends[2];
        // Close-on-exec: no other program the server starts meanwhile inherits the server's end.
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            throw std::runtime_error(std::string("cannot start a replay worker: ") + std::strerror(errno));
        std::vector<char*> argv;
        argv.reserve(command.size() + 1);
        for (std::string& arg : command) argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], kReplayWorkerSocket);
        // Nothing the game's code prints may go where the verdicts go.
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
        const int spawned = posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        m_socket = ends[0];
        if (spawned != 0) {
            m_pid = -1;
            close(m_socket);
            throw std::runtime_error("cannot start a replay worker: " + std::string(std::strerror(spawned)));
        }
    }
    ~Worker() {
        // A worker ends when its socket closes; one that hung is killed.
        close(m_socket);
        if (m_hung) kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    /// False when the worker is gone and never got the replay.
    bool Send(std::string_view replay) { return WriteReplay(m_socket, replay); }
    /// The verdict, or nothing when the worker died or took longer than `wallTime` (it is killed then).
    std::optional<Verdict> Receive(std::chrono::steady_clock::duration wallTime) {
        std::optional<Verdict> verdict = ReadVerdict(m_socket, std::chrono::steady_clock::now() + wallTime);
        if (!verdict) m_hung = true;
        return verdict;
    }

private:
    pid_t m_pid = -1;
    int m_socket = -1;
    bool m_hung = false;
};

ReplayWorkers::ReplayWorkers(std::vector<std::string> command, int workers, ReplayLimits limits)
    : m_command(std::move(command)),
      m_limits(limits),
      m_workers([this] { return std::make_unique<Worker>(m_command); }, size_t(std::max(1, workers))) {}

ReplayWorkers::~ReplayWorkers() = default;

Verdict ReplayWorkers::Judge(std::string_view replay) {
    // What can be told without playing is told here, and no worker is kept waiting for it.
    if (std::optional<Verdict> refused = Precheck(replay, m_limits)) return *refused;
    try {
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            auto worker = m_workers.Take();
            if (!worker->Send(replay)) {
                worker.Discard();
                continue;
            }
            if (std::optional<Verdict> verdict = worker->Receive(WallTimeFor(m_limits))) return *verdict;
            worker.Discard();
            // A run that a worker died of, or hung on, is not one the game played.
            return {Verdict::Kind::False, 0, "the replay stopped the replayer"};
        }
    } catch (const std::runtime_error& error) {
        return {Verdict::Kind::Unavailable, 0, error.what()};
    }
    return {Verdict::Kind::Unavailable, 0, "the replay workers end as soon as they start"};
}

std::vector<std::string> ReplayWorkerCommand(const std::string& program, const ReplayLimits& limits) {
    return {program,
            "--replay-worker",
            "--max-run-minutes",
            std::to_string(limits.maxRunSeconds / 60),
            "--replay-cpu-seconds",
            std::to_string(limits.cpuSeconds)};
}

int RunReplayWorker(ReplayJudge& judge, int socket, size_t maxReplayBytes) {
    while (std::optional<std::string> replay = ReadReplay(socket, maxReplayBytes))
        if (!WriteVerdict(socket, judge.Judge(*replay))) return 1;
    return 0;
}

}  // namespace leaderboard
