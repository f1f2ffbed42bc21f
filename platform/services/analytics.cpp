#include "platform/services/analytics.h"

#include <errno.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/storage/data_folder.h"

namespace engine {

namespace {
std::string Line(const nlohmann::json& event) {
    // Names come from the game, but a stray invalid byte must not throw on the main thread.
    return event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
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
    if (EnsureFolder(m_folder)) {
        // Opening for append creates the file if needed and changes nothing in it.
        if (std::FILE* f = std::fopen(m_file.c_str(), "ab")) {
            std::fclose(f);
            status = DependencyStatus::Available;
        } else if (errno == EACCES || errno == EROFS || errno == EPERM) {
            status = DependencyStatus::UnavailablePermission;
        }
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
    std::FILE* f = EnsureFolder(m_folder) ? std::fopen(m_file.c_str(), "ab") : nullptr;
    if (!f) {
        m_dropped += lines.size();
        return;
    }
    for (const std::string& line : lines) {
        if (std::fwrite(line.data(), 1, line.size(), f) == line.size())
            ++m_written;
        else
            ++m_dropped;
    }
    std::fclose(f);
}

}  // namespace engine
