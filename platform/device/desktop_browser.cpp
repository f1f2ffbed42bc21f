#include "platform/device/internal/desktop_browser.h"

#include <errno.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "platform/core/log.h"

extern char** environ;

namespace engine {

DesktopBrowser::DesktopBrowser(std::string opener) : m_opener(std::move(opener)) {}

DesktopBrowser::~DesktopBrowser() {
    // An opener still running is left to finish on its own; the system reaps it once we are gone.
    ReapOpeners();
}

bool DesktopBrowser::Show(const std::string& url) {
    // argv is passed as is: no shell ever reads the address.
    std::string program = m_opener;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, m_opener.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        LogWarning("Could not start " + m_opener + " to open " + url + ": " + std::strerror(error));
        return false;
    }
    m_openers.push_back(pid);
    return true;
}

void DesktopBrowser::ReapOpeners() {
    std::erase_if(m_openers, [](pid_t pid) {
        int status = 0;
        const pid_t reaped = waitpid(pid, &status, WNOHANG);
        return reaped == pid || (reaped < 0 && errno == ECHILD);
    });
}

}  // namespace engine
