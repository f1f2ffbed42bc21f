#include <SDL.h>

#include "platform/runtime/engine.h"

namespace engine {

// Window events become input, application pause and quit. Mouse coordinates arrive in the
// renderer's logical pixels (y down); the game's screen space has its origin at the bottom left.
void Engine::PumpWindowEvents() {
    SDL_Event e;
    const float height = float(m_graphics.height());
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                Quit();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                    e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    SetApplicationPaused(true);
                else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                         e.window.event == SDL_WINDOWEVENT_RESTORED)
                    SetApplicationPaused(false);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    m_input.InjectTouchDown(0, {float(e.button.x), height - float(e.button.y)});
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.state & SDL_BUTTON_LMASK)
                    m_input.InjectTouchMove(0, {float(e.motion.x), height - float(e.motion.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) m_input.InjectTouchUp(0);
                break;
            case SDL_MOUSEWHEEL:
                m_input.InjectScroll(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY
                                                                                  : e.wheel.preciseY);
                break;
            case SDL_KEYDOWN:
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                    m_input.InjectKeyDown(Key::Escape);
                if (e.key.keysym.sym == SDLK_SPACE) m_input.InjectKeyDown(Key::Space);
                if (e.key.keysym.sym == SDLK_RETURN) m_input.InjectKeyDown(Key::Return);
                break;
            case SDL_KEYUP:
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                    m_input.InjectKeyUp(Key::Escape);
                if (e.key.keysym.sym == SDLK_SPACE) m_input.InjectKeyUp(Key::Space);
                if (e.key.keysym.sym == SDLK_RETURN) m_input.InjectKeyUp(Key::Return);
                break;
            default:
                break;
        }
    }
}

}  // namespace engine
