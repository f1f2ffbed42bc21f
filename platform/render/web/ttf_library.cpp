#include "platform/render/internal/ttf_library.h"

namespace engine {

// The browser's SDL_ttf is linked in: there is nothing to load.
const TtfLibrary* TtfLibrary::Load() {
    static const TtfLibrary ttf{&TTF_Init,
                                &TTF_Quit,
                                &TTF_OpenFontIndexRW,
                                &TTF_CloseFont,
                                &TTF_FontAscent,
                                &TTF_FontDescent,
                                &TTF_FontLineSkip,
                                &TTF_FontFaceFamilyName,
                                &TTF_GlyphIsProvided32,
                                &TTF_SizeUTF8,
                                &TTF_RenderUTF8_Blended};
    return &ttf;
}

TtfLibrary::State TtfLibrary::state() {
    return State::Ready;
}

}  // namespace engine
