#pragma once
#include <SDL_image.h>

#include "platform/core/internal/shared_library.h"

namespace engine {

/// SDL_image's functions, with its PNG, JPEG and WebP decoders set up. A desktop loads the library once
/// the first frame is on screen, or when a picture is first read or written before that: with libpng,
/// libjpeg, libtiff and libwebp it brings a dozen libraries, whose loading a launch need not wait for.
/// The browser links it in.
struct ImageLibrary {
    decltype(&IMG_LoadPNG_RW) LoadPNG_RW;
    decltype(&IMG_LoadJPG_RW) LoadJPG_RW;
    decltype(&IMG_LoadWEBP_RW) LoadWEBP_RW;
    decltype(&IMG_LoadBMP_RW) LoadBMP_RW;
    decltype(&IMG_LoadTyped_RW) LoadTyped_RW;
    decltype(&IMG_SavePNG_RW) SavePNG_RW;
    decltype(&IMG_SaveJPG_RW) SaveJPG_RW;

    using State = LibraryState;
    /// Loads the library and sets up its decoders, once, and returns it; null where it cannot be loaded
    /// (logged). Blocks while another thread loads it. Its functions may then be called on any thread.
    static const ImageLibrary* Load();
    /// How far loading has got, without waiting.
    static State state();
};

/// Fills `images` from the library of `soname` (Load opens the build's own) and sets up its decoders;
/// false, logged, where it cannot be opened or lacks a function.
bool OpenImageLibrary(const char* soname, ImageLibrary& images);

}  // namespace engine
