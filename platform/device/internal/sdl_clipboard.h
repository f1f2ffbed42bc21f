#pragma once
#include "platform/device/clipboard.h"

namespace engine {

/// The system clipboard, reached through SDL's video subsystem (a window's).
class SdlClipboard final : public Clipboard {
protected:
    bool Put(const std::string& plain) override;
};

}  // namespace engine
