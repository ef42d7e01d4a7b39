#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <fluidsynth/types.h>

#include "bake/sounds/Notes.h"
#include "bake/sounds/Signal.h"

namespace bake {

/// A General MIDI voice.
struct Instrument {
    std::string_view name;
    int program = 0;
    int bank = 0;
};

/// Throws when there is none.
Instrument instrumentNamed(std::string_view name);

/// Plays the sound font's sampled instruments, dry. Only the one in use is unpacked, so that an orchestra on every
/// core still takes little memory.
class Orchestra {
public:
    Orchestra();
    Orchestra(const Orchestra&) = delete;
    Orchestra& operator=(const Orchestra&) = delete;
    ~Orchestra();

    Signal play(Instrument instrument, const std::vector<Note>& notes, double secondsPerStep);

private:
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings;
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth;
    int font = 0;
};

}  // namespace bake
