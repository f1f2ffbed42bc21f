#pragma once
#include "platform/device/clipboard.h"

namespace engine {

/// A browser page's clipboard (navigator.clipboard), which takes text while the player's tap or key is
/// recent. Its answer comes later: a refusal is only logged.
class WebClipboard final : public Clipboard {
protected:
    bool Put(const std::string& plain) override;
};

}  // namespace engine
