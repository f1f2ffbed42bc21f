#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/storage/data_folder.h"
#include "platform/storage/save_failure.h"

namespace engine {

/// Keeps one file up to date from snapshots of its whole content, written on a worker thread so that no
/// frame waits for the disk. Snapshots reach the file in the order given, each atomically (a crash leaves
/// the old or the new content); one still waiting when a newer one arrives is dropped, as the newer holds
/// everything it had. The file's folder is made when missing.
class SnapshotWriter {
public:
    explicit SnapshotWriter(std::filesystem::path file, FileAccess access = FileAccess::OwnerOnly);
    /// Writes whatever is still waiting, then stops.
    ~SnapshotWriter();
    SnapshotWriter(const SnapshotWriter&) = delete;
    SnapshotWriter& operator=(const SnapshotWriter&) = delete;

    /// Hands a snapshot over and returns at once. False when writes are refused: the snapshot is dropped
    /// and counts as a failed write.
    bool Write(std::string content);
    /// Waits until every snapshot handed over is written or has failed. True unless the last write failed
    /// or writes are refused.
    bool Flush();
    /// For a file that could not be read at launch (`error` says why): it is kept as it is, so every
    /// later Write is refused, and counted as failed with that cause.
    void RefuseWrites(int error);
    bool writesRefused() const { return m_refused; }

    /// Safe from any thread. Writes that failed (full disk, read-only or missing folder, …) or were
    /// refused, and whether the latest one did; the file keeps its earlier content after a failure.
    int failures() const { return m_failures; }
    bool lastWriteFailed() const { return m_lastWriteFailed; }
    /// The cause of the latest failed write, or of the refusal: None while there has been neither. It
    /// stays after the file is written again, as a record that a save was lost.
    SaveFailure lastFailure() const { return m_lastFailure; }
    /// Writes that reached the file.
    uint64_t writes() const { return m_writes; }
    const std::filesystem::path& file() const { return m_file; }

private:
    void Run();
    /// 0 when the content reached the file, else the errno that stopped it.
    int Save(const std::string& content) const;

    const std::filesystem::path m_file;
    const FileAccess m_access;

    std::mutex m_mutex;  // guards the fields down to m_stop
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::optional<std::string> m_waiting;
    bool m_writing = false;
    bool m_stop = false;

    std::atomic<int> m_failures{0};
    std::atomic<bool> m_lastWriteFailed{false};
    std::atomic<SaveFailure> m_lastFailure{SaveFailure::None};
    std::atomic<bool> m_refused{false};
    std::atomic<uint64_t> m_writes{0};
    std::thread m_worker;  // started by the first Write
};

}  // namespace engine
