#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace content_server {

/// What the server answers to one GET.
struct ContentReply {
    int status = 404;
    std::string contentType;
    std::string body;
};

/// The answer to a GET of `requestPath` (decoded, from the URL) in the folder at `root` (canonical):
/// the file's bytes with its content type, JSON files with the base placeholder filled in with
/// `baseAddress`; 404 for anything that is not a regular file inside the folder.
ContentReply ReplyFor(const std::filesystem::path& root, std::string_view requestPath,
                      std::string_view baseAddress);

}  // namespace content_server
