/*
 * Puts a test's own level into the running game and plays it through the screen, as a player
 * would. A level becomes files in a temporary folder that the driver was given as overrides, and
 * the battle is entered after they are written. Taps on the map go through `lookAt`, which first
 * drags the place into reach. What a step needs or should bring about is checked with `require`,
 * so a test stops where things went wrong.
 */
#include "support/Battle.h"

#include <stdexcept>

#include "engine/scene/Director.h"
#include "towers/rings/RecipeSelectIcon.h"

using namespace engine;

namespace support {
namespace {

// Lets the folder get into the options before the Driver base is built from them. TempFolder is
// the first base of Battle, so its path already exists by then.
drive::Options withOverrides(drive::Options options, const std::filesystem::path& folder) {
    options.overrides = folder;
    return options;
}

void require(bool holds, std::string_view what) {
    if (!holds) throw std::runtime_error("expected " + std::string(what));
}

}  // namespace

Vec2 lookAt(drive::Driver& game, Vec2 mapPoint) {
    const BaseMap* map = Battle::map();
    // Worked out anew at each call, because the drag moves the map; it may stop at its edge, short
    // of the middle.
    const auto onScreen = [&] { return map->toScreen()(mapPoint); };
    // Right of the middle, to be clear of the rescue panel.
    const Vec2 middle = director().winSize().centre() + Vec2{60, -20};
    const Vec2 way = middle - onScreen();
    const Vec2 grip = middle + Vec2{150, 0};
    // A place within 60 units of the middle is near enough and is left where it is.
    if (way.length() > 60) game.drag(grip, grip + way);
    return onScreen();
}

Battle::Battle(drive::Options options) : Driver(withOverrides(std::move(options), path())) {
    finishLoading();
}

void Battle::writeFile(const std::string& name, const std::string& content) {
    write(name, content);
}

void Battle::enter(const TestLevel& level, int number, int difficulty) {
    writeFile(roadsFileName(number), level.roadsFile());
    writeFile(monstersFileName(number, difficulty), level.monstersFile());
    battle(1, number, difficulty);
}

void Battle::start() {
    require(waitUntil([] { return drive::findPicture("start.png") != nullptr; }, 20), "the start button");
    tapPicture("start.png");
    require(!map()->isBeforeStart(), "the first wave to start");
}

Ref<OriMonster> Battle::spawn(int type, const Lane& lane) {
    Ref<OriMonster> monster = map()->spawnMonster(type, lane);
    frame();
    return monster;
}

OriTower* Battle::build(int tag, Build choice) {
    tapMap(point(tag)->position());
    // Gives the menu time to open before its icons are looked for.
    wait(0.2);
    for (const RecipeSelectIcon* icon : drive::findAll<RecipeSelectIcon>()) {
        if (icon->getType() != static_cast<int>(choice)) continue;
        tap(*icon);
        // Stops at once, since the tap may change the icons being walked through. If no icon
        // matched, nothing was tapped and the check below throws.
        break;
    }
    require(point(tag)->tower() != nullptr, "a new tower");
    wait(1);
    return point(tag)->tower();
}

void Battle::tapPicture(std::string_view picture) {
    const Node* node = drive::findPicture(picture);
    require(node != nullptr, picture);
    tap(*node);
}

void Battle::tapText(std::string_view text) {
    const Node* node = drive::findText(text);
    require(node != nullptr, text);
    tap(*node);
}

}  // namespace support
