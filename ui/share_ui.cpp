/*
 * Runs the share screen from opening to the finished request and also makes the picture file that
 * shares refer to. Start only marks a capture as pending; OnEnable then resets the button row's
 * slide and, while the mark stands, starts a coroutine that waits for the popup to rest. The
 * coroutine crops the picture out of the rendered frame and a worker thread writes it. That wait
 * also reads Update's m_isMove, so no capture comes before the slide ends.
 */
#include "ui/share_ui.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/config.h"
#include "manager/game_manager.h"
#include "manager/popup_curve.h"
#include "online/firebase_manager.h"
#include "platform/runtime/engine.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/png.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/wrap_text.h"
#include "ui/share_manager.h"

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty, or the loop would never end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

/// The part of a frame (rendering pixels, rows from the top) that `rect` covers; the frame may have been
/// read at another size than the rendering resolution (a scaled window).
engine::Image Crop(const engine::Image& frame, const engine::RectTransform& rect, float renderWidth,
                   float renderHeight) {
    const engine::Rect r = rect.rect();
    const engine::Vector2 corners[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}};
    // Starting from inverted extremes, the four corners give the upright box around the rectangle,
    // even if it is rotated.
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (engine::Vector2 corner : corners) {
        const engine::Vector2 p = rect.localToCanvas().Apply(corner);
        left = std::min(left, p.x), right = std::max(right, p.x);
        bottom = std::min(bottom, p.y), top = std::max(top, p.y);
    }
    const float sx = frame.width / renderWidth, sy = frame.height / renderHeight;
    const int x0 = std::clamp(int(std::lround(left * sx)), 0, frame.width);
    const int x1 = std::clamp(int(std::lround(right * sx)), 0, frame.width);
    // Canvas y grows upwards while rows count downwards, so the top edge gives the first row. With
    // a 960-row frame for a rendering height of 1920, sy is 0.5 and a top of 1800 gives row 60.
    const int y0 = std::clamp(int(std::lround((renderHeight - top) * sy)), 0, frame.height);
    const int y1 = std::clamp(int(std::lround((renderHeight - bottom) * sy)), 0, frame.height);
    // A rectangle wholly outside the frame clamps to nothing, and CaptureImage writes no file for
    // an empty image.
    if (x1 <= x0 || y1 <= y0) return {};
    engine::Image picture(x1 - x0, y1 - y0);
    for (int y = y0; y < y1; ++y)
        std::copy_n(frame.pixels.begin() + ptrdiff_t(y) * frame.width + x0, picture.width,
                    picture.pixels.begin() + ptrdiff_t(y - y0) * picture.width);
    return picture;
}

}  // namespace

ShareUI::~ShareUI() {
    // Destroying a std::thread that is still joinable would end the program.
    FinishSaveImage();
}

std::string ShareUI::MakeMessage(std::string text, const std::string& scoreText, const std::string& url) {
    ReplaceAll(text, "{N}", scoreText);
    ReplaceAll(text, "{URL}", url);
    return text;
}

void ShareUI::Start() {
    SaveImage();
    gameObject().SetActive(false);
}

void ShareUI::SaveImage() {
    const engine::Sprite* picture = m_screenShotImage ? m_screenShotImage->sprite : nullptr;
    if (!picture || !picture->texture) return;
    const std::filesystem::path& folder = engine().dataFolder();
    if (!engine::EnsureFolder(folder)) return;
    m_screenShotPath = folder / Config::SCREEN_SHOT_NAME;
    if (engine::FileExists(m_screenShotPath)) return;
    // Pictures live on the graphics device and cannot be read back, so the picture is taken from the
    // first frame that shows it at rest.
    m_isCapturePending = true;
}

void ShareUI::FinishSaveImage() {
    if (m_saveThread.joinable()) m_saveThread.join();
}

void ShareUI::OnEnable() {
    m_timer = 0;
    m_isMove = true;
    // The row has point anchors, so its height is its size.
    m_InitBtnPos = {0, -m_shareBtnsTr->sizeDelta.y};
    m_shareBtnsTr->anchoredPosition = m_InitBtnPos;
    if (m_isCapturePending) StartCoroutine(CCaptureImage());
}

void ShareUI::Update() {
    if (!m_isMove) return;
    const float t = m_timer;
    // The clamp keeps a curve that overshoots from pushing the row past either end. For a row 200
    // high, a blend of 0.5 gives y = -200 + 190 * 0.5 = -105.
    const float e = engine::math::Clamp01(m_curve.Evaluate(t / MOVE_TIME));
    m_shareBtnsTr->anchoredPosition = m_InitBtnPos + (engine::Vector2{0, -10} - m_InitBtnPos) * e;
    // Real time, like every popup's motion.
    m_timer += engine().time().unscaledDeltaTime();
    // Tests the time this position was computed from, not the advanced one, so the row stops only
    // after being placed for a time past MOVE_TIME. With 0.08 s frames that is the fifth update,
    // at 0.32 s.
    if (t / MOVE_TIME > 1) m_isMove = false;
}

void ShareUI::ShowShareUI(bool isResult, const std::string& scoreText) {
    m_isResult = isResult;
    gameObject().SetActive(true);
    if (isResult)
        m_message =
            MakeMessage(GameManager::Instance().GetLanguageText(CustomEnum::LanguageTextType::SHARE_RESULT),
                        scoreText, Config::SHARE_URL);
    if (m_messageText) {
        const float width = m_messageText->gameObject().GetComponent<engine::RectTransform>()->sizeDelta.x;
        m_messageText->SetText(engine::WrapText(engine().fonts(), m_message, m_messageText->fontSize,
                                                m_messageText->bold, width));
    }
    m_popupCurve->gameObject().SetActive(true);
}

void ShareUI::OnTouchButton(const std::string& name) {
    GameManager::Instance().PlaySound(CustomEnum::Sound::BTN_COMMON, false);
    using Type = ShareManager::SocialType;
    Type type;
    std::string imageName = Config::SCREEN_SHOT_NAME;
    const char* eventName;
    if (name == "FACEBOOK") {
        type = Type::FACEBOOK;
        eventName = "result_share_facebook";
    } else if (name == "TWITTER") {
        type = Type::TWITTER;
        eventName = "result_share_twitter";
    } else if (name == "QUENZO") {
        type = Type::QUENZO;
        imageName.clear();
        eventName = "result_share_quenzo";
    } else {
        // Names other than the three networks end here, so `type` and `eventName` are set whenever
        // the code below the chain runs.
        if (name == "CLOSE") {
            m_popupCurve->gameObject().SetActive(false);
            gameObject().SetActive(false);
        }
        return;
    }
    // A share the plugin failed is not counted.
    if (!ShareManager::Instance().SharePost(type, m_message, Config::SHARE_URL, imageName)) return;
    if (m_isResult) FirebaseManager::Instance().SendAnalytics("result_p_share", eventName, "button_click");
}

bool ShareUI::IsPictureAtRest() const {
    const PopupCurve& popup = *m_popupCurve;
    return popup.gameObject().activeInHierarchy() && !popup.m_isOpen && !popup.m_isClose && !m_isMove;
}

engine::Routine ShareUI::CCaptureImage() {
    co_await engine::WaitUntil([this] { return IsPictureAtRest(); });
    co_await engine::NextFrame();  // the frame drawn once the picture had come to rest
    // The popup may have been closed during that frame. The mark then stays set, and the next
    // OnEnable tries again.
    if (IsPictureAtRest()) CaptureImage();
}

void ShareUI::CaptureImage() {
    // Cleared before anything can fail, so a failed read or an empty crop is not tried again when
    // the screen reopens.
    m_isCapturePending = false;
    engine::Engine& e = engine();
    e.RasterizeFrame();
    std::optional<engine::Image> frame = e.graphics().ReadPixels();
    if (!frame) return;  // a display that draws nothing has no picture to keep
    auto* rect = m_screenShotImage->gameObject().GetComponent<engine::RectTransform>();
    engine::Image picture = Crop(*frame, *rect, float(e.graphics().width()), float(e.graphics().height()));
    if (picture.Empty()) return;
    // Encoding and the synced write take longer than a frame may.
    FinishSaveImage();
    // Assigning to a joinable std::thread would terminate the program, hence the join first. The
    // lambda owns the picture and a copy of the path, so the worker touches no member.
    m_saveThread = std::thread(
        [picture = std::move(picture), file = m_screenShotPath] { engine::SavePng(picture, file); });
}
