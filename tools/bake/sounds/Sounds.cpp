/*
 * Plans a job for each score and, when the job runs, renders and encodes it. Parts and layers are
 * set to their own levels by measured loudness, the hall's answer to that mix is added, and only
 * then is the whole looped or trimmed and brought to its final loudness.
 */
#include "bake/sounds/Sounds.h"

#include "bake/sounds/Encode.h"
#include "bake/sounds/Score.h"

namespace bake {
namespace {

void place(Signal& mix, const Signal& signal, Placing placing, std::string_view name) {
    const double loudness = loudnessOf(signal);
    // The gain makes up for the measured loudness, so near silence would be blown up: from -100 to
    // a level of -20 is 80 dB, or 10000 times.
    if (loudness < -100) throw std::runtime_error(fmt::format("{} makes no sound", name));
    mixInto(mix, signal, gainOf(placing.level - loudness), placing.pan);
}

Signal render(const Score& score) {
    const double secondsPerStep = 60 / score.tempo;
    Signal mix;
    if (!score.parts.empty()) {
        Orchestra orchestra;
        for (const Part& part : score.parts) {
            place(mix, orchestra.play(part.instrument, part.notes, secondsPerStep), part, part.name);
        }
    }
    // Seeding from the output's name repeats the same noise at each bake. Eight hex digits fit 32
    // bits, and each layer takes the next seed.
    auto seed = static_cast<unsigned>(std::stoul(digestOf({score.output}).substr(0, 8), nullptr, 16));
    for (const Layer& layer : score.layers) place(mix, synthesize(layer.sound, seed++), layer, "a layer");
    place(mix, reverberation(mix, score.hallSeconds), {.level = loudnessOf(mix) + score.hallLevel}, "the score");

    removeOffset(mix);
    if (score.loopSteps > 0) {
        foldIntoLoop(mix, framesIn(score.loopSteps * secondsPerStep));
    } else {
        trim(mix, framesIn(score.longestSeconds));
    }
    // Folding and trimming change what is measured, so the gain waits for them, and the peaks wait
    // for the gain.
    amplify(mix, gainOf(score.loudness - loudnessOf(mix)));
    roundOffPeaks(mix);
    return mix;
}

Job jobFor(const Score& score) {
    const bool isWav = score.output.ends_with(".wav");
    if (!isWav && !score.output.ends_with(".mp3")) throw std::runtime_error(score.output + " is neither wav nor mp3");
    const auto encode = isWav ? encodeWav : score.loopSteps > 0 ? encodeMp3Loop : encodeMp3;
    return {score.output, digestOf({BAKE_RECIPE, score.text}), [score, encode] { return encode(render(score)); }};
}

}  // namespace

void planSounds(const fs::path& sources, Plan& plan) {
    for (const fs::path& source : filesBelow(sources / "sound", ".score")) {
        plan.add(source, [&] {
            std::vector<Job> jobs;
            for (const Score& score : parseScores(readFile(source))) jobs.push_back(jobFor(score));
            return jobs;
        });
    }
}

}  // namespace bake
