#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

/// Names one playing of an effect, and is never used for another.
using VoiceId = int;
inline constexpr VoiceId kNoVoice = 0;

enum class VoiceState { Gone, Playing, Paused };

/// Hands out the device's effect channels as voices. The game uses it through `simpleAudio()` and `voiceAudio()`.
class Mixer {
public:
    explicit Mixer(AudioDevice& device) : device_(device) {}

    /// Frees the voices whose sound has ended.
    void step(float seconds);

    /// With every voice taken, a paused one gives way; failing that, the answer is `kNoVoice`.
    VoiceId play(std::string_view file, float volume);
    void stop(VoiceId id);
    void setAllPaused(bool isPaused);
    VoiceState state(VoiceId id) const;
    /// Paused voices count.
    int voicesInUse() const;

    float effectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume) { effectsVolume_ = volume; }
    AudioDevice& device() { return device_; }

private:
    struct Voice {
        VoiceId id = kNoVoice;
        VoiceState state = VoiceState::Gone;
    };

    std::optional<int> channelOf(VoiceId id) const;
    std::optional<int> firstChannel(VoiceState state) const;

    AudioDevice& device_;
    std::array<Voice, AudioDevice::kEffectChannels> voices_{};  // by channel
    std::vector<std::size_t> startedThisFrame_;                 // hashes of the files' names
    VoiceId lastId_ = kNoVoice;
    float effectsVolume_ = 1;
};

Mixer& mixer();

}  // namespace engine
