#pragma once

#include <string_view>

#include "engine/audio/Mixer.h"

namespace engine {

/// Sound as most of a game wants it: one looping piece of music, and effects that play once.
class SimpleAudio {
public:
    explicit SimpleAudio(Mixer& mixer) : mixer_(mixer) {}

    void preloadMusic(std::string_view file) { mixer_.device().preloadMusic(file); }
    void playMusic(std::string_view file) { mixer_.device().start(AudioDevice::kMusicChannel, file, 1); }
    void stopMusic() { mixer_.device().stop(AudioDevice::kMusicChannel); }
    void pauseMusic() { mixer_.device().setPaused(AudioDevice::kMusicChannel, true); }
    void resumeMusic() { mixer_.device().setPaused(AudioDevice::kMusicChannel, false); }

    void preloadEffect(std::string_view file) { mixer_.device().preloadEffect(file); }
    VoiceId playEffect(std::string_view file) { return mixer_.play(file, mixer_.effectsVolume()); }
    void stopEffect(VoiceId id) { mixer_.stop(id); }
    /// Holds the effects that sound now; later ones play as usual.
    void pauseEffects() { mixer_.setAllPaused(true); }
    void resumeEffects() { mixer_.setAllPaused(false); }
    /// From 0 to 1, for the effects started from now on.
    void setEffectsVolume(float volume) { mixer_.setEffectsVolume(volume); }

private:
    Mixer& mixer_;
};

inline SimpleAudio simpleAudio() {
    return SimpleAudio(mixer());
}

}  // namespace engine
