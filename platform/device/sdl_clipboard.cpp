/*
 * Hands text to SDL's clipboard and turns its zero-on-success result into true, or a logged
 * warning and false.
 */
#include "platform/device/internal/sdl_clipboard.h"

#include <SDL.h>

#include "platform/core/log.h"

namespace engine {

bool SdlClipboard::Put(const std::string& plain) {
    if (SDL_SetClipboardText(plain.c_str()) == 0) return true;
    LogWarning(std::string("Could not put the text on the clipboard: ") + SDL_GetError());
    return false;
}

}  // namespace engine
