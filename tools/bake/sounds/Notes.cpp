/*
 * Turns the text of chords and of note lines into keys, times and velocities. Chords are read
 * first, into a setting, because they fix how long a line must last and which keys its chord tones
 * stand for. A line then goes word by word through a reader that carries the time, the length and
 * the dynamic along, and is read again until the chords are filled. Whatever does not fit is
 * thrown.
 */
#include "bake/sounds/Notes.h"

#include <cmath>
#include <optional>
#include <span>

namespace bake {
namespace {

constexpr double kSlack = 1e-6;  // lengths such as 0.1 do not add up exactly
constexpr int kOctave = 12;
constexpr double kAccent = 18;

struct Named {
    std::string_view name;
    int value;
};

constexpr Named kLetters[] = {{"c", 0}, {"d", 2}, {"e", 4}, {"f", 5}, {"g", 7}, {"a", 9}, {"b", 11}};
constexpr Named kDynamics[] = {{"pp", 50}, {"p", 62}, {"mp", 74}, {"mf", 86}, {"f", 98}, {"ff", 110}};
constexpr Named kDrums[] = {{"kick", 36},      {"rim", 37},      {"snare", 38},  {"tambourine", 54}, {"cymbal", 57},
                            {"woodblock", 76}, {"triangle", 81}, {"shaker", 82}, {"jingle", 83}};

struct Quality {
    std::string_view name;
    std::vector<int> intervals;
};

const Quality kQualities[] = {{"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"7", {0, 4, 7, 10}}, {"sus", {0, 5, 7}}};

// Gives nothing for an unknown name, so that the caller can try another meaning of the word.
std::optional<int> lookUp(std::span<const Named> table, std::string_view name) {
    const auto row = std::ranges::find(table, name, &Named::name);
    return row == table.end() ? std::nullopt : std::optional(row->value);
}

/// Takes a letter, and a sharp or flat if there is one, off the front of the text.
int takeSemitone(std::string& text) {
    // Capitals count as small letters, so chords and pitches share one table.
    int semitone = rowNamed(kLetters, std::string(1, static_cast<char>(std::tolower(text[0])))).value;
    text.erase(0, 1);
    // In "bb5" the first b is the letter, 11, and the second lowers it to 10. The result may leave
    // the octave: "cb" gives -1.
    if (text.starts_with('#') || text.starts_with('b')) {
        semitone += text[0] == '#' ? 1 : -1;
        text.erase(0, 1);
    }
    return semitone;
}

/// Takes the mark, and what follows it, off the end of the word.
std::optional<std::string> takeSuffix(std::string& word, char mark) {
    const std::size_t place = word.find(mark);
    if (place == std::string::npos) return std::nullopt;
    std::string suffix = word.substr(place + 1);
    word.erase(place);
    return suffix;
}

int firstKeyFrom(int floor, int semitone) {
    // The remainder of a negative number is negative, hence the second one. From 55 up to a C: -55
    // % 12 is -7, which becomes 5, and the key is 60.
    return floor + ((semitone - floor) % kOctave + kOctave) % kOctave;
}

/// Counting from a fixed floor, each voice of an accompaniment moves as little as it can from one chord to the next.
int chordKey(const std::string& tone, const Chord& chord, int floor) {
    // R is the bass, V the first fifth of the root above it, and O the bass an octave up. A number
    // n is the nth chord tone from the floor up: with a floor of 55 and the tones of C, 1 is 55, 2
    // is 60 and 3 is 64.
    const int bass = firstKeyFrom(floor, chord.bass);
    if (tone == "R") return bass;
    if (tone == "V") return firstKeyFrom(bass + 1, chord.root + 7);
    if (tone == "O") return bass + kOctave;
    // One below the floor, so that the floor itself can be the first tone.
    int key = floor - 1;
    for (int rank = toNumber(tone, 1); rank > 0; --rank) {
        // The same tone an octave higher is the furthest that the next one can be.
        int next = key + kOctave;
        for (const int semitone : chord.tones) next = std::min(next, firstKeyFrom(key + 1, semitone));
        key = next;
    }
    return key;
}

/// Reads a line word by word, remembering the length and the dynamic last given.
class NoteReader {
public:
    explicit NoteReader(const Setting& setting) : setting(setting) {}

    void read(std::string word) {
        if (word == "|") return checkBarLine();
        // Both signs do the same; whether the notes swell or fade depends on the dynamic that
        // closes the hairpin.
        if (word == "<" || word == ">") return void(hairpin = Hairpin{notes.size(), now});
        if (const auto dynamic = lookUp(kDynamics, word)) return reach(*dynamic);

        // The marks come off from the last to the first, as in "c4:2!*3", since each takes all the
        // text behind it.
        const int times = toNumber(takeSuffix(word, '*').value_or("1"), 1);
        const double accent = takeSuffix(word, '!') ? kAccent : takeSuffix(word, '?') ? -kAccent : 0;
        // The length stays in force for the words that follow, while an accent holds for this word
        // only.
        if (const auto given = takeSuffix(word, ':')) length = toNumber(*given, 0.01);
        // A rest moves the time on as well. "c4:2*3" strikes now, 2 steps later and 4 steps later.
        for (int i = 0; i < times; ++i, now += length) {
            if (word == "-") continue;
            for (const std::string& pitch : split(word, '+')) strike(pitch, velocity + accent);
        }
    }

    double now = 0;
    std::vector<Note> notes;

private:
    struct Hairpin {
        std::size_t firstNote;
        double start;
    };

    void checkBarLine() const {
        // The remainder is the distance to the nearest bar line on either side, so a time just
        // short of one passes too.
        if (setting.bar > 0 && std::abs(std::remainder(now, setting.bar)) > kSlack) {
            throw std::runtime_error(fmt::format("a bar line falls within bar {}", std::ceil(now / setting.bar)));
        }
    }

    void reach(double dynamic) {
        // Without an open hairpin the loop has nothing to do. Otherwise each note since the mark
        // is shifted by its share of the change: from p to f, 62 to 98, a note halfway gains 18.
        // Accents are kept, as the shift is added to them.
        for (std::size_t i = hairpin ? hairpin->firstNote : notes.size(); i < notes.size(); ++i) {
            notes[i].velocity += (dynamic - velocity) * (notes[i].start - hairpin->start) / (now - hairpin->start);
        }
        hairpin.reset();
        // Set last, because the loop above measures from the old dynamic.
        velocity = dynamic;
    }

    void strike(const std::string& pitch, double force) {
        // A single character is a chord tone; anything longer is a drum or a pitch.
        if (pitch.size() != 1) {
            const auto drum = lookUp(kDrums, pitch);
            return notes.push_back({now, length, drum ? *drum : keyOf(pitch), force});
        }
        if (setting.chords.empty()) throw std::runtime_error(fmt::format("\"{}\" needs chords", pitch));
        // A chord tone held across a change moves to the new chord.
        double start = now;
        for (const Chord& chord : setting.chords) {
            const double end = std::min(chord.end, now + length);
            // Passes over chords that ended before the note, and those that begin after it. With
            // chords ending at 4 and 8, a note at 2 of length 4 is struck at 2 and again at 4, for
            // 2 steps each.
            if (end < start + kSlack) continue;
            notes.push_back({start, end - start, chordKey(pitch, chord, setting.floor), force});
            start = end;
        }
    }

    const Setting& setting;
    double length = 1;
    double velocity = rowNamed(kDynamics, "mf").value;
    std::optional<Hairpin> hairpin;
};

}  // namespace

int keyOf(const std::string& pitch) {
    std::string rest = pitch;
    const int semitone = takeSemitone(rest);
    // Octaves count from C, and octave -1 begins at key 0: "f#3" is 6 + 4 * 12 = 54.
    return semitone + (toNumber(rest, 0) + 1) * kOctave;
}

void readChords(Words& words, Setting& setting) {
    while (!words.atEnd()) {
        std::string word = words.next();
        // The length comes off before the bass, or "F/A:4" would leave "A:4" as the bass.
        const auto length = takeSuffix(word, ':');
        auto bass = takeSuffix(word, '/');

        Chord chord;
        // Chords store where they end, counted from the start of the section: with a bar of 8, "Dm
        // F/A Bb:4 C7:4" ends at 8, 16, 20 and 24.
        chord.end = setting.chords.empty() ? 0 : setting.chords.back().end;
        chord.end += length ? toNumber(*length, 0.01) : setting.bar;
        // Also removes the root from the word, so that what remains names the quality.
        chord.root = takeSemitone(word);
        chord.bass = bass ? takeSemitone(*bass) : chord.root;
        for (const int interval : rowNamed(kQualities, word).intervals) chord.tones.push_back(chord.root + interval);
        setting.chords.push_back(chord);
    }
}

std::vector<Note> readNotes(const std::string& line, const Setting& setting) {
    const double end = setting.chords.empty() ? 0 : setting.chords.back().end;
    NoteReader reader(setting);
    // The reader is kept between rounds, so the length and the dynamic carry over into the repeat.
    // A line of 8 steps under 24 steps of chords is read three times.
    do {
        for (Words words(line); !words.atEnd();) reader.read(words.next());
        // Without this, a line that takes no time would repeat for ever.
        if (reader.now == 0) throw std::runtime_error("there are no notes");
    } while (reader.now < end - kSlack);
    // Only whole repeats are possible: 16 steps under 24 would end at 32.
    if (end > 0 && reader.now > end + kSlack) throw std::runtime_error("the notes do not end with the chords");
    return reader.notes;
}

}  // namespace bake
