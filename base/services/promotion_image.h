#pragma once
#include <string>

#include "platform/core/image_fit.h"
#include "platform/core/math.h"
#include "platform/net/web_request.h"

namespace engine {
class Engine;
class UIImage;
}  // namespace engine

/// The cached image fetch that every promotion picture goes through: a picture is fetched from the
/// server once, kept as a PNG file named after the last piece of its path in one of the cache folders
/// under the data folder, and read from that file ever after.
namespace PromotionImage {

// The cache folders, one per kind of picture.
inline constexpr const char* OURGAMES_FOLDER = "ourgames";
inline constexpr const char* OURGAMES_BANNER_FOLDER = "ourgamesbanner";
inline constexpr const char* GAME_BANNER_FOLDER = "gamebanner";

/// The download address of a path relative to the content server: the base followed by the path, or
/// the path alone when it begins with "/".
std::string ServerAddress(const std::string& imagePath);

/// Starts fetching the picture of `imagePath`: the cached file in `folder` when there is one, otherwise
/// `downloadAddress`, whose picture (whatever its format) is then kept in that file as PNG. A cached
/// file that will not load is replaced from `downloadAddress`, once a launch. The picture comes shrunk
/// to fit `area`, keeping its shape: a server may send one far larger than its place.
engine::WebRequest Fetch(engine::Engine& engine, const std::string& imagePath, const char* folder,
                         const std::string& downloadAddress, engine::FitBox area);

/// Puts a finished fetch's picture on the widget as a sprite of the whole picture with `pivot`, sized
/// to the (fitted) picture when `nativeSize`. False, leaving the widget alone, when the fetch brought none.
bool Apply(engine::Engine& engine, const engine::WebRequest& fetch, engine::UIImage& widget,
           engine::Vector2 pivot, bool nativeSize);

}  // namespace PromotionImage
