#pragma once
#include <SDL_ttf.h>

#include "platform/core/internal/shared_library.h"

namespace engine {

/// SDL_ttf's functions. A desktop loads the library once the first frame is on screen, or when text is
/// first laid out before that: with FreeType, HarfBuzz and GLib it brings a dozen libraries, whose
/// loading a launch need not wait for. The browser links it in.
struct TtfLibrary {
    decltype(&TTF_Init) Init;
    decltype(&TTF_Quit) Quit;
    decltype(&TTF_OpenFontIndexRW) OpenFontIndexRW;
    decltype(&TTF_CloseFont) CloseFont;
    decltype(&TTF_SetFontSize) SetFontSize;
    decltype(&TTF_FontAscent) FontAscent;
    decltype(&TTF_FontDescent) FontDescent;
    decltype(&TTF_FontLineSkip) FontLineSkip;
    decltype(&TTF_FontFaceFamilyName) FontFaceFamilyName;
    decltype(&TTF_GlyphIsProvided32) GlyphIsProvided32;
    decltype(&TTF_SizeUTF8) SizeUTF8;
    decltype(&TTF_RenderUTF8_Blended) RenderUTF8_Blended;

    using State = LibraryState;
    /// Loads the library, once, and returns it; null where it cannot be loaded (logged). Blocks while
    /// another thread loads it.
    static const TtfLibrary* Load();
    /// How far loading has got, without waiting.
    static State state();
};

/// Fills `ttf` from the library of `soname` (Load opens the build's own); false, logged, where it cannot
/// be opened or lacks a function.
bool OpenTtfLibrary(const char* soname, TtfLibrary& ttf);

}  // namespace engine
