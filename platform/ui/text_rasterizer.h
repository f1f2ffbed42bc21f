#pragma once
#include <string_view>

#include "platform/core/image.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

/// Turns a text into a white picture with alpha (the label's colour tints it when drawn).
class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    virtual Image Render(std::string_view utf8, int pixelSize, bool bold, TextAlign align) = 0;
};

}  // namespace engine
