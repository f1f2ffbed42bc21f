#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/image.h"
#include "platform/render/draw_list.h"
#include "platform/render/texture.h"
#include "platform/render/window_state.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

enum class GraphicsMode {
    Window,    // a resizable window, letterboxed to the rendering resolution
    Headless,  // an off-screen software surface; no video driver needed
    Null       // draws nothing at all (simulation only)
};

struct PixelTarget;

/// The drawing back end: a window or an off-screen frame at the rendering resolution. A window with a
/// GPU renderer is drawn by SDL; off-screen frames, and windows that would get SDL's software renderer,
/// are drawn by the engine's own rasteriser.
class GraphicsDevice {
public:
    GraphicsDevice() = default;
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    /// Opens the back end; false with a reason in `error` when a window cannot be opened.
    bool Open(GraphicsMode mode, int width, int height, const std::string& title, std::string& error);
    GraphicsMode mode() const { return m_mode; }

    /// Size of the "device screen" the game fits itself to: the window's pixels, or the surface's.
    /// Open takes the headless surface's size as the screen and as the first rendering resolution.
    int screenWidth() const { return m_screenWidth; }
    int screenHeight() const { return m_screenHeight; }
    /// The rendering resolution; the window letterboxes it.
    void SetResolution(int width, int height);
    int width() const { return m_width; }
    int height() const { return m_height; }

    std::unique_ptr<Texture> CreateTexture(const Image& image);
    /// Gives an existing texture the image's pixels and size; nothing on the null device.
    void Upload(Texture& texture, const Image& image);
    void DestroyTexture(Texture& texture);

    void Render(const DrawList& list, Color clear);
    void Present();
    /// The last rendered frame; none on the null device.
    std::optional<Image> ReadPixels() const;

    /// The window's size (when not filling the screen) and whether it fills the screen.
    WindowState windowState() const;
    /// Puts the window back as the player left it; sizes beyond the display are clamped to it, and sizes
    /// below the window's smallest (half the first rendering resolution, still readable) to that.
    void RestoreWindowState(const WindowState& state);
    void ToggleFullscreen();
    /// Another program destroyed the window: the session should end the usual way.
    bool windowLost() const;

private:
    bool OpenWindow(int width, int height, const std::string& title, std::string& error);
    /// Pixels of `width` x `height`, the frame letterboxed into them.
    PixelTarget Target(void* pixels, int width, int height, int pitchBytes) const;
    void RenderToWindowSurface(const DrawList& list, Color clear);
    /// The frame at the rendering resolution, in the window surface's pixel format where the rasteriser
    /// can draw that one.
    SDL_Surface* FrameSurface(const SDL_Surface& window);

    GraphicsMode m_mode = GraphicsMode::Null;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;  // a GPU window's only
    bool m_software = false;             // the rasteriser draws: off screen, or into the window's surface
    std::vector<uint32_t> m_pixels;      // the off-screen frame
    SDL_Surface* m_frame = nullptr;      // a software window's frame, before it is scaled to the window
    int m_width = 640, m_height = 1136;
    int m_screenWidth = 640, m_screenHeight = 1136;
    int m_windowedWidth = 0, m_windowedHeight = 0;
    int m_minimumWidth = 0, m_minimumHeight = 0;
};

}  // namespace engine
