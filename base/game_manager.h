#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/custom_enum.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/scene/component.h"
#include "platform/storage/save_failure.h"

namespace engine {
class AudioClip;
class SnapshotWriter;
}
class FadeInOut;
class SoundPlayer;
class BgmPlayer;
class GameData;
class LanguageText;
class ScreenText;

/// The one long-lived object: fits the resolution, runs INIT (which starts the online services) →
/// LOGO → PLAY, and is the access point to saved data, texts, sound, the fader and the screen metrics.
class GameManager : public engine::Component {
public:
    GameManager();
    ~GameManager() override;

    static GameManager& Instance();

    // Set in the first scene.
    FadeInOut* m_fadeInOut = nullptr;
    SoundPlayer* m_soundPlayer = nullptr;
    BgmPlayer* m_bgmPlayer = nullptr;

    CustomEnum::GameState GetGameState() const { return m_gameState; }
    void SetGameState(CustomEnum::GameState value);
    CustomEnum::OurGamesState GetOurGamesState() const { return m_ourGamesState; }
    void SetOurGamesState(CustomEnum::OurGamesState value) { m_ourGamesState = value; }
    const std::string& ScreenShotPath() const { return m_screenShotPath; }
    int GetAdCount() const { return m_adCount; }
    void SetAdCount(int value) { m_adCount = value; }
    bool IsGameBannerPopup() const { return m_isGameBannerPopup; }
    void SetIsGameBannerPopup(bool value) { m_isGameBannerPopup = value; }
    int ScreenWidth() const { return m_screenWidth; }
    float ScreenRectX() const { return m_screenRectX; }

    /// Fades out and loads the scene; false, doing nothing, while a fade or a change of scene is under way.
    bool ChangeScene(const std::string& sceneName);
    void SetFadeInOutPosition(engine::Vector3 pos);
    void SetResolution();
    /// Renders at `width` x `height`, a fitted resolution, and makes its width the play's field.
    void UseResolution(int width, int height);
    void Init();
    /// The promotions' draws (which game a banner shows) come from a generator of their own, seeded with
    /// the launch's seed: a feed that arrives sooner or later must not move the play's draws.
    engine::Random& promotionRandom() { return m_promotionRandom; }

    std::string GetLanguageText(CustomEnum::LanguageTextType type) const;
    /// A screen's label or notice in the player's language (the key itself where there is none).
    std::string GetScreenText(std::string_view key) const;
    /// The same with every "{0}" in it replaced by `value`: "BEST {0}" with the best score.
    std::string GetScreenText(std::string_view key, std::string_view value) const;
    /// The screen text's key this text is in the player's language; none for a text no key gives.
    std::optional<std::string> ScreenTextKeyOf(std::string_view text) const;
    void SetData(CustomEnum::GameDataKey key, const std::string& value);
    std::string GetData(CustomEnum::GameDataKey key) const;
    void AllSaveData();

    void PlayBGM(CustomEnum::BGM bgmIndex, bool isLoop, float time);
    std::shared_ptr<const engine::AudioClip> GetBGMClip(CustomEnum::BGM bgmIndex) const;
    void PlaySound(CustomEnum::Sound soundIndex, bool isLoop);
    void StopBGM();
    void StopSound();
    void PauseBGM(bool isPause);
    void PauseSound(bool isPause);
    /// Stores the sound setting, then starts the main music from its beginning or silences the game:
    /// what the sound button and the M key do.
    void SetSound(bool isSound);
    bool SoundOn() const;

    // The settings screen's choices: each is saved with the other settings and takes effect at once.
    static constexpr int VOLUME_STEP = 10;  // per cent
    /// Music and effects apart, in per cent: 0 to 100 in steps of VOLUME_STEP.
    int GetMusicVolume() const { return StoredVolume(CustomEnum::GameDataKey::SETTING_MUSIC_VOLUME); }
    int GetEffectsVolume() const { return StoredVolume(CustomEnum::GameDataKey::SETTING_EFFECTS_VOLUME); }
    void SetMusicVolume(int percent);
    void SetEffectsVolume(int percent);
    /// How loud a channel plays at a volume: the square of its fraction, so that each step sounds about
    /// as much quieter as the one before.
    static float VolumeGain(int percent);
    /// The language the player chose, a language index (LanguageText::GetLanguage), or -1 to follow the
    /// system's; GetLanguage is the one in use either way.
    int GetLanguageChoice() const;
    void SetLanguageChoice(int choice);
    int GetLanguage() const;
    /// Fewer fireworks and flashes, and no shimmer.
    bool IsCalmScreen() const;
    void SetCalmScreen(bool isCalm);
    /// The first run's hint shows until it has done its work, and only to a player who has no best score
    /// yet: one who played before this setting came along has no use for it either.
    bool IsFirstRunHintDue() const;
    void SetFirstRunHintSeen();
    /// Forgets the best score and shows the first run's hint again; the settings stay.
    void ResetProgress();

    /// A saved file of the game's own beside the engine's: its failed saves are told to the player as
    /// theirs are, and counted (watchedSaveFailures), until it is forgotten.
    void WatchSaves(const engine::SnapshotWriter& writer);
    void ForgetSaves(const engine::SnapshotWriter& writer);
    int watchedSaveFailures() const;

    /// Storage permission of the phone build; a desktop grants file access, so there is nothing to ask.
    void RequestAndroidPermission();
    void CheckOurGamesState();

    /// "71deff" or "71deff80" (red, green, blue, optional alpha) to a colour; anything else is white.
    static engine::Color HexToColor(const std::string& hex);
    /// The screen text that tells the player why saving fails.
    static const char* SaveFailedTextKey(engine::SaveFailure failure);
    /// The fit of the 640 × 1136 reference screen to a device, by integer arithmetic.
    static void FitResolution(int deviceWidth, int deviceHeight, int& width, int& height);

protected:
    void Awake() override;
    void Start() override;
    /// The M key switches the sound on and off wherever the player is.
    void Update() override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;

private:
    int StoredVolume(CustomEnum::GameDataKey key) const;
    /// Gives the players the stored volumes and the texts the stored language.
    void ApplySettings();

    std::unique_ptr<GameData> m_gameData;
    std::unique_ptr<LanguageText> m_languageText;
    std::unique_ptr<ScreenText> m_screenText;
    /// Saves that failed so far have been told to the player (once a launch).
    bool m_saveFailureShown = false;
    std::vector<const engine::SnapshotWriter*> m_watchedSaves;
    void TellOfFailedSaves();
    CustomEnum::GameState m_gameState = CustomEnum::GameState::NONE;
    CustomEnum::OurGamesState m_ourGamesState = CustomEnum::OurGamesState::NONE;
    std::string m_screenShotPath;
    int m_adCount = 0;
    bool m_isGameBannerPopup = false;
    int m_screenWidth = 640;
    float m_screenRectX = 6.4f;
    engine::Random m_promotionRandom{0};
};
