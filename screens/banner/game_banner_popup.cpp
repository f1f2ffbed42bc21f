/*
 * Asks the feed for banners, picks an eligible one at random, fetches its picture and opens the
 * panel only once the picture has been applied. Control runs from ShowGameBannerPopup through the
 * feed's answer to OnFeed, which activates the object and starts CSetGameBanner. The flag in
 * GameManager is set only on success, so a failed attempt leaves a later call free to try again.
 */
#include "screens/banner/game_banner_popup.h"

#include <utility>
#include <vector>

#include "base/config.h"
#include "base/game_context.h"
#include "base/game_manager.h"
#include "base/services/net_manager.h"
#include "base/services/promotion_image.h"
#include "platform/core/random.h"
#include "platform/device/browser.h"
#include "platform/runtime/engine.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_image.h"
#include "widgets/popup_curve.h"

void GameBannerPopup::Start() {
    gameObject().SetActive(false);
}

// The backdrop copies the panel's active state on each update, so whatever closes the panel need
// not know about it.
void GameBannerPopup::Update() {
    const bool shown = m_popupCurve->gameObject().activeSelf();
    if (m_dimObj->activeSelf() != shown) m_dimObj->SetActive(shown);
}

void GameBannerPopup::OnDisable() {
    // The reference is emptied before the sprite is let go, so a second disable finds nothing to
    // release.
    if (engine::UIImage* picture = std::exchange(m_shownPicture, {}).Get()) picture->SetOwnedSprite(nullptr);
}

void GameBannerPopup::ShowGameBannerPopup() {
    if (GameManager::Instance().IsGameBannerPopup()) return;
    // The feed may answer after a restart has unloaded this popup: the answer then goes nowhere.
    engine::ComponentRef<GameBannerPopup> self(*this);
    // Nobody asked for the popup: a feed that does not come shows nothing, not an alert over the play.
    NetManager::Instance().GetFeed<JsonData::GameBannerJsonArray>(
        GameContext::Current().settings().GameBannerFeed(),
        [self](const JsonData::GameBannerJsonArray& feed) {
            if (GameBannerPopup* popup = self.Get()) popup->OnFeed(feed);
        },
        [](const std::string&) {}, false, NetManager::Requester::GAME);
}

void GameBannerPopup::OnFeed(const JsonData::GameBannerJsonArray& feed) {
    m_gameBannerJsonArray = feed;
    if (!m_gameBannerJsonArray.isActive) return;
    // Start switches the object off, so it is turned on again before the coroutine begins.
    gameObject().SetActive(true);
    StartCoroutine(CSetGameBanner());
}

engine::Routine GameBannerPopup::CSetGameBanner() {
    std::vector<JsonData::GameBannerJson> candidates;
    // The game does not promote itself: an entry with its own id is dropped along with the
    // inactive ones.
    for (const auto& banner : m_gameBannerJsonArray.games)
        if (banner.aosBundleID != Config::APPLICATION_ID && banner.isActive) candidates.push_back(banner);
    // Must come before the random pick, as an empty list has no index to choose.
    if (candidates.empty()) co_return;
    const JsonData::GameBannerJson chosen =
        candidates[size_t(GameManager::Instance().promotionRandom().Range(0, int32_t(candidates.size())))];
    m_landingPageURL = chosen.landingPageURL;
    if (chosen.imagePath.empty()) co_return;
    engine::WebRequest fetch =
        PromotionImage::Fetch(engine(), chosen.imagePath, PromotionImage::GAME_BANNER_FOLDER,
                              PromotionImage::ServerAddress(chosen.imagePath), m_bannerArea);
    co_await fetch;
    if (PromotionImage::Apply(engine(), fetch, *m_gameBannerImage, {0.5f, 0.5f}, true)) {
        m_shownPicture = engine::ComponentRef<engine::UIImage>(*m_gameBannerImage);
        m_popupCurve->gameObject().SetActive(true);
        GameManager::Instance().SetIsGameBannerPopup(true);
    } else {
        gameObject().SetActive(false);
    }
}

// The sound plays for any name; only the two names below do more.
void GameBannerPopup::OnTouchButton(const std::string& name) {
    GameManager::Instance().PlaySound(CustomEnum::Sound::BTN_COMMON, false);
    if (name == "CLOSE")
        m_popupCurve->ClosePopup();
    else if (name == "LANDING")
        engine().browser().OpenURL(m_landingPageURL);
}
