#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

/// Owns a file descriptor and closes it on destruction.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : m_fd(fd) {}
    ~UniqueFd();
    UniqueFd(UniqueFd&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }
    /// Closes now. False when close reports an error: some of what was written may not be in the file.
    bool Close();

private:
    int m_fd = -1;
};

/// Writes every byte, retrying after signals and short writes. False on any error, with errno set.
bool WriteAll(int fd, std::span<const uint8_t> bytes);
bool WriteAll(int fd, std::string_view text);

/// Appends what is left of the file to `out`, but never more than `limit` bytes in all. False on a read
/// error, with errno set.
bool ReadUpTo(int fd, size_t limit, std::vector<uint8_t>& out);

}  // namespace engine
