#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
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
    /// Hands a copy of a file to the user as a download, where the platform has downloads (a browser's
    /// page): false where it has none, or when the file cannot be read, a link on its way included.
    bool OfferDownload(const std::filesystem::path& file);

protected:
    /// Shows the page of an address already checked; false, having logged why, when it cannot.
    virtual bool Show(const std::string& url) = 0;
    /// Whether the platform lets the user download files; Offer is called only where it does.
    virtual bool hasDownloads() const { return false; }
    /// Offers a file's bytes for download under its name.
    virtual bool Offer(const std::string& /*name*/, std::span<const uint8_t> /*bytes*/) { return false; }

private:
    std::vector<std::string> m_openedUrls;
};

/// For runs nobody watches (headless, tests): an address is kept in openedUrls and nothing is shown.
class RecordingBrowser final : public Browser {
protected:
    bool Show(const std::string&) override { return true; }
};

}  // namespace engine
