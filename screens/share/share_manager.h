#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "build_settings.h"
#include "platform/scene/component.h"

namespace engine {
struct LocalDate;
}

/// The bridge to the maker's native share plugin, which posts the result to a social network. The
/// game neither waits for a share to finish nor hears how it went. A desktop has no share sheet, so
/// there a share also copies the message and keeps the picture among the player's pictures.
class ShareManager : public engine::Component {
public:
    enum class SocialType : int32_t { FACEBOOK = 0, TWITTER = 1, QUENZO = 2 };

    /// The game's social-network application identifier, passed with every request.
    static inline const std::string FACEBOOK_ID = build_settings::SOCIAL_APP_ID;

    ~ShareManager() override;
    static ShareManager& Instance();

    /// One share request; `imageName` is a file in the data folder, or empty for none. False when
    /// the plugin failed the call.
    bool SharePost(SocialType type, const std::string& message, const std::string& url,
                   const std::string& imageName);

    /// What a share did on the desktop, for the share screen to tell the player.
    struct DesktopShare {
        enum class Picture { None, Kept, Downloaded, Failed };
        bool copied = false;
        Picture picture = Picture::None;
        std::filesystem::path picturePath;  // where the picture was kept
    };
    /// Puts the message on the clipboard, followed by the link unless the message holds it already, and
    /// copies the picture `imageName` of the data folder (none when empty) into its "pictures" folder,
    /// named by KeptPictureName after the score and today's date; where the platform has downloads (a
    /// browser), the kept picture is also downloaded.
    DesktopShare ShareOnDesktop(const std::string& message, const std::string& url,
                                const std::string& imageName, std::string_view scoreText);
    /// "pello-<score>-<YYYY-MM-DD>.png", or "pello-<YYYY-MM-DD>.png" without a score. Only the score's
    /// digits are taken, so no text from elsewhere can steer where the picture goes.
    static std::string KeptPictureName(std::string_view scoreText, const engine::LocalDate& date);
    static inline const std::string PICTURES_FOLDER = "pictures";

private:
    bool SharePostForAndroid(SocialType type, const std::string& message, const std::string& url,
                             const std::string& imagePath);
};
