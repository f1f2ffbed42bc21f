#include "ui/share_manager.h"

#include "common/instance.h"
#include "platform/native/share_plugin.h"
#include "platform/runtime/engine.h"

ShareManager& ShareManager::Instance() {
    return FindOrCreateInstance<ShareManager>("ShareManager", true);
}

bool ShareManager::SharePost(SocialType type, const std::string& message, const std::string& url,
                             const std::string& imageName) {
    // Without a picture the plugin gets the folder itself, as a plain path join gives it.
    const std::filesystem::path& folder = engine().dataFolder();
    const std::string imagePath = imageName.empty() ? folder.string() : (folder / imageName).string();
    return SharePostForAndroid(type, message, url, imagePath);
}

// The phone's plugin is a Java class; this build talks to the engine's stand-in for it, which takes
// the same five arguments as its static "CallSharePost".
bool ShareManager::SharePostForAndroid(SocialType type, const std::string& message, const std::string& url,
                                       const std::string& imagePath) {
    return engine().sharePlugin().CallSharePost({.target = int32_t(type),
                                                 .message = message,
                                                 .link = url,
                                                 .imagePath = imagePath,
                                                 .appId = FACEBOOK_ID});
}
