#include "platform/native/message_box.h"

#include <SDL.h>

namespace engine {

bool ShowMessageBox(const std::string& title, const std::string& message) {
    // Needs no SDL_Init and no window of ours: SDL opens the display for this box alone.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), message.c_str(), nullptr) == 0;
}

}  // namespace engine
