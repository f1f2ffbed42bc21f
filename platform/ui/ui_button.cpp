#include "platform/ui/ui_button.h"

#include "platform/scene/game_object.h"
#include "platform/ui/canvas_group.h"

namespace engine {

bool UIButton::IsInteractable() const {
    if (!interactable) return false;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        const auto* group = t->gameObject().GetComponent<CanvasGroup>();
        if (group && group->enabled() && !group->interactable) return false;
    }
    return true;
}

void UIButton::Click() {
    if (!IsInteractable() || !isActiveAndEnabled() || !onClick) return;
    // The handler may destroy or hide this button; it owns nothing after the call.
    auto handler = onClick;
    handler(buttonName);
}

}  // namespace engine
