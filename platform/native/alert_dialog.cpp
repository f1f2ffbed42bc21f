/*
 * Builds modal dialogs from UI nodes on one shared canvas and turns taps and keys into their
 * answers. Show creates the nodes and appends an entry to m_open, whose last element is the top
 * dialog and the only one BeginFrame reads keys for. Taps, PressTop and keys all end in Close,
 * which removes the entry and runs at most one callback. BeginFrame consumes key presses, so it
 * has to run after Input has applied the frame's events and before the code that must not see
 * them.
 */
#include "platform/native/alert_dialog.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/render/font_library.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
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
// Behind the answer a key would give, as a phone's dialog marks the button in focus.
const Color kChosen = WithAlpha(kAccent, 0.22f);
constexpr float kWidth = 560;
// Leaves a margin of 30 on either side of the text.
constexpr float kTextWidth = kWidth - 60;
constexpr float kMinMessageHeight = 80;
constexpr float kMaxMessageHeight = 700;
constexpr float kButtonArea = 130;  // the buttons' row under the message
}  // namespace

AlertDialogs::AlertDialogs(World& world, FontLibrary& fonts, Input& input)
    : m_world(world), m_fonts(fonts), m_input(input) {}

// Made on first use and kept across scene loads, so the cached pointer and the dialogs under it
// outlast a scene.
GameObject& AlertDialogs::Canvas() {
    if (!m_canvas) {
        m_canvas = &ui::MakeCanvas(m_world.scenes().persistentScene(), "AlertDialogs", kSortingOrder);
        m_world.DontDestroyOnLoad(*m_canvas);
    }
    return *m_canvas;
}

void AlertDialogs::Show(AlertDialogRequest request) {
    // Buttons remember this id rather than an index or a pointer into m_open, both of which change
    // as dialogs open and close.
    int id = m_nextId++;
    GameObject& root = ui::MakeStretched(Canvas(), "AlertDialog");
    ui::AddImage(root, nullptr, kScrim);  // catches every touch under the dialog

    // The dialog grows with its message, as a phone's does; only a message taller than the screen
    // allows is drawn smaller.
    const bool hasTitle = !request.title.empty();
    // The title is 50 high and centred 50 below the top edge, so it ends at 75 and the message
    // starts just under it.
    const float messageTop = hasTitle ? 80 : 30;
    // The height is a placeholder until the message has been measured.
    GameObject& box = ui::MakeNode(root, "Box", {.size = {kWidth, 0}});
    ui::AddImage(box, nullptr, kSurface);
    if (hasTitle)
        ui::MakeText(box, "Title",
                     {.text = request.title,
                      .fontSize = 34,
                      .anchor = {0.5f, 1},
                      .position = {0, -50},
                      .size = {kTextWidth, 50},
                      .color = kText,
                      .align = TextAlign::Left,
                      .minFontSize = 24});
    UIText& message = ui::MakeText(box, "Message",
                                   {.text = request.message,
                                    .fontSize = 30,
                                    .anchor = {0.5f, 1},
                                    .color = kText,
                                    .align = TextAlign::Left,
                                    .bold = false,
                                    .wrap = true,
                                    .minFontSize = 20});
    message.verticalAlign = 1;
    const UIText::Fitted fitted = message.Fit(m_fonts, {kTextWidth, kMaxMessageHeight});
    const float measured = m_fonts.MeasureText(fitted.text, fitted.fontSize, message.bold).y;
    // A measured height of 40 is raised to 80, which with a title makes the box 80 + 80 + 130 =
    // 290 high.
    const float messageHeight = std::clamp(measured, kMinMessageHeight, kMaxMessageHeight);
    RectTransform& messageRect = ui::Rect(message.gameObject());
    messageRect.sizeDelta = {kTextWidth, messageHeight};
    // The position is that of the text's centre, hence the half height: with a title and a message
    // 300 high it lies 230 below the top edge.
    messageRect.anchoredPosition = {0, -(messageTop + messageHeight / 2)};
    ui::Rect(box).sizeDelta = {kWidth, messageTop + messageHeight + kButtonArea};

    auto button = [&](const std::string& text, float x, bool positive) -> UIImage& {
        UIButton& b = ui::MakeButton(
            box, positive ? "Positive" : "Negative",
            {.anchor = {1, 0}, .position = {x, 50}, .onClick = [this, id, positive](const std::string&) {
                 Close(id, positive, !positive);
             }});
        // The image starts out invisible and serves as the highlight that ShowChoice colours.
        b.gameObject().GetComponent<UIImage>()->color = Color::Clear();
        ui::Rect(b.gameObject()).sizeDelta = {150, 70};
        ui::MakeText(b.gameObject(), "Label",
                     {.text = text, .fontSize = 30, .size = {150, 70}, .color = kAccent});
        return *b.gameObject().GetComponent<UIImage>();
    };
    OpenDialog dialog{id, {}, &root};
    // Offsets are from the box's right edge to a button's centre. At 150 wide, this one spans 170
    // to 20 from the edge and the negative one 330 to 180, leaving a gap of 10.
    dialog.positiveButton = &button(request.positiveText, -95, true);
    // A notice keeps a null negativeButton, by which BeginFrame tells it from a question.
    if (!request.negativeText.empty()) {
        dialog.negativeButton = &button(request.negativeText, -255, false);
        ShowChoice(dialog);
    }
    // Moved only now, because the texts are read from the request up to here.
    dialog.request = std::move(request);

    // Keeps the drawing order in line with m_open, the newest dialog on top.
    root.transform().SetAsLastSibling();
    m_open.push_back(std::move(dialog));
}

// Looks through the whole stack, not just the top, and leaves the callbacks out of the comparison.
bool AlertDialogs::IsOpen(const AlertDialogRequest& like) const {
    return std::any_of(m_open.begin(), m_open.end(), [&](const OpenDialog& d) {
        const AlertDialogRequest& r = d.request;
        return r.title == like.title && r.message == like.message && r.positiveText == like.positiveText &&
               r.negativeText == like.negativeText;
    });
}

void AlertDialogs::Close(int id, bool runPositive, bool runNegative) {
    auto it = std::find_if(m_open.begin(), m_open.end(), [id](const OpenDialog& d) { return d.id == id; });
    // An id already closed is ignored, so a dialog cannot be answered twice.
    if (it == m_open.end()) return;
    // Moved out before the erase, since the root and the callbacks are still needed afterwards.
    OpenDialog dialog = std::move(*it);
    m_open.erase(it);
    m_world.Destroy(*dialog.root);
    // The dialog is gone before its callback runs, so a callback may open another one.
    if (runPositive && dialog.request.onPositive) dialog.request.onPositive();
    if (runNegative && dialog.request.onNegative) dialog.request.onNegative();
}

void AlertDialogs::PressTop(bool positive) {
    if (m_open.empty()) return;
    // A notice has no negative button to press.
    if (!positive && m_open.back().request.negativeText.empty()) return;
    Close(m_open.back().id, positive, !positive);
}

// Needs both buttons, so it may be called for questions only.
void AlertDialogs::ShowChoice(OpenDialog& dialog) {
    dialog.positiveButton->color = dialog.positiveChosen ? kChosen : Color::Clear();
    dialog.negativeButton->color = dialog.positiveChosen ? Color::Clear() : kChosen;
}

void AlertDialogs::BeginFrame(float) {
    if (m_open.empty()) return;
    OpenDialog& top = m_open.back();
    const bool question = top.negativeButton != nullptr;
    // The answers stand in a row, the negative one on the left.
    if (question && (m_input.GetKeyDown(Key::Left) || m_input.GetKeyDown(Key::Right))) {
        // Right wins when both arrows go down in the same frame.
        top.positiveChosen = m_input.GetKeyDown(Key::Right);
        ShowChoice(top);
    }
    // Return gives a notice's only answer, or the question's chosen one; Space and Up, which the game
    // jumps with, answer nothing. Like its scrim for touches, a dialog keeps the keys from whatever lies
    // beneath it.
    const bool confirmed = m_input.GetKeyDown(Key::Return);
    const bool positive = !question || top.positiveChosen;
    // Runs whether or not an answer was given. Only the press is taken: GetKey still reports a key
    // that is held.
    for (Key key : {Key::Space, Key::Return, Key::Up, Key::Down, Key::Left, Key::Right})
        m_input.ConsumeKeyDown(key);
    if (confirmed) {
        Close(top.id, positive, !positive);
    } else if (m_input.GetKeyDown(Key::Escape)) {
        // Consumed so that one press closes one dialog and does not also act as the back key for
        // what lies beneath.
        m_input.ConsumeKeyDown(Key::Escape);
        Close(top.id, false, false);
    }
}

}  // namespace engine
