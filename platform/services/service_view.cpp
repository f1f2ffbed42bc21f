/*
 * Shows one canvas at a time in the persistent scene and lets the player or the holder take it
 * away. Opening runs Remove first, so the old canvas and its callback are gone before new ones are
 * stored. m_root and m_link are set and cleared together, by Remove or by Link when the engine
 * destroys the canvas first.
 */
#include "platform/services/service_view.h"

#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace engine {

namespace {
constexpr Color kBackdrop{0.05f, 0.05f, 0.08f, 1};
constexpr Color kCloseFill{0, 0, 0, 0.6f};
constexpr float kCloseSize = 88;
constexpr float kCloseMargin = 20;
}  // namespace

/// Tells the holder when the engine destroys the canvas on its own (the engine shutting down).
class ServiceView::Link : public Component {
public:
    ServiceView* owner = nullptr;

protected:
    void OnDestroy() override {
        if (!owner) return;
        owner->m_root = nullptr;
        owner->m_link = nullptr;
    }
};

ServiceView::~ServiceView() {
    Remove();
}

GameObject& ServiceView::Open(World& world, const std::string& name, int sortingOrder) {
    Remove();
    GameObject& root = ui::MakeCanvas(world.scenes().persistentScene(), name, sortingOrder);
    m_link = &root.AddComponent<Link>();
    m_link->owner = this;
    m_root = &root;
    return root;
}

GameObject& ServiceView::OpenFullScreen(World& world, const std::string& name, int sortingOrder,
                                        std::function<void()> onClose) {
    GameObject& root = Open(world, name, sortingOrder);
    // Stored only after Open, whose Remove clears m_onClose.
    m_onClose = std::move(onClose);
    ui::AddImage(ui::MakeStretched(root, "Backdrop"), nullptr, kBackdrop);
    GameObject& content = ui::MakeStretched(root, "Content");
    // Anchor and pivot are both the top right corner, so the 88-unit square spans 20 to 108 units
    // in from the right and top edges.
    GameObject& close = ui::MakeNode(root, "CLOSE",
                                     {.anchor = {1, 1},
                                      .position = {-kCloseMargin, -kCloseMargin},
                                      .size = {kCloseSize, kCloseSize},
                                      .pivot = {1, 1}});
    ui::AddImage(close, nullptr, kCloseFill);
    UIButton& button = close.AddComponent<UIButton>();
    button.buttonName = "CLOSE";
    button.onClick = [this](const std::string&) { Close(); };
    ui::MakeText(close, "X", {.text = "X", .fontSize = 56, .size = {kCloseSize, kCloseSize}});
    return content;
}

void ServiceView::Remove() {
    m_onClose = nullptr;
    if (!m_root) return;
    // The object goes later, when this holder may be gone or show another canvas; still linked,
    // OnDestroy would clear the new canvas's pointers.
    m_link->owner = nullptr;
    // Hidden now so it neither draws nor takes touches this frame; the object goes at the frame's end.
    m_root->SetActive(false);
    m_root->scene().world().Destroy(*m_root);
    m_root = nullptr;
    m_link = nullptr;
}

void ServiceView::Close() {
    if (!m_root) return;
    // Moved to a local because Remove empties m_onClose and the callback may destroy this holder;
    // no member is touched after the call.
    std::function<void()> onClose = std::move(m_onClose);
    Remove();
    if (onClose) onClose();
}

void ServiceView::PollKeys(const Input& input) {
    // Open leaves m_onClose empty, so a plain canvas ignores these keys.
    if (m_root && m_onClose && (input.GetKeyDown(Key::Escape) || input.GetKeyDown(Key::Return))) Close();
}

}  // namespace engine
