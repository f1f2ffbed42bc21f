#include "platform/ui/ui_button.h"

namespace engine {

void UIButton::Click() {
    if (!interactable || !isActiveAndEnabled() || !onClick) return;
    // The handler may destroy or hide this button; it owns nothing after the call.
    auto handler = onClick;
    handler(buttonName);
}

}  // namespace engine
