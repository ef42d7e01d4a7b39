#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Mixer::step(float seconds) {
    device_.step(seconds);
    startedThisFrame_.clear();
    for (int channel = 0; channel < std::ssize(voices_); ++channel) {
        if (voices_[channel].state == VoiceState::Playing && !device_.isBusy(channel)) voices_[channel] = {};
    }
}

VoiceId Mixer::play(std::string_view file, float volume) {
    // Effects that were paused when a screen was left may never be resumed, and must not use up the voices for good.
    auto channel = firstChannel(VoiceState::Gone);
    if (!channel) channel = firstChannel(VoiceState::Paused);
    if (!channel) return kNoVoice;

    // Copies that start together add up to one sound many times as loud, so each gets half the volume of the last.
    const std::size_t name = std::hash<std::string_view>()(file);
    const auto copies = static_cast<int>(std::ranges::count(startedThisFrame_, name));
    if (!device_.start(*channel, file, std::ldexp(volume, -copies))) return kNoVoice;
    startedThisFrame_.push_back(name);
    voices_[*channel] = {++lastId_, VoiceState::Playing};
    return lastId_;
}

void Mixer::stop(VoiceId id) {
    if (const auto channel = channelOf(id)) {
        device_.stop(*channel);
        voices_[*channel] = {};
    }
}

void Mixer::setAllPaused(bool isPaused) {
    for (int channel = 0; channel < std::ssize(voices_); ++channel) {
        if (voices_[channel].state == VoiceState::Gone) continue;
        device_.setPaused(channel, isPaused);
        voices_[channel].state = isPaused ? VoiceState::Paused : VoiceState::Playing;
    }
}

VoiceState Mixer::state(VoiceId id) const {
    const auto channel = channelOf(id);
    return channel ? voices_[*channel].state : VoiceState::Gone;
}

int Mixer::voicesInUse() const {
    return static_cast<int>(std::ssize(voices_) - std::ranges::count(voices_, VoiceState::Gone, &Voice::state));
}

std::optional<int> Mixer::channelOf(VoiceId id) const {
    const auto voice = std::ranges::find(voices_, id, &Voice::id);
    if (id == kNoVoice || voice == voices_.end()) return std::nullopt;
    return static_cast<int>(voice - voices_.begin());
}

std::optional<int> Mixer::firstChannel(VoiceState state) const {
    const auto voice = std::ranges::find(voices_, state, &Voice::state);
    if (voice == voices_.end()) return std::nullopt;
    return static_cast<int>(voice - voices_.begin());
}

}  // namespace engine
