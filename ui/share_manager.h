#pragma once
#include <cstdint>
#include <string>

#include "build_settings.h"
#include "platform/scene/component.h"

/// The bridge to the maker's native share plugin, which posts the result to a social network. The
/// game neither waits for a share to finish nor hears how it went.
class ShareManager : public engine::Component {
public:
    enum class SocialType : int32_t { FACEBOOK = 0, TWITTER = 1, QUENZO = 2 };

    /// The game's social-network application identifier, passed with every request.
    static inline const std::string FACEBOOK_ID = build_settings::SOCIAL_APP_ID;

    static ShareManager& Instance();

    /// One share request; `imageName` is a file in the data folder, or empty for none. False when
    /// the plugin failed the call.
    bool SharePost(SocialType type, const std::string& message, const std::string& url,
                   const std::string& imageName);

private:
    bool SharePostForAndroid(SocialType type, const std::string& message, const std::string& url,
                             const std::string& imagePath);
};
