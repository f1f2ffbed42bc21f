/*
 * Fetches the banner feed, picks one eligible banner at random and shows it once its image has
 * loaded. ShowGameBannerPopup hands the answer to OnFeed, which stores the feed and, if it is
 * active, starts CSetGameBanner; that coroutine fills the image and opens the popup curve. Update
 * keeps the dimming in step with the curve, while OnTouchButton closes the popup or opens the
 * chosen banner's link.
 */
#include "online/game_banner_popup.h"

#include <vector>

#include "common/config.h"
#include "manager/game_manager.h"
#include "manager/popup_curve.h"
#include "online/net_manager.h"
#include "online/promotion_image.h"
#include "platform/device/browser.h"
#include "platform/runtime/engine.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/game_object.h"

void GameBannerPopup::Start() {
    gameObject().SetActive(false);
}

void GameBannerPopup::Update() {
    const bool shown = m_popupCurve->gameObject().activeSelf();
    // The dimming follows the curve's object, so whatever hides the curve hides it too.
    if (m_dimObj->activeSelf() != shown) m_dimObj->SetActive(shown);
}

void GameBannerPopup::ShowGameBannerPopup() {
    if (GameManager::Instance().IsGameBannerPopup()) return;
    // The feed may answer after a restart has unloaded this popup: the answer then goes nowhere.
    engine::ComponentRef<GameBannerPopup> self(*this);
    // The empty error handler keeps a failed request silent, since NetManager alerts when no
    // handler is given; a time-out still raises its alert.
    NetManager::Instance().Get(
        Config::GAME_BANNER_ADDRESS,
        [self](const engine::WebRequest& request) {
            if (GameBannerPopup* popup = self.Get()) popup->OnFeed(request);
        },
        [](const std::string&) {}, false);
}

void GameBannerPopup::OnFeed(const engine::WebRequest& request) {
    JsonData::GameBannerJsonArray feed;
    if (!JsonData::ReadFeed(request.text(), feed)) return;  // an unusable feed shows nothing
    m_gameBannerJsonArray = std::move(feed);
    if (!m_gameBannerJsonArray.isActive) return;
    gameObject().SetActive(true);
    StartCoroutine(CSetGameBanner());
}

engine::Routine GameBannerPopup::CSetGameBanner() {
    std::vector<JsonData::GameBannerJson> candidates;
    for (const auto& banner : m_gameBannerJsonArray.games)
        if (banner.aosBundleID != Config::APPLICATION_ID && banner.isActive) candidates.push_back(banner);
    if (candidates.empty()) co_return;
    // The emptiness check must stay ahead of this draw, as zero candidates leave no valid index.
    const JsonData::GameBannerJson chosen =
        candidates[size_t(engine().random().Range(0, int32_t(candidates.size())))];
    m_landingPageURL = chosen.landingPageURL;
    if (chosen.imagePath.empty()) co_return;
    engine::WebRequest fetch =
        PromotionImage::Fetch(engine(), chosen.imagePath, PromotionImage::GAME_BANNER_FOLDER,
                              PromotionImage::ServerAddress(chosen.imagePath), m_bannerArea);
    co_await fetch;
    if (PromotionImage::Apply(engine(), fetch, *m_gameBannerImage, {0.5f, 0.5f}, true)) {
        m_popupCurve->gameObject().SetActive(true);
        // Set only after the image was applied, so a failed feed or image leaves a later
        // ShowGameBannerPopup free to try again.
        GameManager::Instance().SetIsGameBannerPopup(true);
    } else {
        gameObject().SetActive(false);
    }
}

void GameBannerPopup::OnTouchButton(const std::string& name) {
    GameManager::Instance().PlaySound(CustomEnum::Sound::BTN_COMMON, false);
    if (name == "CLOSE")
        m_popupCurve->ClosePopup();
    else if (name == "LANDING")
        engine().browser().OpenURL(m_landingPageURL);
}
