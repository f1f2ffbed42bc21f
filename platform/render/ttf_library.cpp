/*
 * Fills a table of SDL_ttf function pointers from a shared library at run time. Load hands the
 * opening step to g_load and gives out the table only when that succeeds, so a caller must be
 * ready for null and draw no text then. The state query reads the same g_load.
 */
#include "platform/render/internal/ttf_library.h"

#include <string>

#include "platform/core/log.h"

namespace engine {

namespace {
constexpr const char* kMissing = "fonts: no text is drawn";
LibraryLoad g_load;
}  // namespace

bool OpenTtfLibrary(const char* soname, TtfLibrary& ttf) {
    const SharedLibrary library(soname, kMissing);
    if (!library.opened()) return false;
    // The chain stops at the first name not found, leaving the later ones unasked for, so the
    // table is fit for use only when this is true.
    const bool found = library.Find("TTF_Init", ttf.Init) && library.Find("TTF_Quit", ttf.Quit) &&
                       library.Find("TTF_OpenFontIndexRW", ttf.OpenFontIndexRW) &&
                       library.Find("TTF_CloseFont", ttf.CloseFont) &&
                       library.Find("TTF_SetFontSize", ttf.SetFontSize) &&
                       library.Find("TTF_FontAscent", ttf.FontAscent) &&
                       library.Find("TTF_FontDescent", ttf.FontDescent) &&
                       library.Find("TTF_FontLineSkip", ttf.FontLineSkip) &&
                       library.Find("TTF_FontFaceFamilyName", ttf.FontFaceFamilyName) &&
                       library.Find("TTF_GlyphIsProvided32", ttf.GlyphIsProvided32) &&
                       library.Find("TTF_SizeUTF8", ttf.SizeUTF8) &&
                       library.Find("TTF_RenderUTF8_Blended", ttf.RenderUTF8_Blended);
    if (!found)
        LogWarning(std::string(kMissing) + ": " + soname + " is not the SDL_ttf the game was built for");
    return found;
}

const TtfLibrary* TtfLibrary::Load() {
    // Static, so the pointer given out stays valid after the call and the captureless lambda can
    // reach the table.
    static TtfLibrary ttf;
    // The soname the build links against: the library whose header the calls were compiled with.
    return g_load.Run([] { return OpenTtfLibrary("libSDL2_ttf-2.0.so.0", ttf); }) ? &ttf : nullptr;
}

TtfLibrary::State TtfLibrary::state() {
    return g_load.state();
}

}  // namespace engine
