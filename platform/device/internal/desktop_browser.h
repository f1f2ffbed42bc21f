#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/device/browser.h"

namespace engine {

/// Opens pages in the user's browser through a desktop opener program (xdg-open), started with the
/// address as its one argument and no shell in between.
class DesktopBrowser final : public Browser {
public:
    explicit DesktopBrowser(std::string opener = "xdg-open");
    ~DesktopBrowser() override;

    /// Openers started and not yet reaped.
    size_t runningOpeners() const { return m_openers.size(); }

    /// Reaps openers that have exited, without waiting for the others.
    void BeginFrame(float) override { ReapOpeners(); }

protected:
    bool Show(const std::string& url) override;

private:
    void ReapOpeners();

    std::string m_opener;
    std::vector<pid_t> m_openers;
};

}  // namespace engine
