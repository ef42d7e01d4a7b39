/*
 * Sends the sound through a ring, so that the gain can slide down before a loud frame goes out.
 * Each frame coming in may lower the target, and the frame leaving is the one scaled. Gain and
 * ring carry over between calls.
 */
#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float kLookAheadSeconds = 0.003f;
constexpr float kRecoverySeconds = 0.2f;

}  // namespace

Limiter::Limiter(int sampleRate)
    : ahead_(static_cast<std::size_t>(kLookAheadSeconds * static_cast<float>(sampleRate))),
      recovery_(1 / (kRecoverySeconds * static_cast<float>(sampleRate))) {}

void Limiter::process(std::span<float> samples) {
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        const Frame in{samples[i], samples[i + 1]};
        // The ceiling inside the max keeps this at 1 for quiet or silent frames; a peak of 1.9
        // gives 0.5.
        const float needed = kCeiling / std::max({std::abs(in.left), std::abs(in.right), kCeiling});
        // By the time this frame goes out, the gain may have recovered a little.
        if (needed < std::min(gain_ + recovery_ * static_cast<float>(ahead_.size()), 1.0f)) {
            // `needed` can lie above the present gain, which must then hold, not jump up.
            lowestNeeded_ = std::min({lowestNeeded_, needed, gain_});
            descent_ = std::max(descent_, (gain_ - needed) / static_cast<float>(ahead_.size()));
            // The extra one covers the step on which this frame itself goes out.
            framesToHold_ = ahead_.size() + 1;
        }

        if (framesToHold_ > 0) {
            --framesToHold_;
            gain_ = std::max(gain_ - descent_, lowestNeeded_);
        } else {
            gain_ += (1 - gain_) * recovery_;
        }
        if (framesToHold_ == 0) lowestNeeded_ = 1;
        if (framesToHold_ == 0 || gain_ <= lowestNeeded_) descent_ = 0;

        const Frame out = std::exchange(ahead_[next_], in);
        next_ = (next_ + 1) % ahead_.size();
        samples[i] = out.left * gain_;
        samples[i + 1] = out.right * gain_;
    }
}

}  // namespace engine
