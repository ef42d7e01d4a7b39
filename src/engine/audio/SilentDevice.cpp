/*
 * Plays by countdown: `start` sets a channel's seconds, `step` uses them up, and the channel is
 * busy while some are left.
 */
#include "engine/audio/SilentDevice.h"

#include <limits>
#include <utility>

#include "engine/io/Files.h"

namespace engine {

std::vector<std::string> SilentDevice::takePlayed() {
    return std::exchange(played_, {});
}

bool SilentDevice::start(int channel, std::string_view file, float /*volume*/) {
    if (isRecording_) played_.emplace_back(file);
    if (!lookFor(file)) return false;
    // Infinity less any frame time stays infinity, so music lasts until stopped. The new value
    // also clears a pause.
    channels_.at(channel) = {.secondsLeft = channel == kMusicChannel ? std::numeric_limits<float>::infinity() : 1.0f};
    return true;
}

void SilentDevice::step(float seconds) {
    for (Channel& channel : channels_) {
        if (!channel.isPaused && channel.secondsLeft > 0) channel.secondsLeft -= seconds;
    }
}

bool SilentDevice::lookFor(std::string_view file) {
    // Only files that were found are remembered; a missing one is looked up and noted each time.
    if (found_.contains(file)) return true;
    if (!files_.exists(file)) {
        files_.noteMissing(file);
        return false;
    }
    found_.emplace(file);
    return true;
}

}  // namespace engine
