#pragma once
#include <string>

#include "base/services/promotion_json.h"
#include "platform/core/image_fit.h"
#include "platform/routine/routine.h"
#include "platform/runtime/engine.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"

namespace engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace engine
class PopupCurve;
class ScrollView;

/// The more-games screen: the studio's other games from "ourgames.json", each with picture, title and
/// description, above a bottom banner from "ourgames_banner.json", both fetched anew at every opening.
class OurGamesUI : public engine::Component {
public:
    // Set in the scene.
    ScrollView* m_gameScrollView = nullptr;
    engine::Template m_itemPf;
    /// The list panel, shown once every item has been added; it carries m_popupCurve.
    engine::GameObject* m_ourGamesObj = nullptr;
    engine::UIText* m_descText = nullptr;
    PopupCurve* m_popupCurve = nullptr;
    engine::UIImage* m_bannerImage = nullptr;
    /// The most room the bottom banner takes: a larger picture is shown shrunk to fit, keeping its shape.
    engine::FitBox m_bannerArea;
    /// What the screen shows while it has no list panel: a line saying why, and its own close button.
    engine::GameObject* m_noListObj = nullptr;
    engine::UIText* m_noListText = nullptr;

    std::string m_bannerLandingPageURL;
    /// The no-list line while the list loads and after it failed, in the player's language.
    std::string m_loadingMessage;
    std::string m_noListMessage;
    JsonData::OurgameJsonArray m_ourgameJsonArray;
    JsonData::OurgameBannerJsonArray m_ourgameBannerJsonArray;

    void ShowOurGamesUI();
    void SetBottomBanner();
    engine::Routine CAddItems();
    engine::Routine CSetBottomBanner();
    void OnTouchButton(const std::string& name);

    /// Whether the list is still on its way: its feed awaited, or its items' pictures loading.
    bool isListLoading() const;

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void OnListFeed(const JsonData::OurgameJsonArray& feed);
    void OnListError();
    void OnBannerFeed(const JsonData::OurgameBannerJsonArray& feed);

    engine::RoutineHandle m_listRequest;
    engine::RoutineHandle m_addItems;
};
