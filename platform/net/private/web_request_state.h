#pragma once
#include <any>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/image.h"
#include "platform/core/image_fit.h"
#include "platform/net/web_request.h"

namespace engine {

/// One request as the client keeps it and its handles read it. Engine-internal; read and written on the
/// main thread only.
struct WebRequestState {
    std::string url;
    bool done = false;
    std::string error;  // empty on success
    bool timedOut = false;
    long status = 0;
    std::string body;
    std::any result;
    std::optional<Image> image;
    std::string cacheError;

    // How the client finishes it, fixed at the start.
    BodyReader reader;
    bool decodesImage = false;
    std::filesystem::path cacheFile;
    FitBox fit;
    size_t maxBodyBytes = 0;
    // The picture is being read from cacheFile rather than fetched; cleared when that read ends.
    bool readingCache = false;
};

}  // namespace engine
