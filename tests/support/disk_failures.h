#pragma once
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

namespace test_support {

/// Root passes every permission check, so a read-only folder fails nobody's writes there.
inline bool RunningAsRoot() {
    return ::geteuid() == 0;
}

/// While it lives, no file of this process may grow past `bytes`: writes beyond fail with EFBIG, as
/// they would with ENOSPC on a full disk, whoever runs the test.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = ::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of killing the process
        const rlimit limit{bytes, m_old.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        ::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    sighandler_t m_oldHandler = SIG_DFL;
};

}  // namespace test_support
