/*
 * Finds the way from whatever screen is up to a goal by looking at the screen, tapping one thing
 * and looking again. repeatUntil is the loop, and the stepToward functions choose the next tap
 * from what is shown at that moment alone, so a tap that came to nothing is simply tried again.
 * findWorldMap, enterBattle and unpause hand it a goal and a step, and it throws if the goal stays
 * out of reach.
 */
#include "abuse/Guide.h"

#include <algorithm>
#include <stdexcept>

#include "battle/hud/BattlePauseBtn.h"
#include "battle/hud/Lose.h"
#include "battle/hud/Succs.h"
#include "battle/map/BaseMap.h"
#include "drive/Look.h"
#include "engine/scene/Director.h"
#include "menus/shops/Others.h"
#include "menus/story/StoryBase.h"
#include "menus/title/FollowMe.h"
#include "menus/title/SaveCard.h"
#include "menus/world/SelectDifficult.h"
#include "menus/world/WorldMapFlag.h"

using namespace engine;
using namespace drive;

namespace abuse {
namespace {

constexpr int kMostSteps = 400;  // the longest story takes about a hundred taps

bool isOnScreen(const Node* node) {
    return node && node->isShown() && Rect{{}, director().winSize()}.contains(boxOf(*node).centre());
}

// True means that a tap was sent, not that it had an effect. A null node or one whose centre is
// off the screen gives false, so callers can chain their choices with ||.
bool tryTap(Driver& game, const Node* node) {
    if (!isOnScreen(node)) return false;
    game.tap(*node);
    return true;
}

bool tryPicture(Driver& game, std::string_view picture) {
    return std::ranges::any_of(findPictures(picture), [&](const Node* node) { return tryTap(game, node); });
}

bool tryText(Driver& game, std::string_view text) {
    return tryTap(game, findText(text));
}

void repeatUntil(Driver& game, const std::function<bool()>& hasArrived, const std::function<void()>& step,
                 const std::string& goal) {
    // The goal is tested before each step, so one already reached costs no tap, and the last of
    // the 400 steps still gets its look before the throw.
    for (int steps = 0;; ++steps) {
        game.wait(0.4);
        game.settle();
        if (hasArrived()) return;
        if (steps == kMostSteps) throw std::runtime_error("there is no way to " + goal);
        step();
    }
}

void chooseSlot(Driver& game, int slot) {
    // These buttons go before the cards, so a deletion that waits to be confirmed is carried out.
    if (tryPicture(game, "startBtn1.png") || tryPicture(game, "doDeleCard.png")) return;
    for (const SaveCard* card : findAll<SaveCard>()) {
        if (card->getNum() == slot && tryTap(game, card)) return;
    }
}

void leaveBattle(Driver& game) {
    // Takes more than one step: with neither text to tap it pauses, and the next step looks for
    // the texts again.
    if (!tryText(game, "CONTINUE") && !tryText(game, "EXIT")) tryPicture(game, "pause.png");
}

/// The story, the shop and the skill tree have only one way out.
void moveOn(Driver& game) {
    if (!find<StoryBase>()) {
        tryText(game, "OK");
    } else if (!tryPicture(game, "arrow.png")) {
        game.tap(director().winSize().centre());
    }
}

void stepTowardMap(Driver& game, int slot) {
    if (tryPicture(game, "closeShop.png") || tryPicture(game, "closeDifficult.png")) return;
    if (find<FollowMe>()) {
        tryPicture(game, "exit2.png");
    } else if (find<SaveCard>()) {
        chooseSlot(game, slot);
    } else if (find<BaseMap>()) {
        leaveBattle(game);
    } else if (find<Others>()) {
        tryPicture(game, "arrow.png");
    } else {
        moveOn(game);
    }
}

void stepTowardFlag(Driver& game, int level) {
    if (findText("Start") && tryPicture(game, "lucky.png")) return;
    if (tryPicture(game, "rankBg.epng")) return game.wait(1);
    const std::vector<WorldMapFlag*> flags = findAll<WorldMapFlag>();
    // Wherever this is called from, a way back through the save cards takes slot 1.
    if (flags.empty()) return findWorldMap(game, 1);

    // Flags stand only for levels that are open, so level 7 with three flags takes index 2, the
    // last. The Ref holds the flag across the drag, after which it is used again.
    const Ref<WorldMapFlag> flag = flags[std::min<std::size_t>(level, flags.size() - 1)];
    const Vec2 middle = director().winSize().centre();
    // A drag that starts on a flag would open it.
    Vec2 grip = middle;
    while (std::ranges::any_of(flags, [&](auto* each) { return boxOf(*each->flagPic).contains(grip); })) grip.x -= 10;
    // Only the length of the drag counts, not where it starts: with the middle at (320, 180) and
    // the flag at (500, 100) it moves by (-180, 80), which would bring the flag to the middle.
    game.drag(grip, grip + middle - boxOf(*flag).centre());
    tryTap(game, flag->flagPic);
}

}  // namespace

bool isBattleOpen() {
    return find<BaseMap>() && !find<Lose>() && !find<Succs>();
}

void unpause(Driver& game) {
    const auto isPlaying = [] {
        const auto* panel = find<BattlePauseBtn>();
        // No panel counts as playing, so unpause can be called on any screen.
        return !panel || !panel->isOpen();
    };
    // The topmost one: a refused rally point leaves the same picture on the map.
    repeatUntil(
        game, isPlaying, [&] { tryTap(game, findPicture("close.png")); }, "go on with the battle");
}

void findWorldMap(Driver& game, int slot) {
    repeatUntil(
        game, find<WorldMapFlag>, [&] { stepTowardMap(game, slot); }, "the world map");
}

void enterBattle(Driver& game, int level, int difficulty) {
    game.wait(2);  // for a new flag to be planted
    repeatUntil(
        game, find<SelectDifficult>, [&] { stepTowardFlag(game, level); }, "the level's flag");
    // The harder modes are tapped in turn: 0 taps nothing, 1 taps Hard, 2 taps Hard and then
    // Crazy. A text that is not there is passed over, and the mode chosen so far stays.
    for (int harder = 1; harder <= difficulty; ++harder) {
        tryText(game, harder == 1 ? "Hard" : "Crazy");
        game.wait(0.5);
    }
    tryPicture(game, "enterBattle.png");
    repeatUntil(
        game, find<BaseMap>, [&] { moveOn(game); }, "the battle");
}

}  // namespace abuse
