#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

/// Goes through the motions without a sound: it looks for every file, and each effect lasts a second of frames.
class SilentDevice final : public AudioDevice {
public:
    explicit SilentDevice(Files& files) : files_(files) {}

    /// From now on, keeps a list for `takePlayed`.
    void recordPlays() { isRecording_ = true; }
    /// The files asked to play since the last call, in order, whether or not they exist.
    std::vector<std::string> takePlayed();
    bool isPaused(int channel) const { return channels_.at(channel).isPaused; }

    void preloadEffect(std::string_view file) override { lookFor(file); }
    void preloadMusic(std::string_view file) override { lookFor(file); }
    bool start(int channel, std::string_view file, float volume) override;
    void setPaused(int channel, bool isPaused) override { channels_.at(channel).isPaused = isPaused; }
    void stop(int channel) override { channels_.at(channel) = {}; }
    bool isBusy(int channel) const override { return channels_.at(channel).secondsLeft > 0; }
    void step(float seconds) override;

private:
    struct Channel {
        float secondsLeft = 0;
        bool isPaused = false;
    };

    bool lookFor(std::string_view file);

    Files& files_;
    std::array<Channel, kMusicChannel + 1> channels_{};
    std::set<std::string, std::less<>> found_;  // spares a battle thousands of trips to the disk
    std::vector<std::string> played_;
    bool isRecording_ = false;
};

}  // namespace engine
