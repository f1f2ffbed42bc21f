#pragma once
#include <string>
#include <vector>

#include "platform/core/engine_system.h"

namespace engine {

/// Opens web pages, each in the platform's own way (DesktopBrowser, RecordingBrowser). Only http and
/// https addresses are taken, whatever the back end.
class Browser : public EngineSystem {
public:
    Browser() = default;
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;

    /// Opens the address. False, with a log line, for an address that is not http or https, or when the
    /// page cannot be opened.
    bool OpenURL(const std::string& url);
    /// Every address opened, in order.
    const std::vector<std::string>& openedUrls() const { return m_openedUrls; }

protected:
    /// Shows the page of an address already checked; false, having logged why, when it cannot.
    virtual bool Show(const std::string& url) = 0;

private:
    std::vector<std::string> m_openedUrls;
};

/// For runs nobody watches (headless, tests): an address is kept in openedUrls and nothing is shown.
class RecordingBrowser final : public Browser {
protected:
    bool Show(const std::string&) override { return true; }
};

}  // namespace engine
