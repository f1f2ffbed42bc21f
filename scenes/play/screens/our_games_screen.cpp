#include "manager/popup_curve.h"
#include "online/our_games_ui.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "scenes/art.h"
#include "scenes/play/screens/screen_builders.h"
#include "scenes/play/screens/screen_kit.h"

namespace ui = engine::ui;
using namespace screen_kit;

OurGamesUI& BuildOurGamesScreen(engine::GameObject& canvas) {
    engine::GameObject& layer = MakeModalLayer(canvas, "OurGamesUI");
    auto& ourGames = layer.AddComponent<OurGamesUI>();
    auto press = [&ourGames](const std::string& name) { ourGames.OnTouchButton(name); };

    PopupCurve& popup = MakePopup(layer, "OurGamesPanel", true);
    engine::GameObject& panel = MakePanel(popup.gameObject(), ArtId::PanelLarge, {0, 0});
    MakeTitle(panel, "Title",
              {.text = "MORE GAMES", .fontSize = 56, .anchor = {0.5f, 1}, .position = {0, -62}});
    ourGames.m_descText = &MakeLabel(
        panel, "Description",
        {.fontSize = 28, .anchor = {0.5f, 1}, .position = {0, -130}, .size = {500, 44}, .color = kCaption});
    ui::MakeImage(panel, "Icon", {.sprite = Art(ArtId::ButtonMoreGames), .position = {0, 30}, .scale = 1.6f})
        .raycastTarget = false;
    MakeLabel(
        panel, "Soon",
        {.text = "New games are on their way!", .fontSize = 28, .position = {0, -120}, .size = {500, 44}});
    MakeCloseButton(panel, press);
    ourGames.m_popupCurve = &popup;
    return ourGames;
}
