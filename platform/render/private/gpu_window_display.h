#pragma once
#include <memory>

#include "platform/render/display.h"
#include "platform/render/private/sdl_window.h"

struct SDL_Renderer;

namespace engine {

/// A window drawn by SDL's renderer, with a GPU behind it: the draw list's triangles go to the GPU as
/// they are, and the renderer letterboxes the frame into the window.
class GpuWindowDisplay final : public Display {
public:
    /// Takes over the window and its renderer, which must not be SDL's software one.
    GpuWindowDisplay(std::unique_ptr<SdlWindow> window, SDL_Renderer* renderer, int width, int height);
    ~GpuWindowDisplay() override;

    void SetResolution(int width, int height) override;
    void DestroyTexture(Texture& texture) override;
    void Render(const DrawList& list, Color clear) override;
    void Present() override;
    std::optional<Image> ReadPixels() const override;

    WindowState windowState() const override { return m_window->state(); }
    void RestoreWindowState(const WindowState& state) override { m_window->Restore(state); }
    void ToggleFullscreen() override { m_window->ToggleFullscreen(); }
    bool canFullscreen() const override { return true; }
    bool windowLost() const override { return m_window->lost(); }

protected:
    void* MakeNative(const Image& image) override;

private:
    std::unique_ptr<SdlWindow> m_window;
    SDL_Renderer* m_renderer;
};

}  // namespace engine
