/*
 * Boots the game and then stands between its callers and the data, texts and players. Start enters
 * INIT, where Init builds the texts and saved data and starts the services, and the same call
 * moves on to LOGO. The volume and language setters store their value first, and ApplySettings
 * then reads it back and hands it to the players and texts. Data and texts exist only from Init
 * until the application quits, and the scene's pointers may be null, so the forwarding methods
 * test them and fall back to a neutral answer.
 */
#include "base/game_manager.h"

#include <algorithm>
#include <cctype>

#include "base/alert_manager.h"
#include "base/bgm_player.h"
#include "base/config.h"
#include "base/fade_in_out.h"
#include "base/game_data.h"
#include "base/instance.h"
#include "base/language_text.h"
#include "base/replace_all.h"
#include "base/safe_int.h"
#include "base/screen_text.h"
#include "base/services/ad_mob_manager.h"
#include "base/services/firebase_manager.h"
#include "base/services/our_games_badge.h"
#include "base/services/social_manager.h"
#include "base/sound_player.h"
#include "platform/input/input.h"
#include "platform/runtime/engine.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/snapshot_writer.h"

using CustomEnum::GameState;

// Constructor and destructor are defined here because the unique_ptr members need their types
// complete, and the header only declares those.
GameManager::GameManager() = default;
GameManager::~GameManager() {
    ForgetInstance(*this);
}

GameManager& GameManager::Instance() {
    // Not made persistent by the look-up, since Awake does that itself, which also covers a
    // manager the scene built.
    return FindOrCreateInstance<GameManager>("GameManager", false);
}

void GameManager::Awake() {
    RegisterInstance(*this);
    // Apart from the shared sequence, yet alike for every launch of one seed.
    constexpr uint64_t kPromotionSeedMix = 0x9E3779B97F4A7C15ull;
    m_promotionRandom.Seed(engine().random().seed() ^ kPromotionSeedMix);
    SetResolution();
    world().DontDestroyOnLoad(gameObject());
}

void GameManager::Start() {
    SetGameState(GameState::INIT);
}

void GameManager::Update() {
    TellOfFailedSaves();
    // The home screen's sound button follows the setting by itself.
    if (engine().input().GetKeyDown(engine::Key::M)) SetSound(!SoundOn());
}

void GameManager::TellOfFailedSaves() {
    // The game plays on; the player hears once, with the cause where it is known, that what they do is
    // not all being kept. Each file keeps retrying with every change, and its old content stays as it was.
    if (m_saveFailureShown || !m_gameData) return;
    engine::SaveFailure failure = engine().saveFailure();
    // The engine's own failure takes precedence, then the watched files in the order they were
    // added. The search ends at the first cause found, so one message stands for them all.
    for (size_t i = 0; i < m_watchedSaves.size() && failure == engine::SaveFailure::None; ++i)
        failure = m_watchedSaves[i]->lastFailure();
    if (failure == engine::SaveFailure::None) return;
    m_saveFailureShown = true;
    const char* key = SaveFailedTextKey(failure);
    AlertManager::Instance().ShowMessage(key, GetScreenText(key), AlertManager::AlertType::OK);
}

const char* GameManager::SaveFailedTextKey(engine::SaveFailure failure) {
    switch (failure) {
        case engine::SaveFailure::NoSpace:
            return "save_failed_no_space";
        case engine::SaveFailure::NoPermission:
            return "save_failed_no_permission";
        default:
            return "save_failed";
    }
}

void GameManager::OnApplicationPause(bool pause) {
    if (pause && m_gameData) m_gameData->AllSaveData();
}

// From here on GetData answers an empty text and GetScreenText the key itself, because both test
// the pointers reset here.
void GameManager::OnApplicationQuit() {
    m_languageText.reset();
    m_gameData.reset();
}

void GameManager::SetGameState(GameState value) {
    m_gameState = value;
    if (value == GameState::INIT) {
        Init();
        m_gameState = GameState::LOGO;
    }
    // Tests m_gameState rather than the argument, so that a call with INIT, which has just become
    // LOGO, starts the fade too.
    if (m_gameState == GameState::LOGO && m_fadeInOut) m_fadeInOut->StartFadeOut("LogoScene");
    if (m_gameState == GameState::PLAY && m_fadeInOut) m_fadeInOut->StartFadeOut("PlayScene");
}

void GameManager::Init() {
    m_languageText = std::make_unique<LanguageText>(engine().resources());
    m_screenText = std::make_unique<ScreenText>(engine().resources());
    m_gameData = std::make_unique<GameData>(engine().settings());
    // Needs the language text and the data made above: without the data, both volumes would read
    // as 100 and the language choice as -1, whatever was saved.
    ApplySettings();
    FirebaseManager::Instance().InitializeFirebase();
    SocialManager::Instance().Init();
    AdMobManager::Instance().Initialize();
    m_screenShotPath = (engine().dataFolder().path() / Config::SCREEN_SHOT_NAME).string();
    m_adCount = 0;
    CheckOurGamesState();
}

void GameManager::WatchSaves(const engine::SnapshotWriter& writer) {
    // Only the address is kept and Update reads through it, so a writer must be passed to
    // ForgetSaves before it is destroyed. One added twice is counted twice, and a single
    // ForgetSaves removes both entries.
    m_watchedSaves.push_back(&writer);
}

void GameManager::ForgetSaves(const engine::SnapshotWriter& writer) {
    std::erase(m_watchedSaves, &writer);
}

int GameManager::watchedSaveFailures() const {
    int failures = 0;
    for (const engine::SnapshotWriter* writer : m_watchedSaves) failures += writer->failures();
    return failures;
}

void GameManager::FitResolution(int deviceWidth, int deviceHeight, int& width, int& height) {
    if (deviceWidth <= 0 || deviceHeight <= 0) {
        width = Config::SCREEN_WIDTH;
        height = Config::SCREEN_HEIGHT;
        return;
    }
    // Multiplies before dividing, as the integer division would otherwise drop the ratio's
    // fraction. A 768 × 1024 device gives 768 * 1136 / 1024 = 852, which is in range, so the
    // result is 852 × 1136.
    width = deviceWidth * Config::SCREEN_HEIGHT / deviceHeight;
    height = Config::SCREEN_HEIGHT;
    // Outside the range from the reference width to a square, the width is fixed instead and the
    // height follows. 1080 × 1920 gives 639, just too narrow, and becomes 640 × 1137; 1920 × 1080
    // gives 2019, too wide, and becomes 640 × 360.
    if (width < Config::SCREEN_WIDTH || width > Config::SCREEN_HEIGHT) {
        height = deviceHeight * Config::SCREEN_WIDTH / deviceWidth;
        width = Config::SCREEN_WIDTH;
    }
}

void GameManager::SetResolution() {
    int width = 0, height = 0;
    FitResolution(engine().screenWidth(), engine().screenHeight(), width, height);
    UseResolution(width, height);
    engine().SetTargetFrameRate(60);
}

void GameManager::UseResolution(int width, int height) {
    m_screenWidth = width;
    // A width of 640 gives 6.4, the same pair as the two members' initial values.
    m_screenRectX = float(width) * 0.01f;
    engine().SetResolution(width, height);
}

bool GameManager::ChangeScene(const std::string& sceneName) {
    return m_fadeInOut && m_fadeInOut->StartFadeOut(sceneName);
}

void GameManager::SetFadeInOutPosition(engine::Vector3 pos) {
    if (m_fadeInOut) m_fadeInOut->SetPosition(pos);
}

std::string GameManager::GetScreenText(std::string_view key) const {
    if (!m_screenText || !m_languageText) return std::string(key);
    return m_screenText->Get(key, m_languageText->GetLanguage());
}

std::string GameManager::GetScreenText(std::string_view key, std::string_view value) const {
    std::string text = GetScreenText(key);
    ReplaceAll(text, "{0}", value);
    return text;
}

std::optional<std::string> GameManager::ScreenTextKeyOf(std::string_view text) const {
    return m_screenText ? m_screenText->KeyOf(text, GetLanguage()) : std::nullopt;
}

std::string GameManager::GetLanguageText(CustomEnum::LanguageTextType type) const {
    return m_languageText ? m_languageText->GetText(type) : std::string();
}

void GameManager::SetData(CustomEnum::GameDataKey key, const std::string& value) {
    // Without the data object the value is dropped, not kept for later.
    if (m_gameData) m_gameData->SetValue(key, value);
}

std::string GameManager::GetData(CustomEnum::GameDataKey key) const {
    return m_gameData ? m_gameData->GetValue(key) : std::string();
}

void GameManager::AllSaveData() {
    if (m_gameData) m_gameData->AllSaveData();
}

bool GameManager::SoundOn() const {
    // Anything but "0" counts as on, including the empty text GetData gives when there is no data.
    return GetData(CustomEnum::GameDataKey::SETTING_SOUND) != "0";
}

void GameManager::PlayBGM(CustomEnum::BGM bgmIndex, bool isLoop, float time) {
    // With the sound off a request is dropped, not remembered, which is why SetSound has to start
    // the main music itself when the sound returns.
    if (!SoundOn() || !m_bgmPlayer) return;
    if (time == 0)
        m_bgmPlayer->PlayBGM(bgmIndex, isLoop);
    else
        m_bgmPlayer->PlayBGMDelay(bgmIndex, isLoop, time);
}

std::shared_ptr<const engine::AudioClip> GameManager::GetBGMClip(CustomEnum::BGM bgmIndex) const {
    return m_bgmPlayer ? m_bgmPlayer->GetClip(bgmIndex) : nullptr;
}

void GameManager::PlaySound(CustomEnum::Sound soundIndex, bool isLoop) {
    if (SoundOn() && m_soundPlayer) m_soundPlayer->PlaySound(soundIndex, isLoop);
}

void GameManager::StopBGM() {
    if (m_bgmPlayer) m_bgmPlayer->StopBGM();
}

void GameManager::StopSound() {
    if (m_soundPlayer) m_soundPlayer->StopSound();
}

void GameManager::SetSound(bool isSound) {
    // Stored first: the front end reads the setting, so the music below must see the new value.
    SetData(CustomEnum::GameDataKey::SETTING_SOUND, isSound ? "1" : "0");
    if (isSound) {
        PlayBGM(CustomEnum::BGM::MAIN, true, 0);
    } else {
        StopBGM();
        StopSound();
    }
}

// Unreadable text counts as full volume. Clamping comes before rounding, so the result stays
// within 0 to 100 whatever was stored: 250 becomes 100 and -3 becomes 0.
int GameManager::StoredVolume(CustomEnum::GameDataKey key) const {
    int32_t percent = 100;
    if (!CustomUtil::ParseInt32(GetData(key), percent)) percent = 100;
    percent = std::clamp(percent, 0, 100);
    // Adding half a step makes the integer division round to the nearest one: 47 gives 52 / 10 *
    // 10 = 50, and 44 gives 49 / 10 * 10 = 40.
    return (percent + VOLUME_STEP / 2) / VOLUME_STEP * VOLUME_STEP;
}

// A volume of 50 gives a gain of 0.25, and 10 gives 0.01; values outside 0 to 100 are clamped
// first.
float GameManager::VolumeGain(int percent) {
    const float fraction = float(std::clamp(percent, 0, 100)) / 100;
    return fraction * fraction;
}

void GameManager::SetMusicVolume(int percent) {
    // Stored as given; the limits and the rounding to a step are applied when StoredVolume reads
    // it back.
    SetData(CustomEnum::GameDataKey::SETTING_MUSIC_VOLUME, std::to_string(percent));
    ApplySettings();
}

void GameManager::SetEffectsVolume(int percent) {
    SetData(CustomEnum::GameDataKey::SETTING_EFFECTS_VOLUME, std::to_string(percent));
    ApplySettings();
}

int GameManager::GetLanguageChoice() const {
    int32_t choice = -1;
    if (!CustomUtil::ParseInt32(GetData(CustomEnum::GameDataKey::SETTING_LANGUAGE), choice)) choice = -1;
    // An index outside the known languages, such as LANGUAGE_COUNT itself, falls back to -1 like
    // unreadable text, so the texts are never handed an index out of range.
    return choice >= 0 && choice < LanguageText::LANGUAGE_COUNT ? choice : -1;
}

void GameManager::SetLanguageChoice(int choice) {
    SetData(CustomEnum::GameDataKey::SETTING_LANGUAGE, std::to_string(choice));
    ApplySettings();
}

int GameManager::GetLanguage() const {
    return m_languageText ? m_languageText->GetLanguage() : LanguageText::SystemLanguage();
}

void GameManager::ApplySettings() {
    if (m_bgmPlayer) m_bgmPlayer->SetVolume(VolumeGain(GetMusicVolume()));
    if (m_soundPlayer) m_soundPlayer->SetVolume(VolumeGain(GetEffectsVolume()));
    if (!m_languageText) return;
    // Has to precede the font call, which asks for the language in use; the other way round, the
    // character shapes would follow the previous choice.
    m_languageText->SetChosenLanguage(GetLanguageChoice());
    // Han characters take the regional shapes of the player's language.
    engine().fonts().SetCjkRegion(CjkRegionForLanguage(m_languageText->GetLanguage()));
}

bool GameManager::IsCalmScreen() const {
    // Only "1" means calm, so missing data leaves the screen lively.
    return GetData(CustomEnum::GameDataKey::SETTING_CALM_SCREEN) == "1";
}

void GameManager::SetCalmScreen(bool isCalm) {
    SetData(CustomEnum::GameDataKey::SETTING_CALM_SCREEN, isCalm ? "1" : "0");
}

bool GameManager::IsFirstRunHintDue() const {
    int32_t best = 0;
    if (!CustomUtil::ParseInt32(GetData(CustomEnum::GameDataKey::BEST_SCORE), best)) best = 0;
    // The data object is tested as well because, without it, the empty texts would pass for an
    // unseen hint and a best score of 0.
    return m_gameData && GetData(CustomEnum::GameDataKey::FIRST_RUN_HINT_SEEN) != "1" && best <= 0;
}

void GameManager::SetFirstRunHintSeen() {
    SetData(CustomEnum::GameDataKey::FIRST_RUN_HINT_SEEN, "1");
}

// Both values have to go back, since IsFirstRunHintDue asks for an unseen hint and a best score of
// 0 or less.
void GameManager::ResetProgress() {
    SetData(CustomEnum::GameDataKey::BEST_SCORE, "0");
    SetData(CustomEnum::GameDataKey::FIRST_RUN_HINT_SEEN, "0");
}

void GameManager::PauseBGM(bool isPause) {
    if (!m_bgmPlayer) return;
    if (isPause)
        m_bgmPlayer->PauseBGM();
    else
        m_bgmPlayer->ResumeBGM();
}

void GameManager::PauseSound(bool isPause) {
    if (!m_soundPlayer) return;
    if (isPause)
        m_soundPlayer->PauseSound();
    else
        m_soundPlayer->ResumeSound();
}

void GameManager::RequestAndroidPermission() {}

void GameManager::CheckOurGamesState() {
    OurGamesBadge::CheckOurGamesState();
}

engine::Color GameManager::HexToColor(const std::string& hex) {
    auto valid = hex.size() == 6 || hex.size() == 8;
    // The cast matters: isxdigit is undefined for a negative char, which a byte above 127 can be.
    for (char c : hex) valid = valid && std::isxdigit(static_cast<unsigned char>(c));
    // Rejecting bad text here keeps stoi from throwing on it below. A leading "#" makes seven
    // characters and so gives white.
    if (!valid) return engine::Color::White();
    auto byte = [&](size_t at) { return std::stoi(hex.substr(at, 2), nullptr, 16); };
    // Six digits mean opaque. "71deff80" splits into 113, 222, 255 and an alpha of 128.
    int alpha = hex.size() >= 7 ? byte(6) : 255;
    return engine::Color::FromBytes(byte(0), byte(2), byte(4), alpha);
}
