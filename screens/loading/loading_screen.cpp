#include "screens/loading/loading_screen.h"

#include "assets/art/art.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_image.h"
#include "screens/loading/loading_cover.h"
#include "widgets/loading_spinner.h"
#include "widgets/screen_kit.h"

namespace ui = engine::ui;

engine::GameObject& BuildLoadingUI(engine::GameObject& canvas) {
    // The dim catches every touch: nothing beneath can be pressed while a feed loads.
    engine::GameObject& loading = screen_kit::MakeModalLayer(canvas, "LoadingUI", 0.45f);
    engine::UIImage& spinner = ui::MakeImage(
        loading, "Spinner", {.sprite = Art(ArtId::LoadingSpinner), .position = {0, 60}, .scale = 1.2f});
    spinner.color = screen_kit::kTitleGold;
    spinner.gameObject().AddComponent<LoadingSpinner>();
    loading.SetActive(false);
    // The canvas stays active, so it carries what shows and hides the screen.
    canvas.AddComponent<LoadingCover>().m_loadingObj = &loading;
    return loading;
}
