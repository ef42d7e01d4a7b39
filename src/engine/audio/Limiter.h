#pragma once

#include <span>
#include <vector>

namespace engine {

/// Turns a stereo mix down just before it would clip, and slowly back up. Sound that is not too loud passes
/// unchanged, three milliseconds late.
class Limiter {
public:
    static constexpr float kCeiling = 0.95f;

    explicit Limiter(int sampleRate);

    /// In place, on left and right samples in turn.
    void process(std::span<float> samples);

private:
    struct Frame {
        float left = 0;
        float right = 0;
    };

    std::vector<Frame> ahead_;  // a ring of what has come in and not yet gone out
    std::size_t next_ = 0;
    float recovery_;  // the share of the way back to full gain that one frame makes

    float gain_ = 1;
    float lowestNeeded_ = 1;  // by the frames in the ring
    float descent_ = 0;       // per frame, steep enough to get there in time for each of them
    std::size_t framesToHold_ = 0;
};

}  // namespace engine
