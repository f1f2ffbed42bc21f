/*
 * Keeps a file current from one background thread through a single slot for waiting content. Write
 * fills the slot, Run empties it and passes the content to Save, and Flush and the destructor wait
 * for that to finish. The mutex guards the slot and its flags; the results are atomics, read
 * without it.
 */
#include "platform/storage/snapshot_writer.h"

#include <errno.h>
#include <unistd.h>

#include <span>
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
    m_worker.join();
}

bool SnapshotWriter::Write(std::string content) {
    if (m_refused) {
        ++m_failures;
        return false;
    }
    {
        std::lock_guard lock(m_mutex);
        // Replaces a snapshot the worker has not taken yet: if B and then C arrive while A is
        // being written, the file gets A and then C.
        m_waiting = std::move(content);
        if (!m_worker.joinable()) m_worker = std::thread([this] { Run(); });
    }
    m_wake.notify_one();
    return true;
}

bool SnapshotWriter::Flush() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_waiting && !m_writing; });
    return !m_lastWriteFailed;
}

void SnapshotWriter::RefuseWrites(int error) {
    m_lastFailure = SaveFailureOf(error);
    m_lastWriteFailed = true;
    m_refused = true;
}

void SnapshotWriter::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || m_waiting; });
        if (!m_waiting) return;  // stopping, and everything handed over is written
        const std::string content = std::move(*m_waiting);
        // A moved-from optional still holds a value, so without the reset the worker would write
        // again and Flush would never return.
        m_waiting.reset();
        m_writing = true;
        lock.unlock();
        const int error = Save(content);
        lock.lock();
        m_writing = false;
        if (error == 0) {
            ++m_writes;
        } else {
            ++m_failures;
            m_lastFailure = SaveFailureOf(error);
        }
        // Set only after Save, which compares with the previous outcome to log just the changes.
        m_lastWriteFailed = error != 0;
        m_idle.notify_all();
    }
}

int SnapshotWriter::Save(const std::string& content) const {
    const bool saved =
        (!m_file.has_parent_path() || EnsureFolder(m_file.parent_path())) &&
        WriteFileAtomically(
            m_file, std::span(reinterpret_cast<const uint8_t*>(content.data()), content.size()), m_access);
    // A failure that left errno at 0 becomes EIO, since Run takes 0 for success.
    const int error = saved ? 0 : errno != 0 ? errno : EIO;
    // One line when saving starts failing, not one per attempt while the disk stays full.
    if (!saved && !m_lastWriteFailed)
        LogWarning(m_file.filename().string() + " could not be saved (" + SaveErrorText(error) +
                   "); the earlier file is kept");
    if (saved && m_lastWriteFailed) LogInfo(m_file.filename().string() + " is saved again");
    return error;
}

}  // namespace engine
