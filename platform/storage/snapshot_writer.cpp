/*
 * Passes the newest content to one worker thread through a single waiting slot. Write fills the
 * slot and wakes the worker. Run empties it, saves with the mutex released and publishes the
 * result, while Flush sleeps until the slot is empty and no save is running.
 */
#include "platform/storage/snapshot_writer.h"

#include <errno.h>
#include <unistd.h>

#include <cstdio>
#include <span>
#include <system_error>
#include <utility>

#include "platform/core/log.h"

namespace engine {

SnapshotWriter::SnapshotWriter(std::filesystem::path file, FileAccess access)
    : m_file(std::move(file)), m_access(access) {}

SnapshotWriter::~SnapshotWriter() {
    if (!m_worker.joinable()) return;
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    // Run needs the mutex to wake and finish, so it must be free before the join.
    m_worker.join();
}

void SnapshotWriter::Write(std::string content) {
    {
        std::lock_guard lock(m_mutex);
        // Replaces a snapshot not yet taken: with A being written and B waiting, C overwrites B
        // and the file goes from A to C.
        m_waiting = std::move(content);
        if (!m_worker.joinable()) m_worker = std::thread([this] { Run(); });
    }
    m_wake.notify_one();
}

bool SnapshotWriter::Flush() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_waiting && !m_writing; });
    return !m_lastWriteFailed;
}

void SnapshotWriter::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || m_waiting; });
        if (!m_waiting) return;  // stopping, and everything handed over is written
        const std::string content = std::move(*m_waiting);
        m_waiting.reset();
        // Set before unlocking, so that Flush does not take the emptied slot for finished work
        // while the disk is busy.
        m_writing = true;
        lock.unlock();
        const bool saved = Save(content);
        lock.lock();
        m_writing = false;
        if (saved) {
            ++m_writes;
        } else {
            ++m_failures;
        }
        // Changed only after Save has compared the old value to log a turn for better or worse,
        // and before the signal, so a woken Flush sees this outcome.
        m_lastWriteFailed = !saved;
        m_idle.notify_all();
    }
}

bool SnapshotWriter::Save(const std::string& content) const {
    const bool saved =
        (!m_file.has_parent_path() || EnsureFolder(m_file.parent_path())) &&
        WriteFileAtomically(
            m_file, std::span(reinterpret_cast<const uint8_t*>(content.data()), content.size()), m_access);
    // One line when saving starts failing, not one per attempt while the disk stays full.
    if (!saved && !m_lastWriteFailed)
        LogWarning(m_file.filename().string() + " could not be saved (" +
                   std::error_code(errno, std::generic_category()).message() + "); the earlier file is kept");
    if (saved && m_lastWriteFailed) LogInfo(m_file.filename().string() + " is saved again");
    return saved;
}

}  // namespace engine
