#pragma once
#include <memory>
#include <optional>

#include "platform/core/image.h"
#include "platform/render/draw_list.h"
#include "platform/render/texture.h"
#include "platform/render/window_state.h"

namespace engine {

/// What a launch asks to be shown on.
enum class GraphicsMode {
    Window,    // a resizable window, letterboxed to the rendering resolution
    Headless,  // an off-screen frame; no video driver needed
    Null       // draws nothing at all (simulation only)
};

/// A picture made ready for its upload on any thread (a picture worker's): the back end's own form of it
/// where that can be made off the main thread (the rasteriser's texels), else the image itself.
struct PreparedPicture {
    PreparedPicture() = default;
    /// The image as it is, for a back end that makes its texture on the main thread.
    PreparedPicture(Image picture);  // NOLINT(google-explicit-constructor): a drawn image is one
    int width = 0, height = 0;
    bool opaque = false;
    Image image;                                               // empty once the back end took it over
    std::unique_ptr<void, void (*)(void*)> native{nullptr, nullptr};  // freed with this unless uploaded
};

/// Where frames go, at the rendering resolution: a window, an off-screen frame, or nowhere. The back ends
/// (GpuWindowDisplay, SoftwareWindowDisplay, HeadlessDisplay, NullDisplay) are chosen when the engine
/// opens (OpenDisplay).
class Display {
public:
    /// The rendering resolution starts as the screen's size.
    Display(GraphicsMode mode, int screenWidth, int screenHeight);
    virtual ~Display() = default;
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// The mode the display serves; a window's back end is either window display.
    GraphicsMode mode() const { return m_mode; }
    /// Size of the "device screen" the game fits itself to: the window's pixels, or the frame's.
    int screenWidth() const { return m_screenWidth; }
    int screenHeight() const { return m_screenHeight; }
    /// The rendering resolution; a window letterboxes it.
    virtual void SetResolution(int width, int height);
    int width() const { return m_width; }
    int height() const { return m_height; }

    std::unique_ptr<Texture> CreateTexture(const Image& image);
    /// Gives an existing texture the image's pixels and size; on a display that draws nothing, only
    /// whether it is opaque.
    void Upload(Texture& texture, const Image& image);
    /// The same for a picture made ready (see Preparer), which is taken over.
    void Upload(Texture& texture, PreparedPicture picture);
    /// What readies a picture for Upload on any thread. A free function: a picture being made ready may
    /// outlive the display (it is thrown away at exit).
    using Preparer = PreparedPicture (*)(Image image);
    virtual Preparer preparer() const { return [](Image image) { return PreparedPicture(std::move(image)); }; }
    virtual void DestroyTexture(Texture& texture) = 0;

    virtual void Render(const DrawList& list, Color clear) = 0;
    virtual void Present() {}
    /// The last rendered frame; none where nothing is drawn, or the window is gone.
    virtual std::optional<Image> ReadPixels() const = 0;

    /// The window's size (when not filling the screen) and whether it fills the screen; nothing without
    /// a window.
    virtual WindowState windowState() const { return {}; }
    /// Puts the window back as the player left it, within the display's and the window's limits.
    virtual void RestoreWindowState(const WindowState&) {}
    virtual void ToggleFullscreen() {}
    /// Whether the player can switch full screen on and off here: a desktop's window can, a frame drawn
    /// off screen cannot. The game offers the choice only where it is.
    virtual bool canFullscreen() const { return false; }
    bool isFullscreen() const { return windowState().fullscreen; }
    /// Fills the screen or leaves it, where the display can; kept with the window's size.
    void SetFullscreen(bool fullscreen) {
        if (canFullscreen() && fullscreen != isFullscreen()) ToggleFullscreen();
    }
    /// Another program destroyed the window: the session should end the usual way.
    virtual bool windowLost() const { return false; }

protected:
    /// The back end's own handle for the image's pixels, which DestroyTexture frees; null where nothing
    /// is drawn, or when it cannot be made (logged).
    virtual void* MakeNative(const Image& image) = 0;
    void SetScreenSize(int width, int height);

private:
    void Adopt(Texture& texture, void* native, int width, int height);

    GraphicsMode m_mode;
    int m_width, m_height;
    int m_screenWidth, m_screenHeight;
};

}  // namespace engine
