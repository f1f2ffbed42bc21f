#pragma once
#include <cstdint>

namespace engine {

/// How new pixels meet those already drawn (straight alpha on both sides). A frame's draw list takes
/// Alpha, Additive and Opaque; the vector painter, drawing pictures, takes Alpha, SourceAtop and Erase.
/// Each draws a mode it does not take as Alpha.
enum class BlendMode : uint8_t {
    Alpha,       // on top, weighed by alpha
    Additive,    // adds colour × alpha: glows and sparks that brighten what they cover
    Opaque,      // replaces what is under it; the draw list picks it for alpha-blended geometry that has
                 // nothing to blend
    SourceAtop,  // on top, only where the picture already has alpha (shading inside a shape)
    Erase,       // removes alpha where painted (cutting holes)
};

}  // namespace engine
