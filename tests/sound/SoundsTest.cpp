// The baked sounds, as the real decoder and the real mixer play them.

#include <csignal>
#include <map>
#include <regex>
#include <set>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "bake/Files.h"
#include "bake/sounds/Score.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"
#include "engine/io/Files.h"
#include "support/Battle.h"
#include "support/TempFolder.h"

namespace {

using namespace bake;
using testing::AllOf;
using testing::Gt;
using testing::Lt;

std::vector<Score> allScores() {
    std::vector<Score> scores;
    for (const fs::path& source : filesBelow(PROJECT_ROOT "/assets/sound", ".score")) {
        std::ranges::move(parseScores(readFile(source)), std::back_inserter(scores));
    }
    return scores;
}

/// Stands in for the loudspeakers. The mixer writes into a pipe, and so gets on only as fast as the test listens.
class Speakers {
public:
    // The order matters. Without O_NONBLOCK, opening the reading end would wait for a writer that
    // does not exist yet; once it is open, the flag is cleared so that reads wait for sound.
    // SIGPIPE is ignored because a write after the plug is pulled would otherwise end the process.
    // SDL reads the variables when its audio starts, so a Speakers must exist before the sound
    // card is opened.
    Speakers() {
        const fs::path name = folder.path() / "speakers";
        mkfifo(name.c_str(), 0600);
        pipe = open(name.c_str(), O_RDONLY | O_NONBLOCK);
        fcntl(pipe, F_SETFL, 0);
        std::signal(SIGPIPE, SIG_IGN);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", name.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
    }

    Signal listen(double seconds) const {
        Signal heard(framesIn(seconds));
        // A pipe hands over whatever it holds, often less than was asked for, so this reads on
        // until the signal is full. A count of 0 means that nobody has the writing end open.
        for (auto rest = std::as_writable_bytes(std::span(heard)); !rest.empty();) {
            const ssize_t count = read(pipe, rest.data(), rest.size());
            if (count <= 0) throw std::runtime_error("the mixer is not running");
            rest = rest.subspan(count);
        }
        return heard;
    }

    /// Must go before the mixer does, which would otherwise wait to be listened to for ever.
    auto plug() const {
        // The pointer serves as a guard: its deleter closes the reading end, so that a waiting
        // write fails instead of blocking. Declare it after the device or game that owns the
        // mixer, since locals are destroyed in reverse order. It points into this object and must
        // not outlive it.
        return std::unique_ptr<const int, void (*)(const int*)>(&pipe, [](const int* end) { close(*end); });
    }

private:
    TempFolder folder;
    int pipe = -1;
};

// SDL_mixer converts what it loads to the format of the open device. That device must therefore be
// open already, with stereo float samples, or the bytes could not be read as frames.
Signal decode(const std::string& name) {
    Mix_Chunk* chunk = Mix_LoadWAV((EMBERWATCH_ASSETS "/" + name).c_str());
    if (!chunk) throw std::runtime_error("cannot decode " + name);
    const auto* frames = reinterpret_cast<const Frame*>(chunk->abuf);
    Signal signal(frames, frames + chunk->alen / sizeof(Frame));
    Mix_FreeChunk(chunk);
    return signal;
}

/// 1 for two sounds that begin alike, however loud each is, and near 0 for strangers.
double likeness(const Signal& one, const Signal& other) {
    // A correlation over at most the first 0.3 seconds, taken from the left channel of every
    // eighth frame. Dividing by both energies cancels loudness: if one sound is the other doubled,
    // the result is 2S / sqrt(S * 4S) = 1. Neither sound may be silent there, or this divides zero
    // by zero.
    const auto product = [count = std::min({one.size(), other.size(), framesIn(0.3)})](auto& a, auto& b) {
        double sum = 0;
        for (std::size_t i = 0; i < count; i += 8) sum += a[i].left * b[i].left;
        return sum;
    };
    return product(one, other) / std::sqrt(product(one, one) * product(other, other));
}

/// The sharpest corner in the wave, which is what a click is.
float sharpestCorner(std::span<const Frame> signal) {
    float sharpest = 0;
    for (std::size_t i = 2; i < signal.size(); ++i) {
        // The second difference, which is 0 along a straight line: 0, 0.1, 0.2 gives 0, while a
        // jump such as 0, 0, 0.5 gives 0.5.
        sharpest = std::max(sharpest, std::abs(signal[i].left - 2 * signal[i - 1].left + signal[i - 2].left));
    }
    return sharpest;
}

TEST(Sounds, ThoseThatTheGameNamesAreThoseThatHaveScores) {
    const std::regex quotedName(R"re("([^"]+\.(mp3|wav))")re");
    std::set<std::string> named;
    for (const fs::path& source : filesBelow(PROJECT_ROOT "/src")) {
        for (const std::string& line : split(readFile(source), '\n')) {
            // A file name counts only if "sound/" stands on the same line of the source.
            if (line.find("sound/") == std::string::npos) continue;
            for (std::sregex_iterator match(line.begin(), line.end(), quotedName), end; match != end; ++match) {
                named.insert((*match)[1]);
            }
        }
    }
    std::set<std::string> scored;
    for (const Score& score : allScores()) scored.insert(score.output);
    EXPECT_THAT(scored, testing::ContainerEq(named));
}

TEST(Sounds, NoneIsSilentClippedLateCutOffOrACopy) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The dummy driver plays to nobody; the device is opened to give `decode` its format. The
    // final 0 forbids SDL to settle for another one.
    ASSERT_EQ(Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, 1024, nullptr, 0), 0);
    std::map<std::string, Signal> openings;
    for (const Score& score : allScores()) {
        SCOPED_TRACE(score.output);
        Signal sound = decode(score.output);
        const float peak = peakOf(sound);
        EXPECT_NEAR(loudnessOf(sound), score.loudness, 1.5);
        EXPECT_LT(peak, 0.9);
        // With a peak of 0.8, the first 30 milliseconds must reach 0.04.
        EXPECT_GT(peakOf(std::span(sound).first(framesIn(0.03))), peak / 20) << "starts late";
        // A sound that loops runs on into its own start, so its end need not be quiet.
        if (score.loopSteps == 0) {
            EXPECT_LT(peakOf(std::span(sound).last(framesIn(0.002))), 0.002) << "is cut off";
        }
        // Compares with the sounds before this one, so each pair is compared once.
        for (const auto& [name, opening] : openings) EXPECT_LT(likeness(sound, opening), 0.9) << name;
        // One second is plenty, since `likeness` looks at no more than 0.3.
        openings[score.output].assign(sound.begin(), sound.begin() + std::min(sound.size(), framesIn(1)));
    }
    Mix_CloseAudio();
    // Shuts SDL's audio down completely, so that the next test can start it with the disk driver.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST(Sounds, EveryPieceOfMusicComesRoundOnTheBeatWithoutAGapOrAClick) {
    for (const Score& score : allScores()) {
        if (!score.output.ends_with("Bgm.mp3")) continue;
        SCOPED_TRACE(score.output);
        // One round of the music: 128 steps at tempo 120 last 64 seconds.
        const double seconds = score.loopSteps * 60 / score.tempo;
        ASSERT_GE(seconds, 45);

        const Speakers speakers;
        engine::Files files({EMBERWATCH_ASSETS}, {});
        const auto device = engine::openSoundCard(files);
        const auto plug = speakers.plug();
        ASSERT_TRUE(device->start(engine::AudioDevice::kMusicChannel, score.output, 1));
        // Two seconds more than one round, to have the seam and the start of the second round.
        Signal heard = speakers.listen(seconds + 2);
        // Drops the silence before the music, so that frame 0 is its first sound and the seam lies
        // exactly one round later.
        heard.erase(heard.begin(), std::ranges::find_if(heard, [](Frame frame) { return frame.left != 0; }));

        const auto nearSeam = [&](double from, double to) {
            return std::span(heard).subspan(framesIn(seconds + from), framesIn(to - from));
        };
        EXPECT_GT(likeness(heard, Signal(heard.begin() + framesIn(seconds), heard.end())), 0.999);
        const float before = peakOf(nearSeam(-0.05, -0.01));
        EXPECT_GT(peakOf(nearSeam(-0.005, 0)), before / 4) << "fades before the seam";
        EXPECT_GT(peakOf(nearSeam(0, 0.005)), before / 4) << "drops what still rings";
        // Music has corners of its own, so the millisecond on either side of the seam is measured
        // against its neighbourhood and not against a fixed limit.
        const float usual = std::max(sharpestCorner(nearSeam(-0.05, -0.001)), sharpestCorner(nearSeam(0.001, 0.005)));
        EXPECT_LT(sharpestCorner(nearSeam(-0.001, 0.001)), 1.5 * usual) << "clicks";
    }
}

TEST(Sounds, ACrowdThatFreezesAtOnceIsLouderThanOneMonsterButNotDeafening) {
    const Speakers speakers;
    engine::Files files({EMBERWATCH_ASSETS}, {});
    const auto device = engine::openSoundCard(files);
    const auto plug = speakers.plug();
    engine::Mixer mixer(*device);
    const auto loudnessOfCrowd = [&](int count) {
        mixer.step(1);
        for (int i = 0; i < count; ++i) mixer.play("sound/freeze.mp3", 1);
        return loudnessOf(speakers.listen(2));
    };
    const double one = loudnessOfCrowd(1);
    // Twenty equal waves simply added up would be 20 * log10(20), or about 26 decibels, louder
    // than one.
    EXPECT_THAT(loudnessOfCrowd(20) - one, AllOf(Gt(0), Lt(7)));
    // One monster after the crowd must sound as it did before it, so the crowd leaves nothing
    // behind.
    EXPECT_NEAR(loudnessOfCrowd(1), one, 1);
}

TEST(Sounds, ABusyBattleHoldsMusicAndEffectsUnclippedAndEachSwitchSilencesItsOwn) {
    const Speakers speakers;
    support::Battle game({.openAudio = engine::openSoundCard});
    const auto plug = speakers.plug();
    const auto hear = [&](int seconds) {
        Signal heard;
        // Listens for just as long as each frame moved the game's clock, which keeps the sound and
        // the battle in step.
        for (const double end = game.now() + seconds; game.now() < end;) {
            const double before = game.now();
            game.frame();
            std::ranges::copy(speakers.listen(game.now() - before), std::back_inserter(heard));
        }
        return heard;
    };
    const auto flip = [&](std::initializer_list<const char*> switches) {
        game.tapPicture("pause.png");
        hear(1);
        for (const char* icon : switches) game.tapPicture(icon);
        game.tapPicture("close.png");
        hear(4);  // what was sounding when the panel opened is heard to its end
    };

    // Golems, riders and goblins file past every tower for as long as the test lasts.
    support::TestLevel level{.gold = 99999, .life = 5000, .waves = {{}}};
    level.waves[0].assign(90, {9, 9, 5, 2, 2});
    game.enter(level);
    hear(4);
    EXPECT_GT(loudnessOf(hear(2)), -32) << "the battle opens without music";
    int family = 0;
    for (const BuildPnt* point : drive::findAll<BuildPnt>()) {
        // Runs through 1, 2, 3, 4 and starts over, so the four kinds of tower take turns along the
        // build points.
        game.build(point->tag(), static_cast<support::Build>(family++ % 4 + 1));
    }
    game.start();
    hear(10);

    const Signal both = hear(10);
    // Each flip toggles one switch and leaves the other as it was: music off leaves the effects,
    // effects off leaves nothing, and music on again leaves music alone.
    flip({"bgMusic.png"});
    const Signal effects = hear(10);
    flip({"bgMfx.png"});
    const Signal neither = hear(3);
    flip({"bgMusic.png"});
    const Signal music = hear(10);

    EXPECT_LT(peakOf(both), 0.99);
    EXPECT_EQ(peakOf(neither), 0);
    EXPECT_THAT(loudnessOf(music), AllOf(Gt(-30), Lt(loudnessOf(effects))));
    EXPECT_GT(loudnessOf(both), loudnessOf(music) + 2);
    EXPECT_THAT(engine::files().missing(), testing::IsEmpty());
}

}  // namespace
