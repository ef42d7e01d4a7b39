/*
 * Turns one line of text into calls on the Driver or on the game's own objects, and the outcome
 * into JSON. execute() takes the first word, looks it up in a table of handlers and hands over the
 * remaining words as Arguments, which the handler reads from left to right. Handlers make sure
 * that no words are left over before they act, so a line with too many words changes nothing.
 * Failures travel as std::runtime_error and become an error object in execute().
 */
#include "drive/Commands.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "battle/monsters/OriMonster.h"
#include "core/GameData.h"
#include "drive/Look.h"
#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace drive {
namespace {

// Returned as it stands, not passed through fmt, which would take the braces for a placeholder.
constexpr const char* kDone = "{}";

/// The words after a command's name. Each reader throws if the next word is not what it wants.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    std::string word() {
        std::string word;
        if (!(words_ >> word)) throw std::runtime_error("a word is missing");
        return word;
    }

    // Both limits are allowed, and their type decides what is parsed: 0 and 99 read an int, 0.0
    // and 1e6 a double. The whole word must be used up, so for an int "3.5" stops at the dot,
    // short of the end, and is refused rather than cut to 3.
    template <class Number>
    Number number(Number least, Number most) {
        std::istringstream text(word());
        Number number{};
        if (!(text >> number) || !text.eof() || number < least || number > most) {
            throw std::runtime_error(fmt::format("expected a number from {} to {}", least, most));
        }
        return number;
    }

    // The braces matter: they fix the order of evaluation from left to right, so x is read before
    // y. Function arguments in parentheses would have no such order.
    Vec2 point() { return Vec2{number(-1e6f, 1e6f), number(-1e6f, 1e6f)}; }

    // Skips the blanks before the text but keeps those inside and after it. With nothing left the
    // read fails and the string stays empty, which is what finish() tests; trailing blanks alone
    // thus do not count as extra words.
    std::string rest() {
        std::string rest;
        std::getline(words_ >> std::ws, rest);
        return rest;
    }

    /// Passes on the last argument, if nothing follows it.
    template <class Value>
    Value last(Value value) {
        // The value has been read by the time this runs, and the caller gets it only if the line
        // ends here. An extra word therefore throws before the command takes effect.
        finish();
        return value;
    }

    void finish() {
        if (!rest().empty()) throw std::runtime_error("too many words");
    }

private:
    std::istringstream words_;
};

std::string json(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += static_cast<unsigned char>(c) < ' ' ? fmt::format("\\u{:04x}", c) : std::string(1, c);
    }
    return quoted + '"';
}

std::string jsonOrNull(const std::string* text) {
    return text ? json(*text) : "null";
}

// The describe function must return finished JSON, since its results are joined without further
// quoting. No items give [].
template <class Items, class Describe>
std::string jsonList(const Items& items, Describe describe) {
    std::vector<std::string> described;
    described.reserve(items.size());
    for (const auto& item : items) described.push_back(describe(item));
    return fmt::format("[{}]", fmt::join(described, ", "));
}

// The node must not be null. A failed cast leaves sprite or label null, so a node that is not a
// sprite has a null picture, and one that is not a label a null text. Doubled braces in the format
// stand for single ones.
std::string describeNode(const Node* node) {
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    const auto* label = dynamic_cast<const Label*>(node);
    const Rect box = boxOf(*node);
    return fmt::format(
        R"({{"class": {}, "name": {}, "tag": {}, "picture": {}, "text": {}, "visible": {}, "box": [{:.2f}]}})",
        json(classOf(*node)), json(node->name()), node->tag(),
        jsonOrNull(sprite && sprite->texture() ? &sprite->texture()->name() : nullptr),
        jsonOrNull(label ? &label->text() : nullptr), node->isShown(),
        fmt::join(std::array{box.x, box.y, box.width, box.height}, ", "));
}

std::string describeMonster(const Ref<OriMonster>& monster) {
    const Vec2 place = monster->body->position();
    return fmt::format(R"({{"name": {}, "hp": {}, "x": {:.2f}, "y": {:.2f}}})", json(monster->name()),
                       monster->getNowHp(), place.x, place.y);
}

std::string wait(Driver& driver, Arguments& arguments) {
    driver.wait(arguments.last(arguments.number(0.0, 1e6)));
    return kDone;
}

std::string tap(Driver& driver, Arguments& arguments) {
    driver.tap(arguments.last(arguments.point()));
    return kDone;
}

// The driver's method is a template argument so that each instance is a plain function with the
// signature the command table needs.
template <void (Driver::*event)(int, Vec2)>
std::string finger(Driver& driver, Arguments& arguments) {
    // Read in a statement of its own, because the order in which the arguments of one call are
    // evaluated is not fixed and the point might take the id's word.
    const int id = arguments.number(0, 99);
    (driver.*event)(id, arguments.last(arguments.point()));
    return kDone;
}

std::string shot(Driver& driver, Arguments& arguments) {
    const std::string file = arguments.rest();
    if (!driver.shot(file)) throw std::runtime_error(fmt::format("cannot write '{}'", file));
    return kDone;
}

std::string tree(Driver&, Arguments& arguments) {
    arguments.finish();
    return fmt::format(R"({{"nodes": {}}})", jsonList(nodes(), describeNode));
}

std::string state(Driver&, Arguments& arguments) {
    arguments.finish();
    const GameData& game = *GameData::getInstance();
    return fmt::format(R"({{"gold": {}, "life": {}, "paused": {}, "monsters": {}, "missing": {}}})", game.gold,
                       game.life, director().isPaused(), jsonList(game.monsterVec, describeMonster),
                       jsonList(files().missing(), json));
}

std::string heard(Driver& driver, Arguments& arguments) {
    arguments.finish();
    // Fetched once for both lists, because a call hands over what has gathered and the next one
    // starts afresh.
    const Heard heard = driver.heard();
    return fmt::format(R"({{"sounds": {}, "java": {}}})", jsonList(heard.sounds, json), jsonList(heard.java, json));
}

std::string get(Driver&, Arguments& arguments) {
    const std::optional<std::string> value = store().find(arguments.last(arguments.word()));
    // A missing key answers null, while a key stored with an empty value answers an empty string.
    return fmt::format(R"({{"value": {}}})", jsonOrNull(value ? &*value : nullptr));
}

std::string set(Driver&, Arguments& arguments) {
    const std::string key = arguments.word();
    // The value is the remainder of the line, so it may contain blanks and needs no check for
    // extra words.
    store().setString(key, arguments.rest());
    return kDone;
}

std::string battle(Driver& driver, Arguments& arguments) {
    const int slot = arguments.number(1, 3);
    const int level = arguments.number(0, 12);
    driver.battle(slot, level, arguments.last(arguments.number(0, 2)));
    return kDone;
}

std::string gold(Driver&, Arguments& arguments) {
    GameData::getInstance()->gold = arguments.last(arguments.number(0, 1'000'000'000));
    return kDone;
}

}  // namespace

// The try covers the whole function, so parse errors, unknown names and the driver's own timeouts
// all come back as an answer, and the session can go on with the next line. Exceptions that are
// not std::runtime_error pass through to the caller. A blank line answers that a word is missing.
std::string execute(Driver& driver, const std::string& line) try {
    static const std::map<std::string, std::string (*)(Driver&, Arguments&)> kCommands = {
        {"wait", wait},
        {"tap", tap},
        {"down", finger<&Driver::down>},
        {"move", finger<&Driver::move>},
        {"up", finger<&Driver::up>},
        {"shot", shot},
        {"tree", tree},
        {"state", state},
        {"heard", heard},
        {"get", get},
        {"set", set},
        {"battle", battle},
        {"gold", gold},
    };
    Arguments arguments(line);
    const std::string name = arguments.word();
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw std::runtime_error(fmt::format("there is no command '{}'", name));
    return command->second(driver, arguments);
} catch (const std::runtime_error& error) {
    return fmt::format(R"({{"error": {}}})", json(error.what()));
}

}  // namespace drive
