/*
 * Answers a tap on one list card from the item data that was copied into the button beforehand.
 */
#include "screens/more_games/our_game_item_btn.h"

#include "base/game_manager.h"
#include "base/services/firebase_manager.h"
#include "platform/device/browser.h"
#include "platform/runtime/engine.h"

namespace {

// The analytics parameter of a tap: "ourgames_" and the bundle id without the studio's prefix.
std::string AnalyticsName(std::string bundleId) {
    static const std::string kPrefix = "com.vantoro.";
    // The search resumes where the prefix was cut, so each occurrence goes, not just a leading
    // one; the prefix followed by "blocks" gives "ourgames_blocks".
    for (size_t at = bundleId.find(kPrefix); at != std::string::npos; at = bundleId.find(kPrefix, at))
        bundleId.erase(at, kPrefix.size());
    return "ourgames_" + bundleId;
}

}  // namespace

void OurGameItemBtn::OnTouchButton() {
    GameManager::Instance().PlaySound(CustomEnum::Sound::BTN_COMMON, false);
    const std::string name = AnalyticsName(m_itemData.aosBundleID);
    engine().browser().OpenURL(m_itemData.landingPageURL);
    FirebaseManager::Instance().SendAnalytics("our_games", name, "button_click");
}
