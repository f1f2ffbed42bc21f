#include "screens/share/share_ui.h"

#include <utility>

#include "base/config.h"
#include "base/game_manager.h"
#include "base/replace_all.h"
#include "base/services/firebase_manager.h"
#include "platform/core/time.h"
#include "platform/render/assets.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/png.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "screens/share/share_manager.h"
#include "widgets/popup_curve.h"

ShareUI::~ShareUI() = default;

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
    engine::Assets::Draw draw = picture ? engine().assets().DrawingOf(*picture) : nullptr;
    if (!draw) return;
    const std::filesystem::path& folder = engine().dataFolder().path();
    if (!engine::EnsureFolder(folder)) return;
    m_screenShotPath = folder / Config::SCREEN_SHOT_NAME;
    if (engine::FileExists(m_screenShotPath)) return;
    // The picture is drawn afresh at its own size, apart from its texture (which a display that draws
    // nothing never has); drawing, encoding and the synced write take longer than a frame may. Should
    // the game quit first, the picture is not written: the next launch that finds none draws it again.
    m_saving = engine::BackgroundJob(
        [draw = std::move(draw), file = m_screenShotPath](const std::atomic<bool>& abandoned) {
            const engine::Image card = draw();
            if (!abandoned) engine::SavePng(card, file);
        });
}

void ShareUI::FinishSaveImage() {
    m_saving.Wait();
}

void ShareUI::OnEnable() {
    m_timer = 0;
    m_isMove = true;
    // The row has point anchors, so its height is its size.
    m_InitBtnPos = {0, -m_shareBtnsTr->sizeDelta.y};
    m_shareBtnsTr->anchoredPosition = m_InitBtnPos;
}

void ShareUI::Update() {
    if (!m_isMove) return;
    const float t = m_timer;
    const float e = engine::math::Clamp01(m_curve.Evaluate(t / MOVE_TIME));
    m_shareBtnsTr->anchoredPosition = m_InitBtnPos + (engine::Vector2{0, -10} - m_InitBtnPos) * e;
    // Real time, like every popup's motion.
    m_timer += engine().time().unscaledDeltaTime();
    if (t / MOVE_TIME > 1) m_isMove = false;
}

void ShareUI::ShowShareUI(bool isResult, const std::string& scoreText) {
    m_isResult = isResult;
    gameObject().SetActive(true);
    if (isResult) {
        m_scoreText = scoreText;
        m_message =
            MakeMessage(GameManager::Instance().GetLanguageText(CustomEnum::LanguageTextType::SHARE_RESULT),
                        scoreText, Config::SHARE_URL);
    }
    m_messageText->SetText(m_message);
    m_noticeText->SetText("");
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
        if (name == "CLOSE") {
            m_popupCurve->gameObject().SetActive(false);
            gameObject().SetActive(false);
        }
        return;
    }
    // A share pressed at once on a fresh install waits the few milliseconds its picture still needs.
    FinishSaveImage();
    // A share the plugin failed is not counted.
    ShareManager& manager = ShareManager::Instance();
    if (!manager.SharePost(type, m_message, Config::SHARE_URL, imageName)) return;
    // A desktop or a browser has no share sheet: the share is copied and its picture kept (downloaded,
    // in a browser), and the screen says so.
    const ShareManager::DesktopShare done =
        manager.ShareOnDesktop(m_message, Config::SHARE_URL, imageName, m_scoreText);
    const GameManager& texts = GameManager::Instance();
    std::string notice = texts.GetScreenText(done.copied ? "share_copied" : "share_copy_failed");
    if (done.picture == ShareManager::DesktopShare::Picture::Kept) {
        // The folder and the file name each end a line: a path has no spaces to wrap at.
        const std::string where =
            (done.picturePath.parent_path() / "").string() + "\n" + done.picturePath.filename().string();
        notice += "\n" + texts.GetScreenText("share_saved", where);
    } else if (done.picture == ShareManager::DesktopShare::Picture::Downloaded) {
        notice += "\n" + texts.GetScreenText("share_downloaded", done.picturePath.filename().string());
    } else if (done.picture == ShareManager::DesktopShare::Picture::Failed)
        notice += "\n" + texts.GetScreenText("share_save_failed");
    m_noticeText->SetText(notice);
    if (m_isResult) FirebaseManager::Instance().SendAnalytics("result_p_share", eventName, "button_click");
}
