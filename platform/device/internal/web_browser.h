#pragma once
#include "platform/device/browser.h"

namespace engine {

/// A browser page's: a page opens in a new tab (window.open, without a handle back to the game's), and a
/// file offered is downloaded.
class WebBrowser final : public Browser {
protected:
    bool Show(const std::string& url) override;
    bool hasDownloads() const override { return true; }
    bool Offer(const std::string& name, std::span<const uint8_t> bytes) override;
};

}  // namespace engine
