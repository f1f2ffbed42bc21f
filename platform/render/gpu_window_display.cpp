/*
 * Draws batched triangles into a window through an SDL renderer. Images become SDL textures held
 * in a texture's untyped native pointer, which Render casts back and DestroyTexture frees. Each
 * frame is cleared and drawn by Render, then shown by Present, with coordinates given in the
 * logical resolution that SDL fits to the window. Once the window is lost, drawing, presenting and
 * reading back do nothing.
 */
#include "platform/render/private/gpu_window_display.h"

#include <SDL.h>

#include "platform/core/log.h"

namespace engine {

// Render passes the draw list's vertices to SDL by casting the pointer, without copying, so a
// change to the vertex layout must keep matching SDL's field for field.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "Vertex must match SDL_Vertex");

GpuWindowDisplay::GpuWindowDisplay(std::unique_ptr<SdlWindow> window, SDL_Renderer* renderer, int width,
                                   int height)
    : Display(GraphicsMode::Window, width, height), m_window(std::move(window)), m_renderer(renderer) {
    int screenWidth = width, screenHeight = height;
    SDL_GetRendererOutputSize(m_renderer, &screenWidth, &screenHeight);
    SetScreenSize(screenWidth, screenHeight);
    SDL_RenderSetLogicalSize(m_renderer, width, height);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    SDL_RenderPresent(m_renderer);
}

GpuWindowDisplay::~GpuWindowDisplay() {
    // Members are destroyed after this body runs, so m_window still exists here.
    SDL_DestroyRenderer(m_renderer);  // before its window
}

void GpuWindowDisplay::SetResolution(int width, int height) {
    Display::SetResolution(width, height);
    SDL_RenderSetLogicalSize(m_renderer, width, height);
}

void* GpuWindowDisplay::MakeNative(const Image& image) {
    SDL_Texture* t = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       image.width, image.height);
    if (!t) {
        LogWarning(std::string("texture not created: ") + SDL_GetError());
        return nullptr;
    }
    // The pitch is in bytes: four per pixel, rows tightly packed.
    SDL_UpdateTexture(t, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

void GpuWindowDisplay::DestroyTexture(Texture& texture) {
    if (!texture.native) return;
    SDL_DestroyTexture(static_cast<SDL_Texture*>(texture.native));
    texture.native = nullptr;
}

void GpuWindowDisplay::Render(const DrawList& list, Color clear) {
    if (windowLost()) return;  // nothing left to draw into
    SDL_SetRenderDrawColor(m_renderer, math::UnitToByte(clear.r), math::UnitToByte(clear.g),
                           math::UnitToByte(clear.b), 255);
    SDL_RenderClear(m_renderer);
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices().data());
    const uint32_t firstVisible = list.firstVisibleVertex();
    // Batches are taken by value, so trimming one below leaves the list unchanged.
    for (DrawBatch b : list.batches()) {
        if (b.firstVertex + b.vertexCount <= firstVisible) continue;
        if (b.firstVertex < firstVisible) {
            // With firstVisible 12, a batch of 12 vertices starting at 6 becomes 6 vertices
            // starting at 12. The count must shrink first, as it needs the old start.
            b.vertexCount -= firstVisible - b.firstVertex;
            b.firstVertex = firstVisible;
        }
        SDL_Texture* t = b.texture ? static_cast<SDL_Texture*>(b.texture->native) : nullptr;
        // A texture whose native one could not be made is skipped; passing null on would draw its
        // quads as flat colour.
        if (b.texture && !t) continue;
        // Flat geometry takes the renderer's draw mode (SDL's default, none, would overwrite the
        // pixels with translucent colour); textured geometry takes the texture's.
        SDL_BlendMode mode = b.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD
                             : b.blend == BlendMode::Opaque ? SDL_BLENDMODE_NONE
                                                            : SDL_BLENDMODE_BLEND;
        if (t)
            SDL_SetTextureBlendMode(t, mode);
        else
            SDL_SetRenderDrawBlendMode(m_renderer, mode);
        SDL_RenderGeometry(m_renderer, t, vertices + b.firstVertex, int(b.vertexCount), nullptr, 0);
    }
}

void GpuWindowDisplay::Present() {
    if (!windowLost()) SDL_RenderPresent(m_renderer);
}

std::optional<Image> GpuWindowDisplay::ReadPixels() const {
    if (windowLost()) return std::nullopt;  // its frame went with it
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    Image image(w, h);
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), w * 4) != 0)
        return std::nullopt;
    return image;
}

}  // namespace engine
