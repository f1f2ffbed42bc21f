/*
 * Presses the SOUND button on the home screen of a running app and checks that the stored setting,
 * the button's picture and what is playing agree. The setting is kept by GameManager as "0" or
 * "1"; the button takes it over on activation and follows changes made elsewhere.
 */
#include "widgets/sound_btn.h"

#include <gtest/gtest.h>

#include "assets/art/art.h"
#include "base/bgm_player.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_image.h"
#include "screens/home/home_panel.h"
#include "support/screen_probe.h"
#include "support/test_app.h"

using CustomEnum::BGM;
using CustomEnum::GameDataKey;
using test_support::Press;
using test_support::SoundProbe;
using test_support::TestApp;

namespace {

struct SoundBtnTest : ::testing::Test {
    TestApp app;
    GameManager* manager = nullptr;
    engine::GameObject* home = nullptr;
    SoundBtn* button = nullptr;

    void SetUp() override {
        // A failed assertion here skips the test body, so the tests use the pointers without
        // checking them.
        ASSERT_TRUE(app.ReachHome());
        manager = &GameManager::Instance();
        home = &app.play()->m_homePanel->gameObject();
        button = test_support::FindButton(*home, "SOUND")->gameObject().GetComponent<SoundBtn>();
        ASSERT_NE(button, nullptr);
    }
    std::string Setting() { return manager->GetData(GameDataKey::SETTING_SOUND); }
};

}  // namespace

TEST_F(SoundBtnTest, TurningSoundOffStoresItAndSilencesEverythingWithoutAClick) {
    SoundProbe sound(*manager);
    // A looping effect is started first, so that there is something besides music to silence.
    manager->PlaySound(CustomEnum::Sound::RESULT_BEST_SCORE_LOOP, true);
    ASSERT_TRUE(Press(*home, "SOUND"));
    EXPECT_EQ(Setting(), "0");
    EXPECT_FALSE(button->m_isSound);
    EXPECT_EQ(button->m_soundImage->sprite, Art(ArtId::ButtonSoundOff));
    EXPECT_EQ(sound.Music(), std::nullopt);
    EXPECT_FALSE(manager->m_bgmPlayer->HasPendingStart())
        << "the main theme waiting for the opening is cancelled";
    EXPECT_FALSE(sound.IsLooping(CustomEnum::Sound::RESULT_BEST_SCORE_LOOP));
    EXPECT_EQ(sound.Clicks(), 0);
}

TEST_F(SoundBtnTest, TurningSoundOnStoresItFirstSoTheMainThemeStartsAtOnceAndOneClickIsHeard) {
    // The first press only turns sound off, the state this test starts from.
    ASSERT_TRUE(Press(*home, "SOUND"));
    SoundProbe sound(*manager);
    ASSERT_TRUE(Press(*home, "SOUND"));
    EXPECT_EQ(Setting(), "1");
    EXPECT_EQ(button->m_soundImage->sprite, Art(ArtId::ButtonSoundOn));
    // The setting has to be stored before the music is asked for, or the request would be made
    // while sound still counts as off.
    EXPECT_EQ(sound.Music(), (std::pair{BGM::MAIN, true}));
    EXPECT_EQ(sound.Clicks(), 1) << "the screen's own click came while sound was still off";
}

TEST_F(SoundBtnTest, EachActivationReappliesTheStoredSetting) {
    SoundProbe sound(*manager);
    engine::GameObject& object = button->gameObject();
    // Only the stored value changes here; hiding and showing the button is what applies it.
    manager->SetData(GameDataKey::SETTING_SOUND, "0");
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_FALSE(button->m_isSound);
    EXPECT_EQ(sound.Music(), std::nullopt);

    manager->SetData(GameDataKey::SETTING_SOUND, "1");
    // Other music is put on first, so the main theme found below must come from the activation.
    manager->PlayBGM(BGM::OPENING, false, 0);
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_TRUE(button->m_isSound);
    EXPECT_EQ(sound.Music(), (std::pair{BGM::MAIN, true})) << "the main theme restarts from its beginning";
}

TEST_F(SoundBtnTest, ASettingSwitchedElsewhereShowsOnTheButtonByTheNextFrame) {
    manager->SetSound(false);  // as the M key does
    app.Step();
    EXPECT_FALSE(button->m_isSound);
    EXPECT_EQ(button->m_soundImage->sprite, Art(ArtId::ButtonSoundOff));
    // Had the button kept its old state, this press would store "0" again and sound would stay
    // off.
    ASSERT_TRUE(Press(*home, "SOUND"));
    EXPECT_EQ(Setting(), "1") << "the button switches from what it shows";
    EXPECT_EQ(button->m_soundImage->sprite, Art(ArtId::ButtonSoundOn));
}
