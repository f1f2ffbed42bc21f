/*
 * Gives a file descriptor a single owner and loops over the system calls, which may transfer less
 * than asked or be interrupted by a signal.
 */
#include "platform/storage/file_io.h"

#include <errno.h>
#include <unistd.h>

#include <algorithm>

namespace engine {

UniqueFd::~UniqueFd() {
    Close();
}

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    // Without this test a self-move would close the descriptor and lose it.
    if (this != &other) {
        Close();
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

bool UniqueFd::Close() {
    // Holding nothing counts as success, so the destructor can follow an explicit Close.
    if (m_fd < 0) return true;
    // Never retried after EINTR: on Linux the descriptor is gone either way.
    const bool closed = ::close(m_fd) == 0;
    m_fd = -1;
    return closed;
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            // A write of zero bytes sets no errno, so one is supplied here, and returning keeps
            // the loop from spinning.
            errno = EIO;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

bool WriteAll(int fd, std::string_view text) {
    return WriteAll(fd, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool ReadUpTo(int fd, size_t limit, std::vector<uint8_t>& out) {
    uint8_t chunk[16384];
    while (out.size() < limit) {
        // With a limit of 20000 and an empty buffer, the first call asks for 16384 bytes and, if
        // filled, the next for 3616.
        const ssize_t n = ::read(fd, chunk, std::min(sizeof chunk, limit - out.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        out.insert(out.end(), chunk, chunk + n);
    }
    return true;
}

}  // namespace engine
