/*
 * Computes strokes sample by sample: an oscillator's wave goes through the bands side by side,
 * then through the low pass, and is shaped by the envelope. The strokes are mixed at their starts,
 * each fainter by the decay. One set of dice serves the whole sound, so strokes differ from one
 * another while the same seed repeats the same sound, and adding or moving a draw changes all that
 * follow it.
 */
#include "bake/sounds/Synthesis.h"

#include <algorithm>
#include <numbers>

#include "bake/maps/Dice.h"

namespace bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Kept below half the sample rate, 22050, where the filter's tangent runs off to infinity and
// overtones would fold back as false low tones.
constexpr double kHighest = 18000;

double ratioOf(double semitones) {
    return std::exp2(semitones / 12);
}

// Glides by ratio rather than by difference, so that the pitch moves evenly to the ear. With {200,
// 400, 100} and progress 0.25, `place` is 0.5 and the result is 200 * 2^0.5, about 283. The
// contour needs at least one frequency, and none may be zero.
double frequencyAt(const Contour& contour, double progress) {
    const double place = progress * static_cast<double>(contour.size() - 1);
    const auto from = static_cast<std::size_t>(place);
    const std::size_t to = std::min(from + 1, contour.size() - 1);
    return contour[from] * std::pow(contour[to] / contour[from], place - static_cast<double>(from));
}

/// A two-pole filter that stays stable while its frequency moves.
class Filter {
public:
    struct Output {
        double low;
        double band;
    };

    // Solves for this sample's band and low together, where using the last outputs would let a
    // moving frequency upset it. At its centre a band comes out `sharpness` times as tall as it
    // went in.
    Output pass(double sample, double hertz, double sharpness) {
        const double step = std::tan(std::numbers::pi * std::min(hertz, kHighest) / kSampleRate);
        const double band = (bandState + step * (sample - lowState)) / (1 + step * (step + 1 / sharpness));
        const double low = lowState + step * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        return {low, band};
    }

private:
    double bandState = 0;
    double lowState = 0;
};

// Adds up turns instead of multiplying time by frequency, so a gliding pitch never makes the wave
// jump. The dice are borrowed and must outlive it.
class Oscillator {
public:
    Oscillator(Synthetic::Wave wave, Dice& dice) : wave(wave), dice(dice) {}

    double next(double hertz, double progress) {
        const double step = hertz / kSampleRate;
        turns += step;
        switch (wave) {
            case Synthetic::Wave::Sine: return std::sin(kTurn * turns);
            case Synthetic::Wave::Saw: return saw(step);
            case Synthetic::Wave::Metal: return metal(hertz, progress);
            case Synthetic::Wave::Noise: return dice.between(-1, 1);
            case Synthetic::Wave::Crackle: return crackle(step);
        }
        return 0;
    }

private:
    // The jump is rounded off over two samples; a sheer one would whistle.
    double saw(double step) const {
        // `fromJump` runs from -0.5 to 0.5 with the jump at 0. At 441 Hz a step is 0.01, so at
        // 0.005 past the jump `nearness` is 0.5 and the value is 0.01 - 0.75 = -0.74, instead of
        // -0.99.
        const double fromJump = std::remainder(turns, 1);
        const double nearness = std::max(0.0, 1 - std::abs(fromJump) / step);
        return 2 * fromJump - std::copysign(1 - nearness * nearness, fromJump);
    }

    // The overtones of a struck plate are in no harmony, and the high ones die first.
    double metal(double hertz, double progress) const {
        double sum = 0;
        for (const double overtone : {1.0, 1.012, 1.59, 2.14, 2.76, 3.51, 4.23, 5.4}) {
            // The overtones are in rising order, so the first one too high ends the sum.
            if (hertz * overtone > kHighest) break;
            sum += std::sin(kTurn * turns * overtone) * std::exp(-progress * overtone) / std::sqrt(overtone);
        }
        return sum;
    }

    double crackle(double step) {
        // A chance of `step` at each sample makes `hertz` sparks a second on average. A spark
        // halves in about 46 samples, roughly a millisecond.
        spark = dice.between(0, 1) < step ? dice.between(0.3, 1) : spark * 0.985;
        return spark * dice.between(-1, 1);
    }

    Synthetic::Wave wave;
    Dice& dice;
    double turns = 0;
    double spark = 0;
};

// Rises in a straight line, then falls by a power: with a fade of 3, an eighth is left halfway
// down. The flutter swings between 0.1 and 1, and a rate of 0 holds it at 1. An attack of 0 skips
// the first branch, and so the division by it.
double envelopeAt(const Synthetic& sound, double time) {
    const double shape = time < sound.attack
                             ? time / sound.attack
                             : std::pow((sound.seconds - time) / (sound.seconds - sound.attack), sound.fade);
    return shape * (0.55 + 0.45 * std::cos(kTurn * sound.flutterRate * time));
}

Signal stroke(const Synthetic& sound, Dice& dice) {
    // Drawn once for the stroke and applied to the pitch and the filters alike, so the whole
    // timbre shifts together.
    const double tuning = ratioOf(dice.between(-sound.scatter, sound.scatter));
    Oscillator oscillator(sound.wave, dice);
    Filter lowPass;
    std::vector<Filter> bands(sound.bands.size());
    double tremble = 0;

    Signal signal(framesIn(sound.seconds));
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double progress = time / sound.seconds;
        const auto hertz = [&](const Contour& contour) { return frequencyAt(contour, progress) * tuning; };

        tremble = 0.99 * tremble + dice.between(-0.25, 0.25);  // wanders by about one
        const double bend = sound.wobbleDepth * std::sin(kTurn * sound.wobbleRate * time) + sound.roughness * tremble;
        const double raw = oscillator.next(hertz(sound.pitch) * ratioOf(bend), progress);

        // With bands, only what they let through is heard; the raw wave is not mixed in.
        double sample = bands.empty() ? raw : 0;
        for (std::size_t n = 0; n < bands.size(); ++n) {
            sample += bands[n].pass(raw, hertz(sound.bands[n]), sound.sharpness).band;
        }
        if (!sound.lowPass.empty()) sample = lowPass.pass(sample, hertz(sound.lowPass), 0.8).low;
        signal[i].left = signal[i].right = static_cast<float>(sample * envelopeAt(sound, time));
    }
    return signal;
}

}  // namespace

Signal synthesize(const Synthetic& sound, unsigned seed) {
    Dice dice(seed);
    Signal signal;
    double decibels = 0;
    for (const double start : sound.starts) {
        Signal struck = stroke(sound, dice);
        // Silence in front puts the stroke at its start, so strokes may overlap. Loudness follows
        // the order of the list, not the time: a decay of 6 gives gains of about 1, 0.5 and 0.25.
        struck.insert(struck.begin(), framesIn(start), Frame{});
        mixInto(signal, struck, gainOf(decibels));
        decibels -= sound.decay;
    }
    return signal;
}

}  // namespace bake
