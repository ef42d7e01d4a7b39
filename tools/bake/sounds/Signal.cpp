/*
 * Measures and shapes stereo signals: loudness and peak, offset, gain, rounding, mixing,
 * reverberation, looping and trimming. Most of the filtering rests on one small crossover, which
 * remembers the past of a single channel, so each channel and each echo has its own. The functions
 * share no state; they change the signal they are given or return a new one.
 */
#include "bake/sounds/Signal.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <numeric>

namespace bake {
namespace {

/// Splits a signal gently at a frequency.
class Crossover {
public:
    // The share of the way towards each new sample that the low part moves; the higher the
    // frequency, the faster it follows.
    explicit Crossover(double hertz) : share(1 - std::exp(-2 * std::numbers::pi * hertz / kSampleRate)) {}

    double below(double sample) { return low += share * (sample - low); }
    // What the low part leaves over. Both calls advance the same memory, so a sample may go
    // through only one of them, once.
    double above(double sample) { return sample - below(sample); }

private:
    double share;
    double low = 0;
};

/// Deaf to rumble, and keen on treble.
struct Ear {
    double hear(double sample) {
        const double audible = rumble.above(sample);
        // Sound well above 1500 hertz counts up to 1.6 times, about 4 decibels more.
        return audible + 0.6 * treble.above(audible);
    }

    Crossover rumble{100};
    Crossover treble{1500};
};

class Delay {
public:
    explicit Delay(std::size_t frames) : ring(frames) {}

    // What was pushed a full ring ago; it has to be read before the next push overwrites it.
    double oldest() const { return ring[next]; }
    void push(double sample) {
        ring[next] = sample;
        if (++next == ring.size()) next = 0;
    }

    /// Smears a sample over time without colouring it.
    double diffuse(double sample) {
        // An all-pass filter. A lone 1 comes out as -0.6 at once, then as 0.64 after the delay,
        // then 0.6 times as much each round; the squares add up to 1, so no energy is lost.
        const double delayed = oldest();
        const double fed = sample + 0.6 * delayed;
        push(fed);
        return delayed - 0.6 * fed;
    }

private:
    std::vector<double> ring;
    std::size_t next = 0;
};

/// One way across the hall, on which a sound grows fainter and duller.
struct Echo {
    Delay delay;
    double gain;
    Crossover air{6000};
};

float magnitude(const Frame& frame) {
    return std::max(std::abs(frame.left), std::abs(frame.right));
}

}  // namespace

double loudnessOf(std::span<const Frame> signal) {
    constexpr std::size_t kHop = kSampleRate / 50;
    constexpr std::size_t kHopsPerWindow = 5;
    constexpr double kGate = 0.1;  // of the loudest window's power

    // Windows of a tenth of a second start every fiftieth, so each sample counts in five of them.
    // The extra entries hold the windows that reach past the last sample.
    std::vector<double> powers(signal.size() / kHop + kHopsPerWindow);
    Ear left;
    Ear right;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double power = std::pow(left.hear(signal[i].left), 2) + std::pow(right.hear(signal[i].right), 2);
        for (std::size_t hop = 0; hop < kHopsPerWindow; ++hop) powers[i / kHop + hop] += power;
    }
    // Windows more than 10 decibels below the loudest are left out, so that pauses do not make a
    // sound seem quieter. The loudest always remains; for pure silence the result is minus
    // infinity.
    std::erase_if(powers, [gate = std::ranges::max(powers) * kGate](double power) { return power < gate; });
    const auto samples = static_cast<double>(powers.size() * kHopsPerWindow * kHop * 2);
    return 10 * std::log10(std::accumulate(powers.begin(), powers.end(), 0.0) / samples);
}

float peakOf(std::span<const Frame> signal) {
    float peak = 0;
    for (const Frame& frame : signal) peak = std::max(peak, magnitude(frame));
    return peak;
}

void removeOffset(Signal& signal) {
    Crossover left(20);
    Crossover right(20);
    for (Frame& frame : signal) {
        // Takes away what lies below about 20 hertz, a constant offset included.
        frame = {static_cast<float>(left.above(frame.left)), static_cast<float>(right.above(frame.right))};
    }
}

void amplify(Signal& signal, double gain) {
    const auto factor = static_cast<float>(gain);
    for (Frame& frame : signal) frame = {frame.left * factor, frame.right * factor};
}

void roundOffPeaks(Signal& signal) {
    const auto rounded = [](float sample) {
        constexpr float kKnee = 0.5f;
        constexpr float kRoom = 0.3f;
        const float excess = std::abs(sample) - kKnee;
        // Up to 0.5 a sample is unchanged; beyond that it bends towards 0.8 and never passes it.
        // 0.8 becomes 0.5 + 0.3 * tanh(1), about 0.73. The curve leaves the knee at the same
        // slope, so there is no corner to hear.
        return excess > 0 ? std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample) : sample;
    };
    for (Frame& frame : signal) frame = {rounded(frame.left), rounded(frame.right)};
}

void mixInto(Signal& mix, const Signal& signal, double gain, double pan) {
    // The two gains' squares always add up to the same, so panning does not change the power. At 0
    // both sides get the plain gain; at 1 the left gets none and the right 1.41 times.
    const auto left = static_cast<float>(gain * std::sqrt(1 - pan));
    const auto right = static_cast<float>(gain * std::sqrt(1 + pan));
    mix.resize(std::max(mix.size(), signal.size()));
    for (std::size_t i = 0; i < signal.size(); ++i) {
        mix[i].left += signal[i].left * left;
        mix[i].right += signal[i].right * right;
    }
}

Signal reverberation(const Signal& signal, double seconds) {
    // Primes, so that no two echoes keep falling together.
    std::array diffusers{Delay(139), Delay(211), Delay(379), Delay(557)};
    std::vector<Echo> echoes;
    for (const int frames : {1117, 1361, 1613, 1901, 2203, 2549, 2903, 3323}) {
        // Loss goes by length, so all echoes fade by 60 decibels in the given seconds: one lasting
        // a tenth of that time loses 6 on each pass.
        echoes.push_back({Delay(frames), gainOf(-60.0 * frames / (seconds * kSampleRate))});
    }

    Crossover mud(200);
    // Longer than the input by the time of the fade, during which silence is fed in.
    Signal answer(signal.size() + framesIn(seconds));
    for (std::size_t i = 0; i < answer.size(); ++i) {
        double input = mud.above(i < signal.size() ? (signal[i].left + signal[i].right) / 2 : 0);
        for (Delay& diffuser : diffusers) input = diffuser.diffuse(input);

        // Every echo feeds all the others, by a reflection that neither adds nor loses energy.
        double shared = 0;
        // Summed before any echo is pushed, as pushing changes what is oldest.
        for (const Echo& echo : echoes) shared += echo.delay.oldest() * 2 / static_cast<double>(echoes.size());
        for (std::size_t n = 0; n < echoes.size(); ++n) {
            auto& [delay, gain, air] = echoes[n];
            // The sound enters half of the echoes upside down, two on either side, and even ones
            // are heard left, odd ones right.
            const double sign = n % 4 < 2 ? 1 : -1;
            (n % 2 ? answer[i].right : answer[i].left) += static_cast<float>(delay.oldest());
            delay.push(air.below(delay.oldest() - shared) * gain + sign * input);
        }
    }
    return answer;
}

void foldIntoLoop(Signal& signal, std::size_t length) {
    // The remainder lets a tail longer than the loop go round more than once: with a length of
    // 100, frame 250 is added to frame 50. A signal shorter than the length is filled up with
    // silence.
    for (std::size_t i = length; i < signal.size(); ++i) {
        signal[i % length].left += signal[i].left;
        signal[i % length].right += signal[i].right;
    }
    signal.resize(length);
}

void trim(Signal& signal, std::size_t longest) {
    // The limits are relative to the peak as it was before any cutting. In pure silence every
    // frame reaches the floor, so nothing is cut.
    const auto isAbove = [peak = peakOf(signal)](double decibels) {
        return [floor = peak * gainOf(decibels)](const Frame& frame) { return magnitude(frame) >= floor; };
    };
    // The base of a reverse iterator lies just behind the frame it found, so the last loud frame
    // is kept.
    signal.erase(std::find_if(signal.rbegin(), signal.rend(), isAbove(-46)).base(), signal.end());
    signal.erase(signal.begin(), std::ranges::find_if(signal, isAbove(-40)));

    // Decided before the cut: a sound that is too long fades over the second half of what remains,
    // any other over its last fifth.
    const std::size_t fade = signal.size() > longest ? longest / 2 : signal.size() / 5;
    signal.resize(std::min(signal.size(), longest));
    // Counts back from the last frame, which gets a gain of 0, so the sound ends without a click.
    for (std::size_t i = 0; i < fade; ++i) {
        Frame& frame = signal[signal.size() - 1 - i];
        const float gain = static_cast<float>(i) / static_cast<float>(fade);
        frame = {frame.left * gain, frame.right * gain};
    }
}

}  // namespace bake
