/*
 * Builds a picture's address, starts its fetch through the file cache and turns the result into a
 * sprite. The request that Fetch returns is what Apply takes once it has finished; Apply does not
 * wait for it.
 */
#include "base/services/promotion_image.h"

#include <filesystem>

#include "base/game_context.h"
#include "platform/net/cache_file_name.h"
#include "platform/net/web_client.h"
#include "platform/render/assets.h"
#include "platform/runtime/engine.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/ui_image.h"

namespace PromotionImage {

// The empty test has to come first, as front is undefined on an empty string. An empty path gives
// the server's base alone.
std::string ServerAddress(const std::string& imagePath) {
    if (!imagePath.empty() && imagePath.front() == '/') return imagePath;
    return GameContext::Current().settings().contentServer + imagePath;
}

engine::WebRequest Fetch(engine::Engine& engine, const std::string& imagePath, const char* folder,
                         const std::string& downloadAddress, engine::FitBox area) {
    // The file name is the path's last piece, made safe: a name like ".." never leaves the folder.
    const std::filesystem::path localPath =
        engine.dataFolder().path() / folder / engine::CacheFileName(imagePath);
    return engine.net().GetImage(downloadAddress,
                                 {.cacheFile = localPath, .readCacheFirst = true, .fit = area});
}

bool Apply(engine::Engine& engine, const engine::WebRequest& fetch, engine::UIImage& widget,
           engine::Vector2 pivot, bool nativeSize) {
    // Each test guards the next: the image pointer is checked before it is dereferenced.
    if (!fetch.succeeded() || !fetch.image() || fetch.image()->Empty()) return false;
    widget.SetOwnedSprite(engine.assets().CreateSprite(*fetch.image(), pivot));
    if (nativeSize) widget.SetNativeSize();
    return true;
}

}  // namespace PromotionImage
