/*
 * Checks how a mixer works with the sound output it is given: opening, starting, feeding and
 * closing it, and carrying on in silence when there is none. A scripted output lets a test pull
 * frames by hand, while the other tests pick a real SDL driver through environment variables.
 * Those variables and the capture of stderr must be in place before the mixer is built, because
 * its constructor opens the output. Clips made from recipes also show whether samples were
 * synthesized at all, by counting how often a recipe was started.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio_channel.h"
#include "platform/audio/internal/desktop_audio_device.h"
#include "platform/audio/mixer.h"
#include "platform/audio/private/alsa_library.h"
#include "platform/audio/scoped_env.h"
#include "platform/audio/stderr_capture.h"
#include "platform/audio/test_recipes.h"

using engine::AudioChannel;
using engine::AudioClip;
using engine::ClipStorage;
using engine::Mixer;

namespace fs = std::filesystem;

namespace {

// Tests compare the whole captured text with this line, so a second warning or a message from a
// library fails them too.
const std::string kNoDeviceLine = "[warning] No sound device: playing silently.\n";

// A mixer on the desktop's sound output, as a launch with sound has.
struct DesktopMixer : Mixer {
    DesktopMixer() : Mixer(Mixer::Options{}, std::make_unique<engine::DesktopAudioDevice>()) {}
};

// The process id keeps test runs going on at the same time from writing to each other's files.
fs::path TempPath(const std::string& name) {
    return fs::temp_directory_path() / ("pello_" + name + "_" + std::to_string(getpid()));
}

// An output of another platform: it opens as told and plays when its test pulls frames.
class ScriptedDevice final : public engine::AudioDevice {
public:
    // The flag belongs to the test and is held by reference, because it is read after the mixer
    // has destroyed this device. It must outlive the mixer.
    ScriptedDevice(bool opens, bool audible, bool& started)
        : m_opens(opens), m_audible(audible), m_started(started) {}
    bool Open(Feed feed, void* userdata) override {
        m_feed = feed;
        m_userdata = userdata;
        return m_opens;
    }
    void Start() override { m_started = true; }
    void Close() override { m_started = false; }
    bool isOpen() const override { return m_opens; }
    bool audible() const override { return m_audible; }
    // Stands in for the sound thread: it asks the mixer's feed for frames, each a left and a right
    // sample. Open must have run before, as the feed is null until then.
    std::vector<int16_t> Pull(int frames) {
        std::vector<int16_t> stereo(size_t(frames) * 2);
        m_feed(m_userdata, stereo.data(), frames);
        return stereo;
    }

private:
    bool m_opens, m_audible;
    bool& m_started;
    Feed m_feed = nullptr;
    void* m_userdata = nullptr;
};

TEST(MixerDevice, AnyOutputPlaysTheMixThroughItsFeed) {
    const struct {
        const char* what;
        // The last two columns are what the mixer should report. It is open when the output opens,
        // and it synthesizes only when the output is also audible.
        bool opens, audible, open, synthesizes;
    } cases[] = {
        {"an output that is heard", true, true, true, true},
        {"one that plays into nothing", true, false, true, false},
        {"one that cannot open", false, true, false, false},
    };
    for (const auto& c : cases) {
        bool started = false;
        auto device = std::make_unique<ScriptedDevice>(c.opens, c.audible, started);
        // Taken before the pointer is moved away. The mixer owns the device from then on, so this
        // reference is valid only while the mixer lives.
        ScriptedDevice& output = *device;
        {
            Mixer mixer(Mixer::Options{}, std::move(device));
            EXPECT_EQ(mixer.deviceOpen(), c.open) << c.what;
            EXPECT_EQ(mixer.synthesizes(), c.synthesizes) << c.what;
            EXPECT_EQ(started, c.open) << c.what << ": started once open, never otherwise";
            // An output that did not open has no frames to pull.
            if (!c.open) continue;
            AudioChannel channel(mixer);
            channel.PlayOneShot(std::make_shared<const AudioClip>("half", std::vector<float>(64, 0.5f)));
            const std::vector<int16_t> stereo = output.Pull(64);
            // This holds for the inaudible output as well: a clip that already has its samples is
            // mixed even when synthesizes() is false. The clip is constant, so the first left
            // sample equals the last right one.
            EXPECT_EQ(stereo.front(), std::lrint(Mixer::kHeadroom * 0.5f * 32768)) << c.what;
            EXPECT_EQ(stereo.front(), stereo.back()) << c.what;
        }
        EXPECT_FALSE(started) << c.what << ": closed with the mixer";
    }
}

TEST(MixerDevice, AnOutputOpenedLaterPlaysWhatTheSilentMixerHadStarted) {
    // The engine opens its output once its first frame is on screen; the music may have started by then.
    bool started = false;
    auto device = std::make_unique<ScriptedDevice>(true, true, started);
    ScriptedDevice& output = *device;
    // Built without a device, so only Update moves its positions.
    Mixer mixer(Mixer::Options{});
    EXPECT_FALSE(mixer.synthesizes());
    AudioChannel music(mixer);
    music.SetClip(std::make_shared<const AudioClip>("ramp", std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
    music.SetLoop(true);
    music.Play();
    mixer.Update(2.0 / AudioClip::kSampleRate);  // silently two samples on

    mixer.OpenDevice(std::move(device));
    ASSERT_TRUE(mixer.deviceOpen());
    EXPECT_TRUE(started);
    EXPECT_TRUE(mixer.synthesizes());
    // The silent mixer stood two samples in, which would be 0.3. The first frame pulled is 0.1
    // instead, so opening the output starts the clip over. Index 6 is the left sample of the
    // fourth frame, 0.4.
    const std::vector<int16_t> stereo = output.Pull(4);
    EXPECT_NEAR(stereo[0], Mixer::kHeadroom * 0.1f * 32768, 1) << "from its start, heard";
    EXPECT_NEAR(stereo[6], Mixer::kHeadroom * 0.4f * 32768, 1);
    EXPECT_TRUE(music.IsPlaying());
}

TEST(MixerDevice, WithoutAnyDriverTheGameSaysOnceThatItPlaysSilentlyAndGoesOn) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    StderrCapture stderrText;
    DesktopMixer mixer;
    EXPECT_EQ(stderrText.Take(), kNoDeviceLine);
    EXPECT_FALSE(mixer.deviceOpen());
    EXPECT_FALSE(mixer.synthesizes());

    AudioChannel channel(mixer);
    // 4410 frames last 0.1 seconds at 44100 a second, so the update of 0.11 below runs past the
    // end.
    auto recipe = std::make_shared<RampRecipe>(4410);
    channel.SetClip(RecipeClip(recipe, ClipStorage::Stream));
    channel.Play();
    EXPECT_TRUE(channel.IsPlaying());
    mixer.Update(0.11);
    EXPECT_FALSE(channel.IsPlaying()) << "positions advance with Update when nothing plays them";
    EXPECT_EQ(recipe->starts(), 0);
}

TEST(MixerDevice, WithoutASoundCardAlsaPrintsNothingOfItsOwn) {
    // ALSA reading a configuration that defines no sound card: as on a machine without one.
    const fs::path config = TempPath("empty_alsa.conf");
    std::ofstream(config).put('\n');
    ScopedEnv driver("SDL_AUDIODRIVER", "alsa"), alsaConfig("ALSA_CONFIG_PATH", config.string());
    StderrCapture stderrText;
    {
        // The inner scope destroys the mixer before the text is taken, so anything printed while
        // closing counts too.
        DesktopMixer mixer;
        EXPECT_FALSE(mixer.deviceOpen());
    }
    EXPECT_EQ(stderrText.Take(), kNoDeviceLine);
    fs::remove(config);
}

TEST(AlsaLibrary, KeepsAlsaQuietWhileItLives) {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) GTEST_SKIP() << "libasound is not installed";
    using PcmOpen = int (*)(void** pcm, const char* name, int stream, int mode);
    auto pcmOpen = reinterpret_cast<PcmOpen>(dlsym(alsa, "snd_pcm_open"));
    ASSERT_NE(pcmOpen, nullptr);
    // Opens a device name that no configuration defines, which must fail with a negative code, and
    // returns what was written to stderr during that one call.
    const auto openUnknownDevice = [&] {
        StderrCapture stderrText;
        void* pcm = nullptr;
        EXPECT_LT(pcmOpen(&pcm, "no_such_pello_device", 0, 0), 0);
        return stderrText.Take();
    };

    // Shows first that the failing call does print something. Without this, the empty text below
    // would prove nothing.
    EXPECT_NE(openUnknownDevice().find("ALSA lib"), std::string::npos) << "ALSA complains by itself";
    {
        // The scope's end destroys the library object, and the last check relies on that to hear
        // ALSA complain again.
        engine::AlsaLibrary library;
        library.SilenceErrors();
        EXPECT_EQ(openUnknownDevice(), "");
    }
    EXPECT_NE(openUnknownDevice().find("ALSA lib"), std::string::npos) << "and does again afterwards";
    dlclose(alsa);
}

TEST(MixerDevice, TheDummyDriverPlaysButMakesNoSample) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    // SDL's output as any platform opens it, and as a Linux desktop does after asking ALSA.
    for (bool desktop : {false, true}) {
        std::unique_ptr<engine::AudioDevice> device;
        if (desktop)
            device = std::make_unique<engine::DesktopAudioDevice>();
        else
            device = std::make_unique<engine::SdlAudioDevice>();
        Mixer mixer(Mixer::Options{}, std::move(device));
        EXPECT_TRUE(mixer.deviceOpen()) << desktop;
        EXPECT_FALSE(mixer.synthesizes()) << "nobody hears the dummy driver";
        AudioChannel channel(mixer);
        // One recipe serves both a looping memory clip and a streamed one-shot, so its count of
        // zero starts covers both kinds of storage.
        auto recipe = std::make_shared<RampRecipe>(44100);
        channel.SetClip(RecipeClip(recipe, ClipStorage::Memory));
        channel.SetLoop(true);
        channel.Play();
        channel.PlayOneShot(RecipeClip(recipe, ClipStorage::Stream));
        EXPECT_TRUE(channel.IsPlaying());
        channel.Stop();
        EXPECT_FALSE(channel.IsPlaying());
        EXPECT_EQ(recipe->starts(), 0);
    }
}

TEST(MixerDevice, TheDiskDriverRecordsEveryKindOfClip) {
    constexpr int64_t kClipFrames = 3001;  // odd, so the loop's seam falls anywhere in a buffer
    std::vector<float> ramp(kClipFrames);
    for (int64_t i = 0; i < kClipFrames; ++i) ramp[size_t(i)] = RampRecipe::Level(i);
    const struct {
        const char* kind;
        std::shared_ptr<const AudioClip> clip;
    } cases[] = {
        {"samples", std::make_shared<const AudioClip>("ramp", ramp)},
        {"memory recipe", RecipeClip(std::make_shared<RampRecipe>(kClipFrames), ClipStorage::Memory)},
        {"streamed recipe", RecipeClip(std::make_shared<RampRecipe>(kClipFrames), ClipStorage::Stream)},
    };
    // Each kind of clip goes through the same steps and must leave the same samples in the file.
    for (const auto& c : cases) {
        const fs::path path = TempPath("mixer_disk.raw");
        {
            // Declared before the mixer, so the variables are set when it opens its device and are
            // restored only after it has closed.
            ScopedEnv driver("SDL_AUDIODRIVER", "disk"), file("SDL_DISKAUDIOFILE", path.string()),
                fast("SDL_DISKAUDIODELAY", "0");  // write as fast as it can, not at real speed
            DesktopMixer mixer;
            ASSERT_TRUE(mixer.deviceOpen());
            ASSERT_TRUE(mixer.synthesizes());
            AudioChannel channel(mixer);
            channel.SetClip(c.clip);
            channel.SetLoop(true);
            channel.Play();
            // Faster than real time, a streamed clip runs dry between the worker's rounds and waits,
            // so give it several rounds. Closing the device (the mixer's destructor) flushes the file.
            std::error_code error;
            const auto written = fs::file_size(path, error);
            ASSERT_FALSE(error);
            // Waits for 4 MiB more than was there once the clip was started. At four bytes a frame
            // that is 1,048,576 frames, about 349 rounds of the clip. If the size can't be read,
            // file_size returns the largest value and the loop ends.
            while (fs::file_size(path, error) < written + std::uintmax_t(4) * 1024 * 1024)
                std::this_thread::yield();
        }
        std::ifstream in(path, std::ios::binary);
        std::vector<int16_t> pcm(fs::file_size(path) / sizeof(int16_t));
        in.read(reinterpret_cast<char*>(pcm.data()), std::streamsize(pcm.size() * sizeof(int16_t)));
        fs::remove(path);

        // Silence while it waits, then the clip from its first frame on, in order, loop after loop.
        int64_t next = 0;
        // Goes frame by frame: two samples, left and right, which must be equal.
        for (size_t i = 0; i + 1 < pcm.size(); i += 2) {
            ASSERT_EQ(pcm[i], pcm[i + 1]) << c.kind;
            // Zeros are taken as waiting and don't advance the expected frame. This works only as
            // long as no level of the ramp rounds to zero, since such a frame would put the count
            // out of step.
            if (pcm[i] == 0) continue;
            ASSERT_EQ(pcm[i], std::lrint(Mixer::kHeadroom * RampRecipe::Level(next % kClipFrames) * 32768))
                << c.kind << " frame " << next;
            ++next;
        }
        // Two full rounds are 6002 frames, so the seam from frame 3000 back to frame 0 was crossed
        // and checked.
        EXPECT_GE(next, 2 * kClipFrames) << c.kind << ": past the loop's end";
    }
}

}  // namespace
