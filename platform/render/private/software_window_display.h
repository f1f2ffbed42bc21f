#pragma once
#include <memory>
#include <string>

#include "platform/render/private/frame_scaler.h"
#include "platform/render/private/raster_display.h"
#include "platform/render/private/sdl_window.h"

struct SDL_Surface;

namespace engine {

/// A window whose frames the rasteriser draws into the window's own surface, for machines where SDL's
/// renderer would have no GPU behind it: SDL's software renderer blends pixel by pixel without SIMD and
/// scales every sprite to the window on its own, where the rasteriser draws the frame once.
class SoftwareWindowDisplay final : public RasterDisplay {
public:
    /// Takes over the window; null with a reason when it has no surface to draw on.
    static std::unique_ptr<SoftwareWindowDisplay> Open(std::unique_ptr<SdlWindow> window, int width,
                                                       int height, std::string& error);
    ~SoftwareWindowDisplay() override;

    void Render(const DrawList& list, Color clear) override;
    void Present() override;
    std::optional<Image> ReadPixels() const override;

    WindowState windowState() const override { return m_window->state(); }
    void RestoreWindowState(const WindowState& state) override { m_window->Restore(state); }
    void ToggleFullscreen() override { m_window->ToggleFullscreen(); }
    bool canFullscreen() const override { return true; }
    bool windowLost() const override { return m_window->lost(); }

private:
    SoftwareWindowDisplay(std::unique_ptr<SdlWindow> window, int width, int height);
    /// The frame at the rendering resolution, in the window surface's pixel format where the rasteriser
    /// can draw that one.
    SDL_Surface* FrameSurface(const SDL_Surface& window);

    std::unique_ptr<SdlWindow> m_window;
    SDL_Surface* m_frame = nullptr;  // the frame before it is scaled to the window
    FrameScaler m_scaler;            // and what scales it
};

}  // namespace engine
