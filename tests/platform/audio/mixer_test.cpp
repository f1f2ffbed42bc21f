#include "platform/audio/mixer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio_channel.h"
#include "platform/audio/constant_clip.h"

using engine::AudioChannel;
using engine::AudioClip;
using engine::Mixer;

namespace {

/// Sets an environment variable for one scope; SDL reads its driver choices from there.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

std::shared_ptr<const AudioClip> SquareClip(float hz, float amplitude, int frames) {
    std::vector<float> samples(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        samples[size_t(i)] = std::fmod(i * hz / AudioClip::kSampleRate, 1.0f) < 0.5f ? amplitude : -amplitude;
    return std::make_shared<const AudioClip>("square", std::move(samples));
}

Mixer::Options Headless(int voices = 32) {
    return {.openDevice = false, .voiceCount = voices};
}

TEST(Mixer, RendersSoundOnBothChannels) {
    Mixer mixer(Headless());
    AudioChannel channel(mixer);
    channel.PlayOneShot(SquareClip(440, 0.5f, 44100));
    std::vector<float> out(2 * 4096);
    mixer.Render(out.data(), 4096);

    double energy = 0;
    for (int i = 0; i < 4096; ++i) {
        EXPECT_EQ(out[2 * i], out[2 * i + 1]);
        energy += out[2 * i] * out[2 * i];
    }
    EXPECT_NEAR(std::sqrt(energy / 4096), 0.5, 0.01);
}

TEST(Mixer, ClampsTheSumToFullScale) {
    Mixer mixer(Headless());
    AudioChannel a(mixer), b(mixer);
    a.PlayOneShot(ConstantClip(0.8f, 100));
    b.PlayOneShot(ConstantClip(0.8f, 100));
    float frame[2];
    mixer.Render(frame, 1);
    EXPECT_EQ(frame[0], 1.0f);
    EXPECT_EQ(frame[1], 1.0f);
}

TEST(Mixer, WhenVoicesRunOutTheOldestOneShotGivesWay) {
    Mixer mixer(Headless(3));
    AudioChannel channel(mixer);
    channel.SetClip(ConstantClip(0.5f, 1000));
    channel.SetLoop(true);
    channel.Play();
    channel.PlayOneShot(ConstantClip(0.1f, 1000));
    channel.PlayOneShot(ConstantClip(0.2f, 1000));
    channel.PlayOneShot(ConstantClip(0.04f, 1000));
    float frame[2];
    mixer.Render(frame, 1);
    EXPECT_FLOAT_EQ(frame[0], 0.5f + 0.2f + 0.04f);
    EXPECT_TRUE(channel.IsPlaying());
}

TEST(Mixer, SetClipsAreNeverStolen) {
    Mixer mixer(Headless(2));
    AudioChannel a(mixer), b(mixer), c(mixer);
    for (AudioChannel* ch : {&a, &b, &c}) {
        ch->SetClip(ConstantClip(0.25f, 1000));
        ch->Play();
    }
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_TRUE(b.IsPlaying());
    EXPECT_FALSE(c.IsPlaying()) << "no voice left";
}

TEST(Mixer, UpdateCarriesFractionsOfAFrame) {
    Mixer mixer(Headless());
    AudioChannel channel(mixer);
    channel.SetClip(ConstantClip(0.25f, 6610));
    channel.Play();
    // 1.5 ms is 66.15 frames: dropping the fraction each time would leave the clip 10 frames short.
    for (int i = 0; i < 99; ++i) mixer.Update(0.0015);
    EXPECT_TRUE(channel.IsPlaying());
    mixer.Update(0.0015);
    EXPECT_FALSE(channel.IsPlaying());
}

TEST(Mixer, IgnoresNegativeAndZeroTime) {
    Mixer mixer(Headless());
    AudioChannel channel(mixer);
    channel.SetClip(ConstantClip(0.25f, 100));
    channel.Play();
    mixer.Update(-1.0);
    mixer.Update(0.0);
    mixer.Update(std::nan(""));
    EXPECT_TRUE(channel.IsPlaying());
}

TEST(MixerDevice, WithoutAnyDeviceTheGameGoesOnSilently) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    Mixer mixer;
    EXPECT_FALSE(mixer.deviceOpen());
    AudioChannel channel(mixer);
    channel.SetClip(ConstantClip(0.25f, 4410));
    channel.Play();
    EXPECT_TRUE(channel.IsPlaying());
    mixer.Update(0.11);
    EXPECT_FALSE(channel.IsPlaying()) << "positions advance with Update when nothing plays them";
}

TEST(MixerDevice, OpensTheDummyDriver) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    Mixer mixer;
    EXPECT_TRUE(mixer.deviceOpen());
    AudioChannel channel(mixer);
    channel.SetClip(ConstantClip(0.25f, 4410));
    channel.SetLoop(true);
    channel.Play();
    channel.PlayOneShot(ConstantClip(0.25f, 10));
    EXPECT_TRUE(channel.IsPlaying());
    channel.Stop();
    EXPECT_FALSE(channel.IsPlaying());
}

TEST(MixerDevice, DiskDriverWritesTheMixedSound) {
    namespace fs = std::filesystem;
    const fs::path path =
        fs::temp_directory_path() / ("pello_mixer_disk_" + std::to_string(getpid()) + ".raw");
    {
        ScopedEnv driver("SDL_AUDIODRIVER", "disk"), file("SDL_DISKAUDIOFILE", path.string()),
            fast("SDL_DISKAUDIODELAY", "0");  // write as fast as it can, not at real speed
        Mixer mixer;
        ASSERT_TRUE(mixer.deviceOpen());
        AudioChannel channel(mixer);
        channel.SetClip(ConstantClip(0.5f, 441));
        channel.SetLoop(true);
        channel.Play();
        // Once this much more has reached the file, buffers mixed after Play are in it. Closing the
        // device (the mixer's destructor) flushes the file.
        std::error_code error;
        const auto written = fs::file_size(path, error);
        ASSERT_FALSE(error);
        while (fs::file_size(path, error) < written + 256 * 1024) std::this_thread::yield();
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<float> pcm((fs::file_size(path)) / sizeof(float));
    in.read(reinterpret_cast<char*>(pcm.data()), std::streamsize(pcm.size() * sizeof(float)));
    fs::remove(path);

    size_t sounding = 0;
    for (float s : pcm) {
        ASSERT_TRUE(s == 0.0f || s == 0.5f) << s;  // silence before Play, then the clip itself
        sounding += s == 0.5f;
    }
    EXPECT_GE(sounding, 2 * 1024u) << "at least one whole stereo buffer of the clip";
}

}  // namespace
