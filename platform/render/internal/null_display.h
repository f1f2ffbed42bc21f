#pragma once
#include "platform/render/display.h"

namespace engine {

/// Draws nothing: textures keep their sizes only, and no frame can be read back.
class NullDisplay final : public Display {
public:
    NullDisplay(int screenWidth, int screenHeight) : Display(GraphicsMode::Null, screenWidth, screenHeight) {}
    void DestroyTexture(Texture&) override {}
    void Render(const DrawList&, Color) override {}
    std::optional<Image> ReadPixels() const override { return std::nullopt; }

protected:
    void* MakeNative(const Image&) override { return nullptr; }
};

}  // namespace engine
