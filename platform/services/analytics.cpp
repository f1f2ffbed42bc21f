#include "platform/services/analytics.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/save_failure.h"

namespace engine {

namespace {

// Appending, never through a symbolic link someone put in the file's place, and never waiting on a pipe
// put there (no effect on a regular file).
constexpr int kLogFlags = O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;

std::string Line(const nlohmann::json& event) {
    // Names come from the game, but a stray invalid byte must not throw on the main thread.
    return event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

enum class Tail { Whole, Foreign, Unreadable };

// A write killed half-way leaves a cut last line; cutting it off lets the next line start on its own.
Tail DropTornLine(int fd, off_t size, const std::filesystem::path& file) {
    char last = '\n';
    if (size > 0 && ::pread(fd, &last, 1, size - 1) != 1) return Tail::Unreadable;
    if (last == '\n') return Tail::Whole;
    const off_t from = std::max<off_t>(0, size - off_t(Analytics::kMaxLineBytes));
    std::string tail(size_t(size - from), '\0');
    if (::pread(fd, tail.data(), tail.size(), from) != ssize_t(tail.size())) return Tail::Unreadable;
    const size_t newline = tail.rfind('\n');
    if (newline == std::string::npos && from > 0) return Tail::Foreign;
    const off_t keep = newline == std::string::npos ? 0 : from + off_t(newline) + 1;
    if (::ftruncate(fd, keep) != 0) return Tail::Unreadable;
    LogWarning(file.filename().string() + ": dropped a cut last line of " + std::to_string(size - keep) +
               " bytes left by an interrupted write");
    return Tail::Whole;
}

}  // namespace

Analytics::Analytics(std::filesystem::path folder)
    : m_folder(std::move(folder)), m_file(m_folder / "analytics.jsonl"), m_writer([this] { WriterLoop(); }) {}

Analytics::~Analytics() {
    for (std::thread& check : m_checks) check.join();
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_writer.join();
}

void Analytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone) {
    uint64_t ticket;
    {
        std::lock_guard lock(m_checkMutex);
        ticket = m_nextTicket++;
        m_callbacks.emplace(ticket, std::move(onDone));
    }
    m_checks.emplace_back([this, ticket] { RunCheck(ticket); });
}

void Analytics::RunCheck(uint64_t ticket) {
    DependencyStatus status = DependencyStatus::UnavailableOther;
    const bool folder = EnsureFolder(m_folder);
    // Opening for append creates the file if needed and changes nothing in it.
    if (folder && UniqueFd(::open(m_file.c_str(), O_WRONLY | kLogFlags, 0666))) {
        status = DependencyStatus::Available;
    } else {
        const int error = errno;
        if (folder && (error == EACCES || error == EROFS || error == EPERM))
            status = DependencyStatus::UnavailablePermission;
        // Every event would be lost: as failed a save as any other.
        ++m_writeFailures;
        NoteState(SavedFileState::Unreadable, error);
    }
    std::lock_guard lock(m_checkMutex);
    auto it = m_callbacks.find(ticket);
    if (it == m_callbacks.end()) return;
    std::function<void(DependencyStatus)> onDone = std::move(it->second);
    m_callbacks.erase(it);
    if (onDone) onDone(status);
}

void Analytics::CancelDependencyCallbacks() {
    std::lock_guard lock(m_checkMutex);
    m_callbacks.clear();
}

void Analytics::SetAnalyticsCollectionEnabled(bool on) {
    {
        std::lock_guard lock(m_mutex);
        m_collection = on;
        if (!on || m_held.empty()) return;
        for (std::string& line : m_held) m_queue.push_back(std::move(line));
        m_held.clear();
    }
    m_wake.notify_one();
}

bool Analytics::isCollectionEnabled() const {
    std::lock_guard lock(m_mutex);
    return m_collection;
}

void Analytics::LogEvent(std::string_view name) {
    Hand(Line({{"name", name}}));
}

void Analytics::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    Hand(Line({{"name", name}, {"param", parameter}, {"value", value}}));
}

void Analytics::Hand(std::string line) {
    ++m_logged;
    if (line.size() > kMaxLineBytes) {
        ++m_dropped;
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        if (!m_collection) {
            if (m_held.size() < kMaxHeldEvents)
                m_held.push_back(std::move(line));
            else
                ++m_dropped;
            return;
        }
        m_queue.push_back(std::move(line));
    }
    m_wake.notify_one();
}

void Analytics::WaitIdle() {
    for (std::thread& check : m_checks) check.join();
    m_checks.clear();
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_queue.empty() && !m_writing; });
}

void Analytics::WriterLoop() {
    std::vector<std::string> batch;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
        if (m_queue.empty()) break;  // stopping, and everything handed over is written
        batch.swap(m_queue);
        m_writing = true;
        lock.unlock();
        Write(batch);
        batch.clear();
        lock.lock();
        m_writing = false;
        m_idle.notify_all();
    }
}

void Analytics::Write(const std::vector<std::string>& lines) {
    UniqueFd log = OpenLog();
    if (!log) {  // told of by OpenLog
        ++m_writeFailures;
        m_dropped += lines.size();
        m_writesFailing = true;
        return;
    }
    off_t end = ::lseek(log.get(), 0, SEEK_END);
    uint64_t written = 0;
    for (const std::string& line : lines) {
        if (end < 0 || !WriteAll(log.get(), line)) break;
        end += off_t(line.size());
        ++written;
    }
    int error = written < lines.size() ? errno : 0;
    // Each line goes in whole or not at all: after a cut line the next event would be glued onto it.
    // Should this fail too, the next open cuts the line off.
    if (written < lines.size() && end >= 0) ::ftruncate(log.get(), end);
    // A close that reports an error leaves it unknown what reached the file: none of it counts.
    if (!log.Close()) {
        error = errno;
        written = 0;
    }
    m_written += written;
    m_dropped += lines.size() - written;
    const bool failing = written < lines.size();
    if (failing) {
        ++m_writeFailures;
        m_lastFailure = SaveFailureOf(error);
    }
    // One line when events start to be lost, not one per batch while the disk stays full.
    if (failing && !m_writesFailing)
        LogWarning(m_file.filename().string() + ": " + std::to_string(lines.size() - written) +
                   " events could not be written (" + SaveErrorText(error) +
                   "); events are lost until they can");
    m_writesFailing = failing;
}

UniqueFd Analytics::OpenLog(bool afterSetAside) {
    if (!EnsureFolder(m_folder)) {
        NoteState(SavedFileState::Unreadable, errno);
        return {};
    }
    UniqueFd log(::open(m_file.c_str(), O_RDWR | kLogFlags, 0666));
    struct stat info {};
    if (!log || ::fstat(log.get(), &info) != 0) {
        NoteState(SavedFileState::Unreadable, errno);
        return {};
    }
    if (!S_ISREG(info.st_mode)) {
        NoteState(SavedFileState::Unreadable, 0, "not a regular file");
        return {};
    }
    switch (DropTornLine(log.get(), info.st_size, m_file)) {
        case Tail::Whole:
            NoteState(afterSetAside ? SavedFileState::SetAside : SavedFileState::Loaded);
            return log;
        case Tail::Foreign:
            log.Close();
            if (afterSetAside) {
                NoteState(SavedFileState::Unreadable, 0, "not an event log");
                return {};
            }
            if (SetAsideDamaged(m_file, "lines longer than any event") != SavedFileState::SetAside) {
                NoteState(SavedFileState::Unreadable, errno, "not an event log, and it cannot be set aside");
                return {};
            }
            return OpenLog(/*afterSetAside=*/true);
        case Tail::Unreadable:
            NoteState(SavedFileState::Unreadable, errno);
            return {};
    }
    return {};
}

void Analytics::NoteState(SavedFileState state, int error, const std::string& why) {
    if (state == SavedFileState::Unreadable) m_lastFailure = SaveFailureOf(error);
    // One line when events start to be dropped, not one per batch.
    if (state == SavedFileState::Unreadable && m_logState != SavedFileState::Unreadable)
        LogWarning(m_file.filename().string() + " cannot be written (" +
                   (why.empty() ? SaveErrorText(error) : why) + "); events are dropped until it can");
    m_logState = state;
}

}  // namespace engine
