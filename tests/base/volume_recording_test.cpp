// The settings' volumes are what the player hears: the game's own sound output, recorded by SDL's disk
// driver, in real time as a sound card takes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "scenes/game_setup.h"
#include "base/game_context.h"
#include "base/game_manager.h"
#include "platform/audio/mixer.h"
#include "platform/audio/scoped_env.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/engine_options.h"
#include "platform/scene/world.h"
#include "scenes/scene_names.h"
#include "support/temp_folder.h"

namespace {

constexpr int kSampleRate = 44100;
// What is measured: the first quarter of a second of the sound, from its first sample on.
constexpr size_t kMeasuredFrames = kSampleRate / 4;

/// The launch's recording (interleaved stereo) of one sound at a volume, from the moment it starts.
std::vector<int16_t> Record(const std::function<void(GameManager&)>& play, int percent, bool music) {
    test_support::TempFolder folder;
    const std::filesystem::path file = folder / "out.raw";
    {
        ScopedEnv driver("SDL_AUDIODRIVER", "disk"), output("SDL_DISKAUDIOFILE", file.string());
        engine::EngineOptions options;
        options.graphics = engine::GraphicsMode::Null;
        options.fixedDeltaTime = 1.0 / 60;
        options.dataFolder = folder.path();
        options.audioDevice = true;
        engine::Engine engine(options);
        EXPECT_TRUE(engine.Open());
        GameContext::Create(engine, {});
        SetUpGame(engine);
        engine.world().LoadSceneNow(scene_names::kBoot);
        engine.RunFrame();  // the game manager's start-up
        engine.RunFrame();  // the sound output opens once the first frame is on screen
        EXPECT_TRUE(engine.audio().synthesizes()) << "the disk driver is heard";
        GameManager& manager = GameManager::Instance();
        if (music)
            manager.SetMusicVolume(percent);
        else
            manager.SetEffectsVolume(percent);
        play(manager);
        // Frames go on at about their pace while the driver writes: the music is fed as it plays.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(800);
        while (std::chrono::steady_clock::now() < end) {
            engine.RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }  // the device closes, and the file holds everything written
    std::ifstream in(file, std::ios::binary);
    std::vector<int16_t> pcm(std::filesystem::file_size(file) / sizeof(int16_t));
    in.read(reinterpret_cast<char*>(pcm.data()), std::streamsize(pcm.size() * sizeof(int16_t)));
    const auto start = std::find_if(pcm.begin(), pcm.end(), [](int16_t s) { return s != 0; });
    return {start, pcm.end()};
}

double Rms(const std::vector<int16_t>& pcm) {
    double sum = 0;
    const size_t samples = std::min(pcm.size(), 2 * kMeasuredFrames);
    for (size_t i = 0; i < samples; ++i) sum += double(pcm[i]) * pcm[i];
    return samples ? std::sqrt(sum / double(samples)) : 0;
}

}  // namespace

TEST(VolumeRecording, MusicAndEffectsAreHeardAtTheirOwnVolumes) {
    const struct {
        const char* what;
        bool music;
        std::function<void(GameManager&)> play;
    } cases[] = {
        {"the music", true, [](GameManager& m) { m.PlayBGM(CustomEnum::BGM::MAIN, true, 0); }},
        // A looped effect waits for its samples where a one-shot would be skipped.
        {"an effect", false,
         [](GameManager& m) { m.PlaySound(CustomEnum::Sound::RESULT_BEST_SCORE_LOOP, true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<int16_t> full = Record(c.play, 100, c.music);
        const std::vector<int16_t> half = Record(c.play, 50, c.music);
        ASSERT_GE(full.size(), 2 * kMeasuredFrames) << "a quarter of a second recorded";
        ASSERT_GE(half.size(), 2 * kMeasuredFrames);
        // Half way up the scale is a quarter of the loudness: each step sounds about as much quieter.
        EXPECT_NEAR(Rms(half) / Rms(full), GameManager::VolumeGain(50), 0.01);
        EXPECT_FLOAT_EQ(GameManager::VolumeGain(50), 0.25f);
    }
}
