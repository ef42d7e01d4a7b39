#pragma once

#include <string_view>

#include "engine/audio/Mixer.h"

namespace engine {

/// Sound voice by voice. The effects of `SimpleAudio` are among these voices, under the same ids.
class VoiceAudio {
public:
    explicit VoiceAudio(Mixer& mixer) : mixer_(mixer) {}

    void preload(std::string_view file) { mixer_.device().preloadEffect(file); }
    /// Plays the file once.
    VoiceId play(std::string_view file, float volume = 1) { return mixer_.play(file, volume); }
    void stop(VoiceId id) { mixer_.stop(id); }
    VoiceState state(VoiceId id) const { return mixer_.state(id); }
    int voicesInUse() const { return mixer_.voicesInUse(); }
    int voiceLimit() const { return AudioDevice::kEffectChannels; }

private:
    Mixer& mixer_;
};

inline VoiceAudio voiceAudio() {
    return VoiceAudio(mixer());
}

}  // namespace engine
