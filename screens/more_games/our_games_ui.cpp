#include "screens/more_games/our_games_ui.h"

#include <vector>

#include "base/alert_manager.h"
#include "base/config.h"
#include "base/game_context.h"
#include "base/game_manager.h"
#include "base/services/net_manager.h"
#include "base/services/our_games_badge.h"
#include "base/services/promotion_image.h"
#include "platform/core/random.h"
#include "platform/device/browser.h"
#include "platform/routine/routine_scheduler.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "screens/more_games/our_game_item.h"
#include "widgets/popup_curve.h"
#include "widgets/scroll_view.h"

void OurGamesUI::Start() {
    gameObject().SetActive(false);
}

void OurGamesUI::OnEnable() {
    // Read as the screen opens, in the language of the moment: the line is compared on every frame the
    // screen shows no list.
    m_loadingMessage = GameManager::Instance().GetScreenText("games_loading");
    m_noListMessage = GameManager::Instance().GetScreenText("games_not_loaded");
}

void OurGamesUI::OnDisable() {
    // Looked up, not created: the screen is also disabled while its scene is torn down.
    if (auto* manager = GameContext::Of(engine()).Find<GameManager>()) manager->AllSaveData();
}

void OurGamesUI::ShowOurGamesUI() {
    gameObject().SetActive(true);
    m_gameScrollView->RemoveAllItem();
    // The answers may outlive this screen (a restart while the feed loads): they reach it only while
    // it exists.
    engine::ComponentRef<OurGamesUI> self(*this);
    m_listRequest = NetManager::Instance().GetFeed<JsonData::OurgameJsonArray>(
        GameContext::Current().settings().OurGamesFeed(),
        [self](const JsonData::OurgameJsonArray& feed) {
            if (OurGamesUI* screen = self.Get()) screen->OnListFeed(feed);
        },
        [self](const std::string&) {
            if (OurGamesUI* screen = self.Get()) screen->OnListError();
        },
        true, NetManager::Requester::PLAYER);
    SetBottomBanner();
    m_descText->SetText(
        GameManager::Instance().GetLanguageText(CustomEnum::LanguageTextType::COMM_MOREGAMES));
}

void OurGamesUI::OnListFeed(const JsonData::OurgameJsonArray& feed) {
    m_ourgameJsonArray = feed;
    m_addItems = StartCoroutine(CAddItems());
    OurGamesBadge::MarkSeen(m_ourgameJsonArray);
}

void OurGamesUI::OnListError() {
    AlertManager::Instance().ShowCommError();
    gameObject().SetActive(false);
}

void OurGamesUI::SetBottomBanner() {
    engine::ComponentRef<OurGamesUI> self(*this);
    // The banner is the list's companion: the list's own failure tells the player, the banner's does not.
    NetManager::Instance().GetFeed<JsonData::OurgameBannerJsonArray>(
        GameContext::Current().settings().OurGamesBannerFeed(),
        [self](const JsonData::OurgameBannerJsonArray& feed) {
            if (OurGamesUI* screen = self.Get()) screen->OnBannerFeed(feed);
        },
        [](const std::string&) {}, false, NetManager::Requester::GAME);
}

void OurGamesUI::OnBannerFeed(const JsonData::OurgameBannerJsonArray& feed) {
    m_ourgameBannerJsonArray = feed;
    if (!m_ourgameBannerJsonArray.isActive) return;
    gameObject().SetActive(true);
    StartCoroutine(CSetBottomBanner());
}

engine::Routine OurGamesUI::CAddItems() {
    // A copy: a later feed may replace the screen's while this one is still loading pictures.
    const std::vector<JsonData::OurgameJson> games = m_ourgameJsonArray.games;
    // The feed's last entry is never listed.
    for (size_t i = 0; i + 1 < games.size(); ++i) {
        const JsonData::OurgameJson& entry = games[i];
        if (entry.aosBundleID == Config::APPLICATION_ID) continue;
        engine::GameObject& object = world().Instantiate(m_itemPf);
        m_gameScrollView->AddItem(object);
        if (auto* rt = object.GetComponent<engine::RectTransform>()) rt->anchoredPosition = {0, 0};
        auto* item = object.GetComponent<OurGameItem>();
        item->SetItem(entry);
        if (entry.imagePath.empty()) continue;
        engine::ComponentRef<OurGameItem> itemRef(*item);
        engine::WebRequest fetch = PromotionImage::Fetch(
            engine(), entry.imagePath, PromotionImage::OURGAMES_FOLDER, entry.imagePath, item->m_pictureArea);
        co_await fetch;
        // A failed picture leaves the template's; an item removed meanwhile gets none.
        if (OurGameItem* shown = itemRef.Get())
            PromotionImage::Apply(engine(), fetch, *shown->m_gameImage, {0.5f, 0.5f}, false);
    }
    m_ourGamesObj->SetActive(true);
    co_await engine::NextFrame();
}

engine::Routine OurGamesUI::CSetBottomBanner() {
    // As the popup does, the banner never promotes this very game.
    std::vector<JsonData::OurgameBannerJson> active;
    for (const auto& banner : m_ourgameBannerJsonArray.banners)
        if (banner.isActive && banner.aosBundleID != Config::APPLICATION_ID) active.push_back(banner);
    if (active.empty()) co_return;
    const JsonData::OurgameBannerJson chosen =
        active[size_t(GameManager::Instance().promotionRandom().Range(0, int32_t(active.size())))];
    m_bannerLandingPageURL = chosen.landingPageURL;
    if (chosen.imagePath.empty()) co_return;
    engine::WebRequest fetch =
        PromotionImage::Fetch(engine(), chosen.imagePath, PromotionImage::OURGAMES_BANNER_FOLDER,
                              PromotionImage::ServerAddress(chosen.imagePath), m_bannerArea);
    co_await fetch;
    if (PromotionImage::Apply(engine(), fetch, *m_bannerImage, {0.5f, 0}, true))
        m_bannerImage->color = engine::Color::White();  // the widget is clear until it has a picture
    else
        m_bannerImage->gameObject().SetActive(false);
}

bool OurGamesUI::isListLoading() const {
    const engine::RoutineScheduler& routines = engine().routines();
    return (m_listRequest && routines.IsRunning(m_listRequest)) ||
           (m_addItems && routines.IsRunning(m_addItems));
}

void OurGamesUI::Update() {
    const bool noList = !m_ourGamesObj->activeSelf();
    if (m_noListObj->activeSelf() != noList) m_noListObj->SetActive(noList);
    const std::string& message = isListLoading() ? m_loadingMessage : m_noListMessage;
    if (noList && m_noListText->text() != message) m_noListText->SetText(message);
}

void OurGamesUI::OnTouchButton(const std::string& name) {
    GameManager::Instance().PlaySound(CustomEnum::Sound::BTN_COMMON, false);
    if (name == "CLOSE") {
        // Without its list panel the screen has no closing motion to play: it just goes.
        if (m_ourGamesObj->activeSelf())
            m_popupCurve->m_isClose = true;
        else
            gameObject().SetActive(false);
    } else if (name == "PRIVACY") {
        engine().browser().OpenURL(Config::PRIVACY_URL);
    } else if (name == "BANNER") {
        if (!m_bannerLandingPageURL.empty()) engine().browser().OpenURL(m_bannerLandingPageURL);
    }
}
