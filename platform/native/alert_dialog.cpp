/*
 * Builds modal alert boxes out of UI nodes and keeps the open ones in a list whose last entry is
 * the top dialog. Show creates the nodes and records the request; a button, PressTop and the back
 * key all end in Close, which removes the record and then runs at most one callback. Dialogs are
 * told apart by id, not by position, since the list shifts as they close.
 */
#include "platform/native/alert_dialog.h"

#include <algorithm>

#include "platform/runtime/engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace engine {

namespace {
const Color kScrim{0, 0, 0, 0.5f};
const Color kSurface = Color::FromBytes(0x2b, 0x2b, 0x30);
const Color kText = Color::FromBytes(0xee, 0xee, 0xee);
const Color kAccent = Color::FromBytes(0x80, 0xcb, 0xc4);
constexpr float kWidth = 560;
}  // namespace

AlertDialogs::AlertDialogs(Engine& engine) : m_engine(engine) {}

GameObject& AlertDialogs::Canvas() {
    // Made at the first Show and kept across scene loads, so the stored pointer serves all later
    // dialogs.
    if (!m_canvas) {
        m_canvas = &ui::MakeCanvas(m_engine.scenes().persistentScene(), "AlertDialogs", kSortingOrder);
        m_engine.DontDestroyOnLoad(*m_canvas);
    }
    return *m_canvas;
}

void AlertDialogs::Show(AlertDialogRequest request) {
    int id = m_nextId++;
    GameObject& root = ui::MakeStretched(Canvas(), "AlertDialog");
    ui::AddImage(root, nullptr, kScrim);  // catches every touch under the dialog

    bool hasTitle = !request.title.empty();
    float height = hasTitle ? 300 : 240;
    GameObject& box = ui::MakeNode(root, "Box", {.size = {kWidth, height}});
    ui::AddImage(box, nullptr, kSurface);
    if (hasTitle)
        ui::MakeText(box, "Title",
                     {.text = request.title,
                      .fontSize = 34,
                      .anchor = {0.5f, 1},
                      .position = {0, -50},
                      .size = {kWidth - 60, 50},
                      .color = kText,
                      .align = TextAlign::Left});
    ui::MakeText(box, "Message",
                 {.text = request.message,
                  .fontSize = 30,
                  .anchor = {0.5f, 1},
                  .position = {0, hasTitle ? -120.0f : -70.0f},
                  .size = {kWidth - 60, 80},
                  .color = kText,
                  .align = TextAlign::Left,
                  .bold = false});

    auto button = [&](const std::string& text, float x, bool positive) {
        UIButton& b = ui::MakeButton(
            box, positive ? "Positive" : "Negative",
            {.anchor = {1, 0}, .position = {x, 50}, .onClick = [this, id, positive](const std::string&) {
                 // Works on captured copies of the id and choice, as the click comes after Show
                 // has returned.
                 Close(id, positive, !positive);
             }});
        // The button keeps its image, but only the coloured label shows.
        b.gameObject().GetComponent<UIImage>()->color = Color::Clear();
        ui::Rect(b.gameObject()).sizeDelta = {150, 70};
        ui::MakeText(b.gameObject(), "Label",
                     {.text = text, .fontSize = 30, .size = {150, 70}, .color = kAccent});
    };
    // Offsets from the right edge: 160 apart with buttons 150 wide leaves a gap of 10.
    button(request.positiveText, -95, true);
    if (!request.negativeText.empty()) button(request.negativeText, -255, false);

    root.transform().SetAsLastSibling();
    // Moved last, since the texts above are still read from `request`.
    m_open.push_back({id, std::move(request), &root});
}

void AlertDialogs::Close(int id, bool runPositive, bool runNegative) {
    auto it = std::find_if(m_open.begin(), m_open.end(), [id](const OpenDialog& d) { return d.id == id; });
    // A second press on a dialog already closed finds no record and does nothing.
    if (it == m_open.end()) return;
    OpenDialog dialog = std::move(*it);
    m_open.erase(it);
    m_engine.Destroy(*dialog.root);
    // The dialog is gone before its callback runs, so a callback may open another one.
    if (runPositive && dialog.request.onPositive) dialog.request.onPositive();
    if (runNegative && dialog.request.onNegative) dialog.request.onNegative();
}

void AlertDialogs::PressTop(bool positive) {
    if (m_open.empty()) return;
    // A one-button dialog has no negative button to press.
    if (!positive && m_open.back().request.negativeText.empty()) return;
    Close(m_open.back().id, positive, !positive);
}

void AlertDialogs::BeginFrame(float) {
    if (m_open.empty() || !m_engine.input().GetKeyDown(Key::Escape)) return;
    // Taking the key keeps later readers from also acting on it, and one press closes one dialog.
    m_engine.input().ConsumeKeyDown(Key::Escape);
    Close(m_open.back().id, false, false);
}

}  // namespace engine
