/*
 * Builds the reply to one request: the path is resolved, the file is read whole, and JSON text
 * gets the base address filled in. A failure in either of the first two steps returns the default
 * reply, a 404 without a body.
 */
#include "tools/content_server/content_reply.h"

#include <optional>

#include "platform/storage/data_folder.h"
#include "tools/content_server/base_placeholder.h"
#include "tools/content_server/content_path.h"
#include "tools/content_server/content_type.h"

namespace content_server {

ContentReply ReplyFor(const std::filesystem::path& root, std::string_view requestPath,
                      std::string_view baseAddress) {
    const std::optional<std::filesystem::path> file = ResolveContentPath(root, requestPath);
    if (!file) return {};
    const std::optional<std::vector<uint8_t>> bytes = engine::ReadFile(*file);
    if (!bytes) return {};
    ContentReply reply{200, std::string(ContentTypeFor(*file)), std::string(bytes->begin(), bytes->end())};
    if (reply.contentType == "application/json") reply.body = SubstituteBase(reply.body, baseAddress);
    return reply;
}

}  // namespace content_server
