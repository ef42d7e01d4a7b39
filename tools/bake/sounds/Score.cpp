/*
 * Turns the text of the sound notation into scores, one for each line that opens with a role.
 * Every score has a reader of its own, which takes the lines up to the next role and sorts them by
 * their first word. Parts, phrases and sections have to be given before the lines that use them.
 * Sections only store their lines; it is playing them that turns the text into notes, placed one
 * section after another. At the end the finished scores are moved out in the order of the source.
 */
#include "bake/sounds/Score.h"

#include <deque>
#include <map>

namespace bake {
namespace {

// In decibels, the least that a level, a decay or the hall may be given.
constexpr double kFaintest = -60;

/// The word that opens a score says how loud the file is. What is heard all through a battle stays near the music.
struct Role {
    std::string_view name;
    double loudness;
};

// Loudness in decibels; a line that begins with one of these names starts a new score.
constexpr Role kRoles[] = {{"music", -24}, {"faint", -28}, {"soft", -24}, {"effect", -20}, {"loud", -17}};

struct WaveName {
    std::string_view name;
    Synthetic::Wave wave;
};

constexpr WaveName kWaves[] = {{"sine", Synthetic::Wave::Sine},
                               {"saw", Synthetic::Wave::Saw},
                               {"metal", Synthetic::Wave::Metal},
                               {"noise", Synthetic::Wave::Noise},
                               {"crackle", Synthetic::Wave::Crackle}};

// An option of a layer that sets a single number, with the member that it goes to and the least
// value allowed.
struct Knob {
    std::string_view name;
    double Synthetic::*value;
    double least;
};

constexpr Knob kKnobs[] = {
    {"for", &Synthetic::seconds, 0.001},   {"attack", &Synthetic::attack, 0},
    {"fade", &Synthetic::fade, 0.1},       {"sharp", &Synthetic::sharpness, 0.1},
    {"wobble", &Synthetic::wobbleRate, 0}, {"by", &Synthetic::wobbleDepth, 0},
    {"rough", &Synthetic::roughness, 0},   {"flutter", &Synthetic::flutterRate, 0},
    {"scatter", &Synthetic::scatter, 0},   {"decay", &Synthetic::decay, kFaintest},
};

template <typename Table>
bool isIn(const Table& table, std::string_view name) {
    return std::ranges::any_of(table, [name](const auto& row) { return row.name == name; });
}

std::vector<double> toNumbers(const std::string& list, double least) {
    std::vector<double> numbers;
    for (const std::string& word : split(list, ',')) numbers.push_back(toNumber(word, least));
    return numbers;
}

// Tells whether the option was one of its own, so that callers can go on to try others.
bool readPlacing(Placing& placing, const std::string& option, const std::string& value) {
    if (option == "level") placing.level = toNumber(value, kFaintest);
    // Kept within -1 and 1, since mixInto takes the roots of 1 - pan and 1 + pan.
    if (option == "pan") placing.pan = std::min(toNumber(value, -1.0), 1.0);
    return option == "level" || option == "pan";
}

Layer readLayer(Synthetic::Wave wave, Words& words) {
    Layer layer;
    Synthetic& sound = layer.sound;
    sound.wave = wave;
    while (!words.atEnd()) {
        const std::string option = words.next();
        const std::string value = words.next();
        if (option == "pitch") {
            sound.pitch = toNumbers(value, 1);
        } else if (option == "low") {
            sound.lowPass = toNumbers(value, 1);
        } else if (option == "band") {
            // Bands add up when the option is repeated, whereas a second pitch, low or at replaces
            // the first.
            sound.bands.push_back(toNumbers(value, 1));
        } else if (option == "at") {
            sound.starts = toNumbers(value, 0);
        } else if (!readPlacing(layer, option, value)) {
            // An option unknown to the table is a fault, thrown by the lookup.
            const Knob& knob = rowNamed(kKnobs, option);
            sound.*knob.value = toNumber(value, knob.least);
        }
    }
    return layer;
}

/// Reads up to the end of the line, or to a colon, after which come notes.
Part readPart(const std::string& name, Instrument instrument, Words& words) {
    Part part;
    part.name = name;
    part.instrument = instrument;
    while (!words.atEnd()) {
        const std::string option = words.next();
        // The notes behind the colon stay in the words, for the caller to take.
        if (option == ":") break;
        const std::string value = words.next();
        if (option == "from") {
            part.floor = keyOf(value);
        } else if (option == "shift") {
            part.shift = toNumber(value, -48);
        } else if (option == "hold") {
            part.hold = toNumber(value, 0.1);
        } else if (!readPlacing(part, option, value)) {
            throw std::runtime_error(fmt::format("\"{}\" means nothing here", option));
        }
    }
    return part;
}

// The setting is a copy, because each part counts its chord tones from a floor of its own. Shift
// is applied to the finished keys and so moves every note alike, and hold shortens a note without
// moving its start.
void addNotes(Part& part, const std::string& line, Setting setting, double start) {
    setting.floor = part.floor;
    for (const Note& note : readNotes(line, setting)) {
        part.notes.push_back({start + note.start, note.length * part.hold, note.key + part.shift, note.velocity});
    }
}

/// Reads the lines of one score, after its first.
class ScoreReader {
public:
    // The order of the tests matters. Once a section is open it stays open or gives way to
    // another, and every line without a keyword of its own belongs to it. Layers and lines that
    // begin with an instrument must therefore stand before the first section.
    void read(const std::string& keyword, Words& words) {
        if (keyword == "tempo") {
            score.tempo = toNumber(words.rest(), 1.0);
        } else if (keyword == "within") {
            score.longestSeconds = toNumber(words.rest(), 0.01);
        } else if (keyword == "bar") {
            // Holds for sections opened from here on; those already open have copied the earlier
            // value.
            bar = toNumber(words.rest(), 1.0);
        } else if (keyword == "hall") {
            score.hallSeconds = toNumber(words.next(), 0.1);
            score.hallLevel = toNumber(words.rest(), kFaintest);
        } else if (keyword == "part") {
            // Taken in a statement of its own, since the order in which arguments are evaluated is
            // not fixed.
            const std::string name = words.next();
            score.parts.push_back(readPart(name, instrumentNamed(words.next()), words));
        } else if (keyword == "phrase") {
            const std::string name = words.next();
            // A phrase given on several lines grows with each, and the space keeps their words
            // apart.
            phrases[name] += words.rest() + ' ';
        } else if (keyword == "section") {
            openSection(words);
        } else if (keyword == "play") {
            while (!words.atEnd()) play(words.next());
        } else if (open) {
            readSectionLine(keyword, words);
        } else if (isIn(kWaves, keyword)) {
            score.layers.push_back(readLayer(rowNamed(kWaves, keyword).wave, words));
        } else {
            // One line is both part and notes: the instrument's name serves as the part's name
            // too. With an empty setting there are no bar checks and no chords, so chord tones are
            // refused here.
            Part& part = score.parts.emplace_back(readPart(keyword, instrumentNamed(keyword), words));
            addNotes(part, words.rest(), {}, 0);
        }
    }

    Score score;

private:
    struct Section {
        Setting setting;
        // Kept as text rather than notes, so that a section that copies these lines can put other
        // chords under them.
        std::map<std::string, std::string> linesByPart;
    };

    const Section& sectionNamed(const std::string& name) const {
        if (!sections.contains(name)) throw std::runtime_error(fmt::format("there is no section \"{}\"", name));
        return sections.at(name);
    }

    void openSection(Words& words) {
        // The pointer stays good while more sections are added, as a map does not move its
        // entries.
        open = &sections[words.next()];
        // A section made like another takes that one's bar instead, along with its chords and
        // lines.
        open->setting.bar = bar;
        if (words.atEnd()) return;
        if (words.next() != "like") throw std::runtime_error("only \"like\" may follow a section's name");
        *open = sectionNamed(words.rest());
    }

    void readSectionLine(const std::string& keyword, Words& words) {
        if (keyword == "chords") {
            // Reading chords appends, so those copied from another section have to go first.
            open->setting.chords.clear();
            return readChords(words, open->setting);
        }
        std::string line;
        while (!words.atEnd()) {
            const std::string word = words.next();
            // Only phrases already given are put in, and names within a phrase are not looked up
            // again.
            line += phrases.contains(word) ? phrases.at(word) : word + ' ';
        }
        // The notes are dropped here. Since chord tones need chords, the section's chords must
        // come before such a line.
        readNotes(line, open->setting);  // so that a fault is reported on its own line
        // "a+b" gives the same line to both parts, replacing what either had in this section.
        for (const std::string& name : split(keyword, '+')) {
            if (!isIn(score.parts, name)) throw std::runtime_error(fmt::format("there is no part \"{}\"", name));
            open->linesByPart[name] = line;
        }
    }

    void play(const std::string& name) {
        const auto& [setting, linesByPart] = sectionNamed(name);
        // The chords are what gives a section its length.
        if (setting.chords.empty()) throw std::runtime_error(fmt::format("section \"{}\" has no chords", name));
        for (Part& part : score.parts) {
            // A part without a line in this section is silent while it lasts.
            if (linesByPart.contains(part.name)) addNotes(part, linesByPart.at(part.name), setting, score.loopSteps);
        }
        // The steps so far are both where the next section starts and, in the end, the length of
        // the loop: sections of 32 and 24 steps start at 0 and 32 and give 56.
        score.loopSteps += setting.chords.back().end;
    }

    double bar = 8;
    std::map<std::string, std::string> phrases;
    std::map<std::string, Section> sections;
    Section* open = nullptr;
};

/// A "#" within a word is a sharp.
std::string withoutComment(const std::string& line) {
    // Thus "f#3" survives, while a space before the sign starts a comment.
    return line.starts_with('#') ? "" : line.substr(0, line.find(" #"));
}

}  // namespace

std::vector<Score> parseScores(const std::string& source) {
    // A deque grows without moving the readers it already holds.
    std::deque<ScoreReader> readers;
    readLines(source, [&](const std::string& wholeLine) {
        const std::string line = withoutComment(wholeLine);
        Words words(line);
        if (words.atEnd()) return;
        const std::string keyword = words.next();
        // The first line has to name a role: if it does not, the lookup below throws.
        if (readers.empty() || isIn(kRoles, keyword)) {
            Score& score = readers.emplace_back().score;
            score.loudness = rowNamed(kRoles, keyword).loudness;
            score.output = words.rest();
        } else {
            readers.back().read(keyword, words);
        }
        // The opening line is included, but blank lines and comments are not, so the text stays
        // the same when only those change.
        readers.back().score.text += line + '\n';
    });

    std::vector<Score> scores;
    scores.reserve(readers.size());
    for (ScoreReader& reader : readers) scores.push_back(std::move(reader.score));
    return scores;
}

}  // namespace bake
