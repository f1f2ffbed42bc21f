#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/core/engine_system.h"

namespace engine {

/// Opens web pages in the user's browser through a desktop opener program (xdg-open), started with
/// the address as its one argument and no shell in between. Only http and https addresses are taken.
/// In record-only mode (headless runs) an address is kept but nothing is started.
class Browser : public EngineSystem {
public:
    explicit Browser(bool recordOnly, std::string opener = "xdg-open");
    ~Browser() override;
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;

    /// Opens (or, record-only, records) the address. False, with a log line, for an address that is not
    /// http or https, or when the opener cannot be started.
    bool OpenURL(const std::string& url);
    /// Every address taken, in order, whether opened or only recorded.
    const std::vector<std::string>& openedUrls() const { return m_openedUrls; }
    bool recordOnly() const { return m_recordOnly; }
    /// Openers started and not yet reaped.
    size_t runningOpeners() const { return m_openers.size(); }

    /// Reaps openers that have exited, without waiting for the others.
    void BeginFrame(float) override { ReapOpeners(); }

private:
    void ReapOpeners();

    bool m_recordOnly;
    std::string m_opener;
    std::vector<std::string> m_openedUrls;
    std::vector<pid_t> m_openers;
};

}  // namespace engine
