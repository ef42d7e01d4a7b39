/*
 * Tests sound at three levels: voice bookkeeping on a silent device that is stepped by hand, the
 * limiter on random samples, and the real device with its output caught in a file. In the first,
 * SimpleAudio and VoiceAudio work on one Mixer, so an id from either is valid in the other. The
 * file tests wait in real time while SDL writes, and some close the device to read back the
 * samples. The last makes opening a sound card fail and expects a silent device instead.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <thread>

#include <gmock/gmock.h>

#include "engine/audio/Limiter.h"
#include "engine/audio/SilentDevice.h"
#include "engine/audio/SimpleAudio.h"
#include "engine/audio/VoiceAudio.h"
#include "engine/io/Files.h"
#include "support/TempFolder.h"

using namespace std::chrono_literals;

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr const char* kEffect = "sound/battleSuccess.wav";

float peakOf(const std::vector<float>& samples) {
    // The projection picks the sample that is largest in size but returns it with its sign, hence
    // the outer abs: of -0.8 and 0.5 it returns -0.8, and the peak is 0.8. The samples must not be
    // empty.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

// The order of the members matters: each is built from a reference to one declared above it.
struct Voices : testing::Test {
    Files files{{EMBERWATCH_ASSETS}, {}};
    SilentDevice device{files};
    Mixer mixer{device};
    SimpleAudio simple{mixer};
    VoiceAudio voices{mixer};
};

TEST_F(Voices, BothInterfacesShareThemAndAnOldIdNeverStopsANewSound) {
    const VoiceId old = simple.playEffect(kEffect);
    simple.pauseEffects();
    // Started after the pause, this one is not held by it and plays to its end within the step,
    // while the paused one stays.
    const VoiceId later = voices.play(kEffect);
    mixer.step(5);
    EXPECT_EQ(voices.state(old), VoiceState::Paused);
    EXPECT_EQ(voices.state(later), VoiceState::Gone);

    simple.resumeEffects();
    mixer.step(5);
    const VoiceId fresh = simple.playEffect(kEffect);
    // The old sound has ended by now, so its id must not reach the new one, even if that took over
    // its voice.
    voices.stop(old);
    EXPECT_EQ(voices.state(fresh), VoiceState::Playing);
    EXPECT_EQ(voices.voicesInUse(), 1);

    EXPECT_EQ(simple.playEffect("lost.wav"), kNoVoice);
    EXPECT_THAT(files.missing(), testing::ElementsAre("lost.wav"));
}

TEST_F(Voices, WhenAllAreTakenOnlyAPausedOneGivesWay) {
    for (int i = 0; i < voices.voiceLimit(); ++i) EXPECT_NE(simple.playEffect(kEffect), kNoVoice);
    EXPECT_EQ(simple.playEffect(kEffect), kNoVoice);
    simple.pauseEffects();
    EXPECT_EQ(voices.state(simple.playEffect(kEffect)), VoiceState::Playing);
}

TEST(Limiter, HoldsAnyBurstUnderTheCeilingAndThenLetsGo) {
    std::mt19937 random(1);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    Limiter limiter(kRate);
    for (int burst = 0; burst < 3000; ++burst) {
        // Every fifth burst may be far too loud, up to 14.9 at burst 695; the others stay within
        // 1.2. One limiter takes them all, so its gain carries over from loud to soft.
        const float loudness = burst % 5 ? between(0, 1.2f) : between(0, 1 + static_cast<float>(burst % 700) / 50);
        // An even count, as left and right samples alternate: 1 to 600 pairs.
        std::vector<float> samples(2 * (1 + random() % 600));
        for (float& sample : samples) sample = between(-loudness, loudness);
        limiter.process(samples);
        ASSERT_LE(peakOf(samples), Limiter::kCeiling + 0.001f) << burst;
    }
    // Two seconds of stereo well under the ceiling, time enough for the gain to return to 1.
    std::vector<float> quiet(4 * kRate, 0.5f);
    limiter.process(quiet);
    EXPECT_NEAR(quiet.back(), 0.5f, 0.001f);
}

/// The real device, with SDL writing what it would play into a file as fast as it can.
struct SoundCard : testing::Test {
    SoundCard() {
        // SDL reads these when the device opens, so they must be set first.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (folder.path() / "out").c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        device = openSoundCard(files);
    }
    double secondsPlayed() const {
        // A second takes 2 channels * 4 bytes * 44100 = 352800 bytes.
        return static_cast<double>(file_size(folder.path() / "out")) / (2 * sizeof(float) * kRate);
    }
    std::vector<float> finish() {
        // Closing the device ends the writing, so the file is complete when it is read.
        device.reset();
        const std::string bytes = folder.read("out");
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        return samples;
    }

    // Declared before the device, so that the folder and files outlive it on destruction.
    TempFolder folder;
    Files files{{folder.path(), EMBERWATCH_ASSETS}, {}};
    std::unique_ptr<AudioDevice> device;
};

TEST_F(SoundCard, ADozenEffectsOverTheMusicAreLoudButDoNotClip) {
    folder.write("broken.mp3", "no sound at all");
    EXPECT_FALSE(device->start(0, "broken.mp3", 1));
    EXPECT_FALSE(device->start(AudioDevice::kMusicChannel, "broken.mp3", 1));

    device->preloadEffect(kEffect);
    ASSERT_TRUE(device->start(AudioDevice::kMusicChannel, "sound/battle01Bgm.mp3", 1));
    for (int channel = 0; channel < 12; ++channel) ASSERT_TRUE(device->start(channel, kEffect, 1));
    while (device->isBusy(11)) std::this_thread::sleep_for(1ms);

    const std::vector<float> samples = finish();
    EXPECT_NEAR(peakOf(samples), Limiter::kCeiling, 0.02f);
    // Clipping shows as equal loud neighbours. The samples compared are two apart because the
    // channels alternate.
    const auto isFlatTop = [](float a, float b) { return a == b && std::abs(a) > 0.9f; };
    int flatTops = 0;
    for (std::size_t i = 2; i < samples.size(); ++i) flatTops += isFlatTop(samples[i - 2], samples[i]);
    EXPECT_LT(flatTops, 10);
}

TEST_F(SoundCard, MusicLoopsWithoutAGap) {
    ASSERT_TRUE(device->start(AudioDevice::kMusicChannel, "sound/battle01Bgm.mp3", 1));
    const double end = secondsPlayed() + 100;  // longer than the piece
    while (secondsPlayed() < end) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(device->isBusy(AudioDevice::kMusicChannel));

    std::vector<float> samples = finish();
    const auto isSilent = [](float sample, float level = 0.0005f) { return std::abs(sample) < level; };
    const auto start = std::ranges::find_if_not(samples, isSilent);
    // Leaves out the last second before the intended end, and with it whatever closing the device
    // does to the sound.
    const auto stop = samples.begin() + static_cast<long>((end - 1) * 2 * kRate);
    // Counts samples of both channels: 2 * 44100 / 200 = 441.
    constexpr int kFiveMilliseconds = 2 * kRate / 200;
    ASSERT_LT(start, stop);
    // The search returns its end when it finds no silent run of that length. Leading silence was
    // skipped above, as it is no gap.
    EXPECT_EQ(std::search_n(start, stop, kFiveMilliseconds, 0.0005f, isSilent), stop);
}

// ALSA with a configuration that names no device fails as it does on a machine without a sound card, and would say so.
TEST(NoSoundCard, TheDeviceIsSilentAndTheSoundLibrariesSayNothing) {
    // Copied into a string, since the pointer from getenv may not survive the setenv below.
    const std::string driver = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
    Files files{{EMBERWATCH_ASSETS}, {}};
    // Must begin before the device opens, as that is when the libraries would complain.
    testing::internal::CaptureStderr();
    const std::unique_ptr<AudioDevice> device = openSoundCard(files);
    const std::string said = testing::internal::GetCapturedStderr();
    unsetenv("ALSA_CONFIG_PATH");
    if (driver.empty()) {
        unsetenv("SDL_AUDIODRIVER");
    } else {
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    }

    EXPECT_TRUE(dynamic_cast<SilentDevice*>(device.get()));
    EXPECT_EQ(said, "");
}

}  // namespace
}  // namespace engine
