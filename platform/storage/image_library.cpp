#include "platform/storage/internal/image_library.h"

#include <string>

#include "platform/core/log.h"

namespace engine {

namespace {
constexpr const char* kMissing = "pictures: none can be read or written";
LibraryLoad g_load;
}  // namespace

bool OpenImageLibrary(const char* soname, ImageLibrary& images) {
    const SharedLibrary library(soname, kMissing);
    if (!library.opened()) return false;
    decltype(&IMG_Init) init = nullptr;
    const bool found = library.Find("IMG_Init", init) && library.Find("IMG_LoadPNG_RW", images.LoadPNG_RW) &&
                       library.Find("IMG_LoadJPG_RW", images.LoadJPG_RW) &&
                       library.Find("IMG_LoadWEBP_RW", images.LoadWEBP_RW) &&
                       library.Find("IMG_LoadBMP_RW", images.LoadBMP_RW) &&
                       library.Find("IMG_LoadTyped_RW", images.LoadTyped_RW) &&
                       library.Find("IMG_SavePNG_RW", images.SavePNG_RW) &&
                       library.Find("IMG_SaveJPG_RW", images.SaveJPG_RW);
    if (!found) {
        LogWarning(std::string(kMissing) + ": " + soname + " is not the SDL_image the game was built for");
        return false;
    }
    // SDL_image notes what it has set up in plain globals: set once here, before any decoder reads them.
    // A format it cannot set up fails when a picture of it is decoded.
    init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP);
    return true;
}

const ImageLibrary* ImageLibrary::Load() {
    static ImageLibrary images;
    // The soname the build links against: the library whose header the calls were compiled with.
    return g_load.Run([] { return OpenImageLibrary("libSDL2_image-2.0.so.0", images); }) ? &images : nullptr;
}

ImageLibrary::State ImageLibrary::state() {
    return g_load.state();
}

}  // namespace engine
