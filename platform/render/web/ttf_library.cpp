/*
 * Serves the same table of SDL_ttf calls from functions bound at link time, so Load cannot fail
 * and gives the same pointer each time.
 */
#include "platform/render/internal/ttf_library.h"

namespace engine {

// The browser's SDL_ttf is linked in: there is nothing to load.
const TtfLibrary* TtfLibrary::Load() {
    // Designated initializers must keep the order in which the struct declares its members; a
    // reordering there has to be repeated here.
    static const TtfLibrary ttf{.Init = &TTF_Init,
                                .Quit = &TTF_Quit,
                                .OpenFontIndexRW = &TTF_OpenFontIndexRW,
                                .CloseFont = &TTF_CloseFont,
                                .SetFontSize = &TTF_SetFontSize,
                                .FontAscent = &TTF_FontAscent,
                                .FontDescent = &TTF_FontDescent,
                                .FontLineSkip = &TTF_FontLineSkip,
                                .FontFaceFamilyName = &TTF_FontFaceFamilyName,
                                .GlyphIsProvided32 = &TTF_GlyphIsProvided32,
                                .SizeUTF8 = &TTF_SizeUTF8,
                                .RenderUTF8_Blended = &TTF_RenderUTF8_Blended};
    return &ttf;
}

// Ready holds even before the first Load.
TtfLibrary::State TtfLibrary::state() {
    return State::Ready;
}

}  // namespace engine
