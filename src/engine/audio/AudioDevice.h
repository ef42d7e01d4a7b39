#pragma once

#include <memory>
#include <string_view>

namespace engine {

class Files;

/// What makes the sound: numbered channels for effects, and one more that streams the music.
class AudioDevice {
public:
    static constexpr int kEffectChannels = 32;
    static constexpr int kMusicChannel = kEffectChannels;

    virtual ~AudioDevice() = default;

    /// Each returns at once, and makes the first `start` of that file quick.
    virtual void preloadEffect(std::string_view file) = 0;
    virtual void preloadMusic(std::string_view file) = 0;

    /// Replaces what the channel plays: an effect sounds once, music loops. False if the file cannot be played.
    virtual bool start(int channel, std::string_view file, float volume) = 0;
    virtual void setPaused(int channel, bool isPaused) = 0;
    virtual void stop(int channel) = 0;
    /// True from the start until the sound has ended or been stopped, also while it is paused.
    virtual bool isBusy(int channel) const = 0;

    /// The frame clock, for a device that has no clock of its own.
    virtual void step(float /*seconds*/) {}
};

/// The machine's sound card, or a silent device if there is none.
std::unique_ptr<AudioDevice> openSoundCard(Files& files);

}  // namespace engine
