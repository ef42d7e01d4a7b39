#include <memory>
#include <mutex>

#include <SDL.h>
#include <SDL_mixer.h>
#ifdef HUSHES_ALSA
#include <alsa/asoundlib.h>
#endif

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/SilentDevice.h"
#include "engine/base/StringMap.h"
#include "engine/io/Files.h"
#include "engine/io/Worker.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;

#ifdef HUSHES_ALSA
void sayNothing(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
                ...) {}
#endif

/// A machine without a sound card is no fault of the game's, which goes on silent: the program that opened the device
/// can say so in a line of its own, rather than the sound libraries in many of theirs.
void hushSoundLibraries() {
#ifdef HUSHES_ALSA
    snd_lib_error_set_handler(sayNothing);
#endif
}

/// Holds SDL's audio open, if it could be opened.
class Output {
public:
    Output() {
        hushSoundLibraries();
        isStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        // Floats, because a sum of them can go past full scale unharmed until the limiter sees it.
        isOpen_ = isStarted_ && Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) == 0;
        if (!isOpen_) return;
        Mix_AllocateChannels(AudioDevice::kEffectChannels);
        Mix_SetPostMix(limit, &limiter_);
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output() {
        if (isOpen_) {
            Mix_SetPostMix(nullptr, nullptr);
            Mix_CloseAudio();
            Mix_Quit();
        }
        if (isStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool isOpen() const { return isOpen_; }

private:
    static void limit(void* limiter, Uint8* stream, int length) {
        static_cast<Limiter*>(limiter)->process({reinterpret_cast<float*>(stream), length / sizeof(float)});
    }

    Limiter limiter_{kSampleRate};
    bool isStarted_ = false;
    bool isOpen_ = false;
};

SDL_RWops* streamOver(const Bytes& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// Effects are decoded whole, once; music is kept as its file and decoded as it plays.
class SoundCard final : public AudioDevice {
public:
    SoundCard(std::unique_ptr<Output> output, Files& files) : output_(std::move(output)), files_(files) {}

    void preloadEffect(std::string_view file) override {
        loader_.add([this, file = std::string(file)](const std::stop_token&) { effect(file); });
    }
    void preloadMusic(std::string_view file) override {
        loader_.add([this, file = std::string(file)](const std::stop_token&) { music(file); });
    }

    bool start(int channel, std::string_view file, float volume) override {
        const int level = static_cast<int>(volume * MIX_MAX_VOLUME);
        if (channel == kMusicChannel) {
            Mix_Music* piece = music(file);
            Mix_VolumeMusic(level);
            return piece && Mix_PlayMusic(piece, -1) == 0;
        }
        Mix_Chunk* sound = effect(file);
        if (!sound) return false;
        Mix_Volume(channel, level);
        return Mix_PlayChannel(channel, sound, 0) == channel;
    }
    void setPaused(int channel, bool isPaused) override {
        if (channel == kMusicChannel) {
            isPaused ? Mix_PauseMusic() : Mix_ResumeMusic();
        } else {
            isPaused ? Mix_Pause(channel) : Mix_Resume(channel);
        }
    }
    void stop(int channel) override { channel == kMusicChannel ? Mix_HaltMusic() : Mix_HaltChannel(channel); }
    bool isBusy(int channel) const override {
        return (channel == kMusicChannel ? Mix_PlayingMusic() : Mix_Playing(channel)) != 0;
    }

private:
    struct Effect {
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> sound{nullptr, Mix_FreeChunk};
    };
    struct Music {
        Bytes file;
        std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, Mix_FreeMusic};
    };

    // Each loads its file the first time it is asked for, on whichever thread asks. One that failed stays null.

    Mix_Chunk* effect(std::string_view file) {
        const std::scoped_lock lock(mutex_);
        const auto [entry, isNew] = effects_.try_emplace(std::string(file));
        if (isNew) {
            const Bytes bytes = files_.read(file);
            if (!bytes.empty()) entry->second.sound.reset(Mix_LoadWAV_RW(streamOver(bytes), SDL_TRUE));
        }
        return entry->second.sound.get();
    }
    Mix_Music* music(std::string_view file) {
        const std::scoped_lock lock(mutex_);
        const auto [entry, isNew] = music_.try_emplace(std::string(file));
        Music& piece = entry->second;
        if (isNew) {
            piece.file = files_.read(file);
            if (!piece.file.empty()) piece.stream.reset(Mix_LoadMUS_RW(streamOver(piece.file), SDL_TRUE));
        }
        return piece.stream.get();
    }

    // In this order, so that the loader stops before the sounds go, and they before the output.
    std::unique_ptr<Output> output_;
    Files& files_;
    std::mutex mutex_;
    StringMap<Effect> effects_;
    StringMap<Music> music_;
    Worker loader_;
};

}  // namespace

std::unique_ptr<AudioDevice> openSoundCard(Files& files) {
    auto output = std::make_unique<Output>();
    if (!output->isOpen()) return std::make_unique<SilentDevice>(files);
    return std::make_unique<SoundCard>(std::move(output), files);
}

}  // namespace engine
