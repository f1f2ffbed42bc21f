#include "manager/popup_curve.h"
#include "online/our_games_ui.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_button.h"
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
    MakeTitle(panel, "MORE GAMES", {0.5f, 1}, {0, -62}, 56);
    ourGames.m_descText = &MakeLabel(panel, "Description", "", 28, {0.5f, 1}, {0, -130}, {500, 44}, kCaption);
    ui::MakeImage(panel, "Icon", Art(ArtId::ButtonMoreGames), {0.5f, 0.5f}, {0, 30}, 1.6f).raycastTarget =
        false;
    MakeLabel(panel, "Soon", "New games are on their way!", 28, {0.5f, 0.5f}, {0, -120}, {500, 44});
    MakeRoundButton(panel, "CLOSE", ArtId::ButtonClose, {1, 1}, {-26, -26}, press, 0.72f).isBack = true;
    ourGames.m_popupCurve = &popup;
    return ourGames;
}
