#include "bake/sounds/Orchestra.h"

#include <map>
#include <mutex>

#include <fluidsynth.h>

#include "bake/maps/Dice.h"

namespace bake {
namespace {

constexpr int kChannel = 0;
constexpr double kRingingSeconds = 3;

constexpr Instrument kInstruments[] = {
    {"celesta", 8},    {"glockenspiel", 9}, {"music-box", 10},    {"vibraphone", 11}, {"marimba", 12},
    {"xylophone", 13}, {"bells", 14},       {"dulcimer", 15},     {"lute", 24},       {"plucked-bass", 32},
    {"cello", 42},     {"double-bass", 43}, {"tremolo", 44},      {"pizzicato", 45},  {"harp", 46},
    {"timpani", 47},   {"strings", 48},     {"slow-strings", 49}, {"choir", 52},      {"trumpet", 56},
    {"trombone", 57},  {"tuba", 58},        {"horns", 60},        {"brass", 61},      {"oboe", 68},
    {"bassoon", 70},   {"clarinet", 71},    {"piccolo", 72},      {"flute", 73},      {"recorder", 74},
    {"ocarina", 79},   {"kalimba", 108},    {"taiko", 116},       {"drums", 48, 128},
};

/// Starting and ending a synthesizer touches what all of them share.
std::mutex libraryMutex;

struct Event {
    std::size_t frame;
    int velocity;  // none ends the note, and so sorts before a start at the same moment
    int key;

    // NOLINTNEXTLINE(modernize-use-nullptr): it takes the 0 that an ordering is compared with for a pointer
    auto operator<=>(const Event&) const = default;
};

/// Players are never quite together, nor quite even.
std::vector<Event> performance(const std::vector<Note>& notes, double secondsPerStep, Dice dice) {
    std::vector<Event> events;
    for (const Note& note : notes) {
        const double start = note.start * secondsPerStep;
        const double length = note.length * secondsPerStep;
        const double lag = dice.between(0, std::min(0.008, length / 4));
        const int velocity = std::clamp(static_cast<int>(note.velocity + dice.between(-4, 4)), 1, 127);
        events.push_back({framesIn(start + lag), velocity, note.key});
        events.push_back({framesIn(start + length) - 1, 0, note.key});
    }
    std::ranges::sort(events);
    return events;
}

}  // namespace

Instrument instrumentNamed(std::string_view name) {
    return rowNamed(kInstruments, name);
}

Orchestra::Orchestra() : settings(nullptr, delete_fluid_settings), synth(nullptr, delete_fluid_synth) {
    const std::scoped_lock lock(libraryMutex);
    settings.reset(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    for (const char* off : {"synth.lock-memory", "synth.reverb.active", "synth.chorus.active"}) {
        fluid_settings_setint(settings.get(), off, 0);
    }
    synth.reset(new_fluid_synth(settings.get()));
    font = fluid_synth_sfload(synth.get(), SOUND_FONT_FILE, 0);
    if (font == FLUID_FAILED) throw std::runtime_error("cannot read " SOUND_FONT_FILE);
}

Orchestra::~Orchestra() {
    const std::scoped_lock lock(libraryMutex);
    synth.reset();
}

Signal Orchestra::play(Instrument instrument, const std::vector<Note>& notes, double secondsPerStep) {
    if (fluid_synth_program_select(synth.get(), kChannel, font, instrument.bank, instrument.program) != FLUID_OK) {
        throw std::runtime_error(fmt::format("the sound font has no {}", instrument.name));
    }
    Signal signal;
    const auto renderUntil = [&](std::size_t frame) {
        const std::size_t done = signal.size();
        if (frame <= done) return;
        signal.resize(frame);
        fluid_synth_write_float(synth.get(), static_cast<int>(frame - done), &signal[done], 0, 2, &signal[done], 1, 2);
    };
    std::map<int, int> notesByKey;  // a note that is let go must not take a later one on the same key with it
    for (const Event& event : performance(notes, secondsPerStep, Dice(instrument.program))) {
        renderUntil(event.frame);
        const int held = notesByKey[event.key] += event.velocity > 0 ? 1 : -1;
        if (event.velocity > 0 || held == 0) fluid_synth_noteon(synth.get(), kChannel, event.key, event.velocity);
    }
    renderUntil(signal.size() + framesIn(kRingingSeconds));
    fluid_synth_all_sounds_off(synth.get(), kChannel);
    renderUntil(signal.size() + framesIn(0.01));  // or the next instrument would begin with the last of this one
    return signal;
}

}  // namespace bake
