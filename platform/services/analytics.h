#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/storage/file_io.h"
#include "platform/storage/save_failure.h"
#include "platform/storage/saved_file.h"

namespace engine {

/// The outcome of the dependency check: whether events can reach their file.
enum class DependencyStatus { Available, UnavailablePermission, UnavailableOther };

/// Analytics that append one JSON line per event to "analytics.jsonl" in a folder:
/// {"name":…,"param":…,"value":…}, or {"name":…} for an event without a parameter.
/// Events are handed over on the main thread and written by a background writer, so a frame never
/// waits for the disk. Collection starts switched off: events logged until it is switched on are held
/// (up to kMaxHeldEvents) and written then; those still held when the analytics end are dropped.
/// The file only ever holds whole lines: a line cut by a full disk is taken back at once, and one cut by
/// a killed launch is dropped by the next open. The file is never reached through a symbolic link.
class Analytics {
public:
    static constexpr size_t kMaxHeldEvents = 1000;
    /// The longest line written; a longer event is dropped. A file whose last newline lies further back
    /// than this was not written by us, and is set aside.
    static constexpr size_t kMaxLineBytes = 16384;

    explicit Analytics(std::filesystem::path folder);
    /// Waits for running checks, then writes every event already handed to the writer.
    ~Analytics();
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    /// Checks on a worker thread that the folder exists (making it if needed) and takes writes, and
    /// returns at once. `onDone` runs on that worker thread with the outcome.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone);
    /// Once this returns, no check's callback is running or will run (its owner is going away).
    void CancelDependencyCallbacks();

    /// Safe from any thread.
    void SetAnalyticsCollectionEnabled(bool on);
    bool isCollectionEnabled() const;

    void LogEvent(std::string_view name);
    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value);

    /// Events handed over, written to the file, and lost (held past the limit, too long, or the file
    /// refused them).
    uint64_t eventsLogged() const { return m_logged; }
    uint64_t eventsWritten() const { return m_written; }
    uint64_t eventsDropped() const { return m_dropped; }
    /// Writes that lost events to the file (it could not be opened, the disk was full, …) or a check that
    /// found it cannot be written, and the cause of the latest one: None while every write has reached
    /// the file. Safe from any thread.
    int writeFailures() const { return m_writeFailures; }
    SaveFailure saveFailure() const { return m_lastFailure; }
    const std::filesystem::path& file() const { return m_file; }
    /// How the latest write found the file: Unreadable while it cannot be opened (permissions, a folder or
    /// a symbolic link in its place), which drops the events; SetAside when it was not ours and a fresh
    /// one was started. Safe from any thread.
    SavedFileState logState() const { return m_logState; }

    /// Waits until every check has finished and the writer has written all it was given. For tests and
    /// the end of a run; never needed during play.
    void WaitIdle();

private:
    void Hand(std::string line);
    void RunCheck(uint64_t ticket);
    void WriterLoop();
    void Write(const std::vector<std::string>& lines);
    UniqueFd OpenLog(bool afterSetAside = false);
    /// Notes how the file was found; for Unreadable, `error` (or `why`, when given) tells why.
    void NoteState(SavedFileState state, int error = 0, const std::string& why = {});

    std::filesystem::path m_folder;
    std::filesystem::path m_file;

    mutable std::mutex m_mutex;  // guards the fields down to m_stop
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    bool m_collection = false;
    std::vector<std::string> m_held;
    std::vector<std::string> m_queue;
    bool m_writing = false;
    bool m_stop = false;

    std::mutex m_checkMutex;  // held while a check's callback runs
    std::map<uint64_t, std::function<void(DependencyStatus)>> m_callbacks;
    uint64_t m_nextTicket = 1;
    std::vector<std::thread> m_checks;  // started and joined on the main thread only

    std::atomic<uint64_t> m_logged{0};
    std::atomic<uint64_t> m_written{0};
    std::atomic<uint64_t> m_dropped{0};
    bool m_writesFailing = false;  // the writer's own: whether its latest write lost events
    std::atomic<int> m_writeFailures{0};
    std::atomic<SaveFailure> m_lastFailure{SaveFailure::None};
    std::atomic<SavedFileState> m_logState{SavedFileState::Missing};
    std::thread m_writer;  // last: starts once everything it reads exists
};

}  // namespace engine
