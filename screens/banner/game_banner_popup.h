#pragma once
#include <string>

#include "base/services/promotion_json.h"
#include "platform/core/image_fit.h"
#include "platform/routine/routine.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/component.h"

namespace engine {
class UIImage;
}  // namespace engine
class PopupCurve;

/// The start-of-run popup promoting one of the studio's other games with a single picture, chosen at
/// random among the active banners of "GameBanner.json"; shown at most once per launch.
class GameBannerPopup : public engine::Component {
public:
    // Set in the scene.
    PopupCurve* m_popupCurve = nullptr;
    engine::UIImage* m_gameBannerImage = nullptr;
    /// The most room the picture takes: a larger one is shown shrunk to fit, keeping its shape, so that
    /// the close button on its corner stays on screen.
    engine::FitBox m_bannerArea;
    /// The backdrop that dims the game behind the panel, shown with the panel only: the popup's root may
    /// stay active without a banner (no eligible entry) and must then neither dim nor catch touches.
    engine::GameObject* m_dimObj = nullptr;

    std::string m_landingPageURL;
    JsonData::GameBannerJsonArray m_gameBannerJsonArray;

    void ShowGameBannerPopup();
    engine::Routine CSetGameBanner();
    void OnTouchButton(const std::string& name);

protected:
    void Start() override;
    void Update() override;
    /// Shown once a launch: once closed, its picture (a megabyte or more) is let go.
    void OnDisable() override;

private:
    void OnFeed(const JsonData::GameBannerJsonArray& feed);

    engine::ComponentRef<engine::UIImage> m_shownPicture;  // the widget, while it holds the picture
};
