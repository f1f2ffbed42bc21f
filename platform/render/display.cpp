#include "platform/render/display.h"

#include <algorithm>

namespace engine {

Display::Display(GraphicsMode mode, int screenWidth, int screenHeight)
    : m_mode(mode),
      m_width(screenWidth),
      m_height(screenHeight),
      m_screenWidth(screenWidth),
      m_screenHeight(screenHeight) {}

void Display::SetResolution(int width, int height) {
    m_width = width;
    m_height = height;
}

void Display::SetScreenSize(int width, int height) {
    m_screenWidth = width;
    m_screenHeight = height;
}

std::unique_ptr<Texture> Display::CreateTexture(const Image& image) {
    auto texture = std::make_unique<Texture>();
    texture->width = image.width;
    texture->height = image.height;
    Upload(*texture, image);
    return texture;
}

void Display::Upload(Texture& texture, const Image& image) {
    texture.opaque = !image.Empty() && std::all_of(image.pixels.begin(), image.pixels.end(),
                                                   [](uint32_t p) { return Image::A(p) == 255; });
    if (image.Empty()) return;
    void* native = MakeNative(image);
    if (!native) return;
    DestroyTexture(texture);
    texture.width = image.width;
    texture.height = image.height;
    texture.native = native;
}

}  // namespace engine
