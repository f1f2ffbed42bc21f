#include "screens/logo/logo_screen.h"

#include "assets/art/art.h"
#include "assets/art/art_catalogue.h"
#include "assets/art/logo_art.h"
#include "base/sorting_order.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_image.h"
#include "screens/logo/logo.h"
#include "screens/logo/logo_timeline.h"

namespace ui = engine::ui;

namespace {
constexpr engine::Vector2 kMarkPosition{0, -60};
// Where the middle of the mark's rounded square lies on the stage: Pello, shorter than the square, waits
// there wholly hidden behind it until he rises.
constexpr float kTileMiddleY =
    kMarkPosition.y + art::kStudioLogoHeight * 0.5f - (art::kStudioTileTop + art::kStudioTileSize * 0.5f);
}  // namespace

void BuildLogoScreen(engine::Scene& scene) {
    engine::GameObject& canvas = ui::MakeCanvas(scene, "LogoCanvas", SortingOrder::LOGO_CANVAS);
    ui::AddImage(ui::MakeStretched(canvas, "Backdrop"), nullptr, kLogoNight);
    engine::GameObject& stage = ui::MakeNode(canvas, "Stage", {.position = {0, 40}, .size = {600, 600}});
    // Pello is first among the siblings, so he starts behind the mark until SetPelloZ.
    engine::UIImage& pello = ui::MakeImage(
        stage, "LogoPello", {.sprite = Art(ArtId::PelloFull), .position = {0, kTileMiddleY}, .scale = 1.4f});
    engine::UIImage& mark =
        ui::MakeImage(stage, "StudioMark", {.sprite = Art(ArtId::StudioLogo), .position = kMarkPosition});

    auto& logo = canvas.AddComponent<Logo>();
    logo.m_logoPelloTr = &ui::Rect(pello.gameObject());
    auto& timeline = canvas.AddComponent<LogoTimeline>();
    timeline.m_logo = &logo;
    timeline.m_mark = &ui::Rect(mark.gameObject());
    timeline.m_pello = &ui::Rect(pello.gameObject());
}
