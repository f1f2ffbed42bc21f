/*
 * Keeps the rendering and screen sizes, and gives textures their pixels on behalf of the back
 * ends. Both uploads record the opacity, get a native handle and pass it to Adopt, which swaps it
 * for the texture's old one.
 */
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
    // Adopt leaves the size alone when there is no handle, so it is set here first.
    texture->width = image.width;
    texture->height = image.height;
    Upload(*texture, image);
    return texture;
}

namespace {
bool IsOpaque(const Image& image) {
    // An image without pixels must be ruled out first, as all_of is true for an empty range.
    return !image.Empty() &&
           std::all_of(image.pixels.begin(), image.pixels.end(), [](uint32_t p) { return Image::A(p) == 255; });
}
}  // namespace

// Members initialise in declaration order, with image last, so the size and opacity are read
// before the pixels are moved away.
PreparedPicture::PreparedPicture(Image picture)
    : width(picture.width), height(picture.height), opaque(IsOpaque(picture)), image(std::move(picture)) {}

void Display::Upload(Texture& texture, const Image& image) {
    texture.opaque = IsOpaque(image);
    if (!image.Empty()) Adopt(texture, MakeNative(image), image.width, image.height);
}

void Display::Upload(Texture& texture, PreparedPicture picture) {
    texture.opaque = picture.opaque;
    if (picture.width <= 0 || picture.height <= 0) return;
    // Once released, the handle is no longer freed with the picture: the texture holds it until
    // DestroyTexture.
    void* native = picture.native ? picture.native.release() : MakeNative(picture.image);
    Adopt(texture, native, picture.width, picture.height);
}

void Display::Adopt(Texture& texture, void* native, int width, int height) {
    // Without a new handle the texture keeps its old one and its size.
    if (!native) return;
    DestroyTexture(texture);
    texture.width = width;
    texture.height = height;
    texture.native = native;
}

}  // namespace engine
