#pragma once
#include <filesystem>
#include <string>

#include "platform/core/animation_curve.h"
#include "platform/core/background_job.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace engine {
class RectTransform;
class UIImage;
class UIText;
}  // namespace engine
class PopupCurve;

/// The share screen: a popup with the picture to be shared over a row of share buttons that slides
/// in from below. It builds the message from the localised share text and hands each share to the
/// ShareManager, then tells what the share did on the desktop. Its picture is kept as "screenShot.png"
/// in the data folder, written only when missing.
class ShareUI : public engine::Component {
public:
    static constexpr float MOVE_TIME = 0.3f;

    // Set in the scene.
    /// The slide-in: elapsed fraction of MOVE_TIME to a blend from 0 to 1.
    engine::AnimationCurve m_curve;
    engine::RectTransform* m_shareBtnsTr = nullptr;
    engine::UIImage* m_screenShotImage = nullptr;
    PopupCurve* m_popupCurve = nullptr;
    /// Shows the message that will be sent.
    engine::UIText* m_messageText = nullptr;
    /// Tells what the last share did on the desktop: the message copied, the picture kept (and where).
    engine::UIText* m_noticeText = nullptr;

    engine::Vector2 m_InitBtnPos;
    bool m_isMove = false;
    float m_timer = 0;
    bool m_isResult = false;
    std::string m_message;
    /// The score of the result being shared, which names the picture kept on the desktop.
    std::string m_scoreText;

    /// Lets a picture still being drawn go: nobody waits for it at exit.
    ~ShareUI() override;

    /// Opens the screen; for a result it builds the message from the score text.
    void ShowShareUI(bool isResult, const std::string& scoreText);
    void OnTouchButton(const std::string& name);
    /// The share text with every "{N}" replaced by the score text, then every "{URL}" by the link.
    static std::string MakeMessage(std::string text, const std::string& scoreText, const std::string& url);
    /// Keeps the picture, drawn at its own size on a worker, as the share file unless an earlier launch
    /// already did.
    void SaveImage();
    /// Waits until a picture being written has reached its file.
    void FinishSaveImage();

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    std::filesystem::path m_screenShotPath;
    engine::BackgroundJob m_saving;
};
