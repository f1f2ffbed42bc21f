/*
 * Links SDL's window to the engine. WindowSession puts the saved window state back at the start,
 * writes it again at the end if it changed, and holds the gamepad subsystem once started.
 * PumpWindowEvents empties SDL's queue, turning mouse, key and pad events into calls on Input and
 * window events into pause and resume; WaitForWindowEvent sleeps until there is something to pump
 * or the time runs out. Pad buttons become keys, so both reach Input by the same calls.
 */
#include "platform/runtime/private/window_events.h"

#include <SDL.h>

#include <optional>

#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/render/internal/x11_window_watch.h"
#include "platform/runtime/engine.h"

namespace engine {

namespace {

constexpr const char* kWindowStateFile = "window.json";

// Two SDL keys can give one Key: keypad Enter acts as Return and the back key as Escape. Keys
// without a match give no input.
std::optional<Key> KeyOf(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_p:
            return Key::P;
        case SDLK_m:
            return Key::M;
        default:
            return std::nullopt;
    }
}

// Buttons use the keyboard's Key values, so Input can't tell a button from its key. Others, such
// as X, are ignored.
std::optional<Key> KeyOf(SDL_GameControllerButton button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return Key::Return;
        case SDL_CONTROLLER_BUTTON_B:
            return Key::Escape;
        case SDL_CONTROLLER_BUTTON_START:
            return Key::P;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Key::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Key::Right;
        default:
            return std::nullopt;
    }
}

}  // namespace

// m_saved is loaded through m_stateFile, which must therefore be declared before it. With no saved
// state the window stays as it was opened.
WindowSession::WindowSession(Display& graphics, const std::filesystem::path& dataFolder)
    : m_graphics(graphics), m_stateFile(dataFolder / kWindowStateFile), m_saved(m_stateFile.Load()) {
    if (m_saved) m_graphics.RestoreWindowState(*m_saved);
}

// Reads the window a last time, so the Display must outlive this session.
WindowSession::~WindowSession() {
    // A window left as it was found is not written again: the synced write would only hold up the exit.
    const WindowState state = m_graphics.windowState();
    // An empty m_saved differs from any state, so with nothing loaded the state is written. A size
    // of 0 is not kept.
    if (state.width > 0 && state.height > 0 && state != m_saved) m_stateFile.Save(state);
    if (m_gamepads) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void WindowSession::StartGamepads() {
    // SDL counts the starts of a subsystem; a second one would need a second quit, and the
    // destructor makes just one.
    if (m_gamepads) return;
    // Gamepads come and go while the game runs; each one plugged in is opened by its added event.
    m_gamepads = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!m_gamepads) LogWarning(std::string("no gamepad support: ") + SDL_GetError());
}

void WaitForWindowEvent(double seconds) {
    // Given no event to fill, SDL leaves the one that arrives in the queue for PumpWindowEvents.
    // The time is cut to whole milliseconds: 0.0166 s waits 16, and anything under 0.001 s does
    // not wait.
    SDL_WaitEventTimeout(nullptr, int(seconds * 1000));
}

// Window events become input, application pause and quit. Mouse coordinates arrive in the
// renderer's logical pixels (y down); the game's screen space has its origin at the bottom left.
void PumpWindowEvents(Engine& engine, Input& input, Display& graphics, bool& windowHidden) {
    SDL_Event e;
    const float height = float(graphics.height());
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                engine.Quit();
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // The window may still be in view without focus, so windowHidden is left
                        // alone.
                        engine.SetApplicationPaused(true);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        windowHidden = true;
                        engine.SetApplicationPaused(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_EXPOSED:
                        // In view again but perhaps without focus, so the pause stays until focus
                        // is gained.
                        windowHidden = false;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        windowHidden = false;
                        engine.SetApplicationPaused(false);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // The left button plays touch 0. With a height of 720, a press at y 40 goes in at
                // 680.
                if (e.button.button == SDL_BUTTON_LEFT)
                    input.InjectTouchDown(0, {float(e.button.x), height - float(e.button.y)});
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.state & SDL_BUTTON_LMASK)
                    input.InjectTouchMove(0, {float(e.motion.x), height - float(e.motion.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) input.InjectTouchUp(0);
                break;
            case SDL_MOUSEWHEEL:
                // A flipped wheel reports its values reversed; turning the sign back gives Input
                // one direction.
                input.InjectScroll(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY
                                                                               : e.wheel.preciseY);
                break;
            case SDL_KEYDOWN:
                // A held key repeats its down event; let through, it would press the key again,
                // and F11 would keep flipping fullscreen.
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_F11) graphics.ToggleFullscreen();
                if (auto key = KeyOf(e.key.keysym.sym)) input.InjectKeyDown(*key);
                break;
            case SDL_KEYUP:
                if (auto key = KeyOf(e.key.keysym.sym)) input.InjectKeyUp(*key);
                break;
            case SDL_CONTROLLERDEVICEADDED:
                // Here which is a device index, while the removed event carries an instance id.
                // The opened pad need not be stored, as SDL finds it again by that id.
                if (!SDL_GameControllerOpen(e.cdevice.which))
                    LogWarning(std::string("gamepad not opened: ") + SDL_GetError());
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.cdevice.which))
                    SDL_GameControllerClose(pad);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
                if (auto key = KeyOf(SDL_GameControllerButton(e.cbutton.button))) input.InjectKeyDown(*key);
                break;
            case SDL_CONTROLLERBUTTONUP:
                if (auto key = KeyOf(SDL_GameControllerButton(e.cbutton.button))) input.InjectKeyUp(*key);
                break;
            case SDL_SYSWMEVENT:
                x11_window_watch::Observe(*e.syswm.msg);
                break;
            default:
                break;
        }
    }
    // A window destroyed from outside sends no quit event; the session ends as if it had.
    if (graphics.windowLost()) engine.Quit();
}

}  // namespace engine
