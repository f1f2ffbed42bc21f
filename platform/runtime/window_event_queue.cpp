/*
 * Puts keyboard, mouse, pad and window events on SDL's queue, so that PumpWindowEvents in
 * window_events.cpp handles them as it does real ones. Each Post function fills a zeroed SDL_Event
 * with the fields that tell its kind and pushes it; SDL copies the event, so a local one will do.
 * The events are acted on when the queue is next polled.
 */
#include "platform/runtime/private/window_event_queue.h"

#include <SDL.h>

namespace engine::window_event_queue {

namespace {

SDL_Keycode SdlKey(KeyCode key) {
    switch (key) {
        case KeyCode::Escape:
            return SDLK_ESCAPE;
        case KeyCode::Space:
            return SDLK_SPACE;
        case KeyCode::Return:
            return SDLK_RETURN;
        case KeyCode::Up:
            return SDLK_UP;
        case KeyCode::Down:
            return SDLK_DOWN;
        case KeyCode::Left:
            return SDLK_LEFT;
        case KeyCode::Right:
            return SDLK_RIGHT;
        case KeyCode::P:
            return SDLK_p;
        case KeyCode::M:
            return SDLK_m;
        case KeyCode::F11:
            return SDLK_F11;
    }
    // For a key with no case above; KeyOf turns it into no input.
    return SDLK_UNKNOWN;
}

SDL_GameControllerButton SdlButton(PadButton button) {
    switch (button) {
        case PadButton::A:
            return SDL_CONTROLLER_BUTTON_A;
        case PadButton::B:
            return SDL_CONTROLLER_BUTTON_B;
        case PadButton::Start:
            return SDL_CONTROLLER_BUTTON_START;
        case PadButton::X:
            return SDL_CONTROLLER_BUTTON_X;
        case PadButton::DpadUp:
            return SDL_CONTROLLER_BUTTON_DPAD_UP;
        case PadButton::DpadDown:
            return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
        case PadButton::DpadLeft:
            return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
        case PadButton::DpadRight:
            return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    }
    return SDL_CONTROLLER_BUTTON_INVALID;
}

}  // namespace

void PostKey(KeyCode key, bool down) {
    // The zeroed repeat field marks a fresh press; PumpWindowEvents drops repeated ones.
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = SdlKey(key);
    SDL_PushEvent(&e);
}

// The point has y down and is cut to whole pixels: (100.7, 40.2) is posted as (100, 40), which a
// 720-high display turns into a touch at (100, 680).
void PostMouseButton(Vector2 point, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = int(point.x);
    e.button.y = int(point.y);
    SDL_PushEvent(&e);
}

void PostPadButton(PadButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    // SDL's invalid button is -1, which becomes 255 in this byte and matches no case in KeyOf.
    e.cbutton.button = uint8_t(SdlButton(button));
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
}

// Minimised pauses the application by itself, but Restored only clears the hidden flag; it takes
// FocusGained to resume.
void PostWindowChange(WindowChange change) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    switch (change) {
        case WindowChange::FocusLost:
            e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
            break;
        case WindowChange::FocusGained:
            e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
            break;
        case WindowChange::Minimised:
            e.window.event = SDL_WINDOWEVENT_MINIMIZED;
            break;
        case WindowChange::Restored:
            e.window.event = SDL_WINDOWEVENT_RESTORED;
            break;
    }
    SDL_PushEvent(&e);
}

}  // namespace engine::window_event_queue
