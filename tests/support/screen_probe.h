#pragma once
#include <cmath>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/bgm_player.h"
#include "base/game_manager.h"
#include "base/sound_player.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "platform/runtime/engine.h"
#include "platform/services/services.h"
#include "platform/ui/ui_button.h"
#include "support/service_views.h"

namespace test_support {

/// Every analytics event written so far, one JSON line each.
inline std::vector<std::string> AnalyticsEvents(engine::Engine& engine) {
    engine::Analytics& analytics = engine.services().analytics();
    analytics.WaitIdle();
    std::vector<std::string> lines;
    std::ifstream in(analytics.file());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline std::string ButtonEvent(const std::string& screen, const std::string& event) {
    return "{\"name\":\"" + screen + "\",\"param\":\"" + event + "\",\"value\":\"button_click\"}";
}

/// Clicks the shown button named `name` under `root`, as a finished tap would; false when there is none.
inline bool Press(engine::GameObject& root, const std::string& name) {
    engine::UIButton* button = FindButton(root, name);
    if (!button) return false;
    button->Click();
    return true;
}

/// Swaps the game's clip tables for measurable ones: effects that each hold a constant level of their
/// own, so one mixed frame tells which effects sound, and music that is not heard in it. The click may
/// sound up to three times at once; every other effect once. Effects sounding before are stopped.
class SoundProbe {
public:
    explicit SoundProbe(GameManager& manager) : m_manager(manager) {
        manager.m_soundPlayer->m_audioSource->Stop();
        manager.m_bgmPlayer->m_audioSource->SetVolume(0);
        constexpr int kFrames = 4 * engine::AudioClip::kSampleRate;
        auto& effects = manager.m_soundPlayer->m_audioClip;
        for (size_t i = 0; i < effects.size(); ++i)
            effects[i] = std::make_shared<const engine::AudioClip>(
                "probe", std::vector<float>(kFrames, std::ldexp(1.0f, Bit(int(i)) - kScaleBits)));
        for (auto& clip : manager.m_bgmPlayer->m_audioClip)
            clip = std::make_shared<const engine::AudioClip>("silence", std::vector<float>(kFrames, 0.0f));
    }

    /// How many clicks (BTN_COMMON) sound now.
    int Clicks() { return int(Level() & 3); }
    bool IsSounding(CustomEnum::Sound sound) { return (Level() >> Bit(int(sound))) & 1; }
    /// The effect set on the effects source, if it is sounding and looping.
    bool IsLooping(CustomEnum::Sound sound) {
        engine::AudioSource& source = *m_manager.m_soundPlayer->m_audioSource;
        return source.IsPlaying() && source.loop() &&
               source.clip() == m_manager.m_soundPlayer->m_audioClip[size_t(sound)];
    }
    /// The music playing now, with its loop flag.
    std::optional<std::pair<CustomEnum::BGM, bool>> Music() {
        engine::AudioSource& source = *m_manager.m_bgmPlayer->m_audioSource;
        if (!source.IsPlaying()) return std::nullopt;
        const auto& table = m_manager.m_bgmPlayer->m_audioClip;
        for (size_t i = 0; i < table.size(); ++i)
            if (source.clip() == table[i]) return std::pair{CustomEnum::BGM(i), source.loop()};
        return std::nullopt;
    }

private:
    // A level of 2^-15 is one step of the mixer's 16-bit samples.
    static constexpr int kScaleBits = 15;
    // The click takes bits 0 and 1, so that a few overlapping clicks can be counted.
    static int Bit(int sound) { return sound == 0 ? 0 : sound + 1; }
    uint32_t Level() {
        float frame[2];
        engine::Engine::Current().audio().Render(frame, 1);
        return uint32_t(std::lround(std::ldexp(frame[0] / engine::Mixer::kHeadroom, kScaleBits)));
    }

    GameManager& m_manager;
};

}  // namespace test_support
