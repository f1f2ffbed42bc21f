#include "platform/storage/internal/image_library.h"

namespace engine {

// The browser's SDL_image is linked in: its decoders are only set up, once.
const ImageLibrary* ImageLibrary::Load() {
    static const ImageLibrary images = [] {
        // SDL_image notes what it has set up in plain globals: set once here, before any decoder reads them.
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP);
        return ImageLibrary{.LoadPNG_RW = &IMG_LoadPNG_RW,
                            .LoadJPG_RW = &IMG_LoadJPG_RW,
                            .LoadWEBP_RW = &IMG_LoadWEBP_RW,
                            .LoadBMP_RW = &IMG_LoadBMP_RW,
                            .LoadTyped_RW = &IMG_LoadTyped_RW,
                            .SavePNG_RW = &IMG_SavePNG_RW,
                            .SaveJPG_RW = &IMG_SaveJPG_RW};
    }();
    return &images;
}

ImageLibrary::State ImageLibrary::state() {
    return State::Ready;
}

}  // namespace engine
