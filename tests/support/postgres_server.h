#pragma once
#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace test_support {

/// A throw-away PostgreSQL server of Debian's packages on 127.0.0.1, its cluster in a temporary folder:
/// made with initdb and started with pg_ctl on a free port, stopped and removed on destruction. PostgreSQL
/// will not run as root, so a root test runs it as "nobody". Trust authentication, no durability: the
/// cluster lives only as long as the test.
class PostgresServer {
public:
    /// The folder of initdb and pg_ctl of the newest PostgreSQL installed, or none.
    static std::optional<std::filesystem::path> BinaryFolder() {
        std::error_code error;
        std::vector<std::filesystem::path> found;
        for (const auto& version : std::filesystem::directory_iterator("/usr/lib/postgresql", error))
            if (std::filesystem::exists(version.path() / "bin" / "pg_ctl", error))
                found.push_back(version.path() / "bin");
        if (found.empty()) return std::nullopt;
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
            return std::stoi(a.parent_path().filename()) < std::stoi(b.parent_path().filename());
        });
        return found.back();
    }

    /// Throws when the server cannot be made or started.
    explicit PostgresServer(const std::filesystem::path& binaries) : m_binaries(binaries) {
        const std::filesystem::path cluster = m_folder / "cluster";
        std::filesystem::create_directory(cluster);
        if (getuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            if (!nobody) throw std::runtime_error("no user 'nobody' to run PostgreSQL as");
            m_uid = nobody->pw_uid;
            m_gid = nobody->pw_gid;
            for (const auto& path : {m_folder.path(), cluster})
                if (chown(path.c_str(), m_uid, m_gid) != 0) throw std::runtime_error("chown failed");
        }
        Run({"initdb", "-D", cluster.string(), "-U", "pello", "--auth=trust", "-E", "UTF8", "--locale=C",
             "--no-sync"});
        // A port that was free a moment ago may be taken by now: a few tries.
        for (int attempt = 0; attempt < 5 && m_port == 0; ++attempt) {
            const int port = FreePort();
            const std::string options =
                "-c listen_addresses=127.0.0.1 -c unix_socket_directories='' -c fsync=off "
                "-p " +
                std::to_string(port);
            if (Run({"pg_ctl", "-D", cluster.string(), "-l", (m_folder / "server.log").string(), "-o",
                     options, "-w", "-t", "30", "start"},
                    false))
                m_port = port;
        }
        if (m_port == 0) throw std::runtime_error("PostgreSQL did not start; see its server.log");
        m_cluster = cluster;
    }
    ~PostgresServer() {
        if (!m_cluster.empty())
            Run({"pg_ctl", "-D", m_cluster.string(), "-m", "immediate", "-w", "stop"}, false);
    }
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    int port() const { return m_port; }
    /// The address of one of its databases ("postgres" is always there).
    std::string Address(const std::string& database) const {
        return "postgresql://pello@127.0.0.1:" + std::to_string(m_port) + "/" + database;
    }

private:
    static int FreePort() {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        int port = 0;
        if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port = ntohs(address.sin_port);
        close(fd);
        if (port == 0) throw std::runtime_error("no free loopback port");
        return port;
    }

    /// Runs one of the PostgreSQL programs as the server's user, with its output in the folder's log;
    /// whether it succeeded (throws on failure when `required`).
    bool Run(std::vector<std::string> args, bool required = true) const {
        args[0] = (m_binaries / args[0]).string();
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        const std::string log = (m_folder / "tools.log").string();
        const std::string home = m_folder.path().string();
        const pid_t pid = fork();
        if (pid == 0) {
            // Only async-signal-safe calls between fork and exec.
            const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            if (out >= 0) {
                dup2(out, STDOUT_FILENO);
                dup2(out, STDERR_FILENO);
            }
            if (m_uid != 0 && (setgroups(0, nullptr) != 0 || setgid(m_gid) != 0 || setuid(m_uid) != 0))
                _exit(127);
            if (chdir(home.c_str()) != 0) _exit(127);
            execv(argv[0], argv.data());
            _exit(127);
        }
        int status = 0;
        const bool ok =
            pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!ok && required) throw std::runtime_error(args[0] + " failed; see " + log);
        return ok;
    }

    TempFolder m_folder;
    std::filesystem::path m_binaries;
    std::filesystem::path m_cluster;  // set once the server runs
    uid_t m_uid = 0;
    gid_t m_gid = 0;
    int m_port = 0;
};

}  // namespace test_support
