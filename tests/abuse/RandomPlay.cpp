// `monkey SEED [MINUTES]` plays one launch of the game at random, and prints a tally of what it saw. The same seed
// plays the same game. Any 13 seeds in a row start on every level, difficulty and screen class, and any 156 on every
// combination of them.
#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "abuse/Guide.h"
#include "abuse/Monkey.h"
#include "abuse/SavedGames.h"
#include "battle/hud/Lose.h"
#include "battle/hud/Succs.h"
#include "battle/map/BaseMap.h"
#include "battle/map/BuildPnt.h"
#include "battle/map/LevelTable.h"
#include "core/GameData.h"
#include "core/Globals.h"
#include "drive/Look.h"
#include "engine/base/Numbers.h"
#include "engine/io/Store.h"
#include "engine/scene/Director.h"
#include "menus/title/SaveCard.h"
#include "towers/OriTower.h"

using namespace engine;
using drive::find;

namespace abuse {
namespace {

using Mood = Monkey::Mood;

constexpr Size kScreens[] = {{640, 360}, {780, 360}, {512, 384}, {860, 360}};  // one of each class, quick to draw
constexpr double kLongestBattle = 3600;
// The mean: the gaps are drawn between zero and twice this.
constexpr double kSecondsBetweenLooks = 20;

void require(bool holds, std::string_view otherwise) {
    if (!holds) throw std::runtime_error(std::string(otherwise));
}

GameData& data() {
    return *GameData::getInstance();
}

// One launch of the game, from the title through battle after battle. Remainders of the seed
// settle how it starts, and the dice settle the rest. Guide finds the way between screens and the
// monkey plays in between, while checkRules runs after whatever the monkey does. A broken rule or
// a way that is not found throws, which ends play() and leaves the report to main.
class RandomPlay {
public:
    // The divisors differ, so the traits mix from seed to seed. With 13 levels, seed 35 starts on
    // level 9 at difficulty 2, with nonsense in the save, drawing on, and the 860 by 360 screen.
    explicit RandomPlay(unsigned seed)
        : level(static_cast<int>(seed % kLevelCount)),
          difficulty(static_cast<int>(seed % 3)),
          hasNonsense(seed % 7 == 0),
          draws(seed % 5 == 0),
          dice(seed),
          game({.screen = kScreens[seed % std::size(kScreens)], .seed = seed, .beforeLaunch = [this] { save(); }}) {
        monkey.watch = [this] { checkRules(); };
    }

    void play(double seconds) {
        playUntil(Mood::Wild, 30, find<SaveCard>);
        // The time is looked at only between rounds, so the last round is played to its end.
        for (bool isFirst = true; game.now() < seconds; isFirst = false) {
            findWorldMap(game, slot);
            enterBattle(game, level, difficulty);
            // Only the first battle is sure to have been opened by save(), and only if no nonsense
            // was written over it. Later ones may be locked, and then enterBattle takes what is
            // open.
            require(!isFirst || hasNonsense || (data().sceneId == level && data().difficulty == difficulty),
                    "the level that was open could not be entered");
            fight();
            awaitEnding();
            chooseNextBattle();
            playUntil(Mood::Wild, dice.below(10));
            findWorldMap(game, slot);
            playUntil(Mood::Wild, dice.below(90));
            // The wild play on the map may have entered a battle of its own.
            awaitEnding();
        }
        // Shows that the game can still be brought back to the map at the end.
        findWorldMap(game, slot);
    }

    void printTally() {
        tally["seconds played"] = static_cast<int>(game.now());
        tally["touches"] = monkey.touches();
        tally[hasNonsense ? "launches on a save full of nonsense" : "launches on a sound save"] = 1;
        for (const auto& [what, count] : tally) fmt::print("{}\t{}\n", count, what);
    }

    void describeFailure(const char* what) {
        fmt::print(stderr, "After {:.2f} s, on {}, level {}, difficulty {}: {}\n", game.now(), screenName(),
                   data().sceneId, data().difficulty, what);
    }

private:
    void save() {
        saveProgress(dice, slot, level, difficulty);
        // Another slot than the one in play: 1 gives 2, 2 gives 3, and 3 gives 1.
        if (dice.oneIn(2)) saveProgress(dice, slot % 3 + 1, dice.below(kLevelCount), 0);
        if (dice.oneIn(2)) store().setInt("gameFps", 30);
        // Comes last, so that the nonsense replaces sound values and not the other way round.
        if (hasNonsense) saveNonsense(dice);
    }

    // By itself the monkey would seldom get beyond the first levels.
    void chooseNextBattle() {
        level = dice.below(kLevelCount);
        difficulty = dice.below(3);
        // Goes to the slot the game has open now, which the monkey may have changed. One time in
        // four nothing is saved, and the battle chosen may still be locked.
        if (!dice.oneIn(4)) saveProgress(dice, data().cardTag, level, difficulty);
    }

    void playUntil(
        Mood mood, double seconds, const std::function<bool()>& isOver = [] { return false; }) {
        // The end is tested before each act, so zero seconds or a goal already reached plays
        // nothing.
        for (const double end = game.now() + seconds; game.now() < end && !isOver();) {
            monkey.act(mood);
            lookAround();
        }
        // Otherwise a finger still held down would get in the way of the taps that Guide makes
        // next.
        monkey.handsOff();
    }

    void fight() {
        ++tally[fmt::format("battles on level {:2}", data().sceneId)];
        ++tally[fmt::format("battles on difficulty {}", data().difficulty)];
        ++tally[fmt::format("battles on screen class {}", global_phoneSizeType)];
        // A monkey cannot afford the late waves and the top towers by itself.
        if (!dice.oneIn(3)) data().gold += dice.below(20'000);
        if (dice.oneIn(2)) data().life += dice.below(300);
        // One to twelve spells, each of up to 40 s of careful play that stops at a pause, and then
        // up to 5 s of wild play. It ends early once the battle is won, lost or left.
        for (int spells = 1 + dice.below(12); spells > 0 && isBattleOpen(); --spells) {
            playUntil(Mood::Keen, 40, [] { return director().isPaused(); });
            playUntil(Mood::Wild, dice.below(6));
            unpause(game);
        }
    }

    void awaitEnding() {
        unpause(game);
        // A battle that has not been started is not waited for.
        if (isBattleOpen() && !find<BaseMap>()->isBeforeStart()) {
            const double start = game.now();
            while (isBattleOpen()) {
                // unpause() has just closed the panel and nothing is tapped in this loop, so a
                // pause here has no one to end it.
                require(!director().isPaused(), "the battle stands still with no pause panel");
                require(game.now() - start < kLongestBattle, "the battle does not end");
                game.wait(2);
                checkRules();
                lookAround();
            }
            ++tally["battles left to end by themselves"];
            // A new entry starts at zero, so the first wait becomes the longest.
            int& longest = tally["longest wait for an ending, in seconds"];
            longest = std::max(longest, static_cast<int>(game.now() - start));
        }
        if (find<Succs>()) ++tally["victories"];
        if (find<Lose>()) ++tally["defeats"];
    }

    void checkRules() {
        require(data().gold >= 0, "the gold is negative");
        for (const std::string* key : {&data().cryKey, &data().blinkKey, &data().blinkRemainKey}) {
            // A save full of nonsense can hold negative amounts from the start, so only a sound
            // one is held to this rule. The gold above is checked in both.
            if (!hasNonsense && store().getInt(*key) < 0) throw std::runtime_error(*key + " is negative");
        }
        const auto* map = dynamic_cast<BaseMap*>(page());
        if (!map) return;
        for (const BuildPnt* point : map->buildPnts()) {
            int towers = 0;
            for (const Ref<Node>& child : point->children()) towers += dynamic_cast<OriTower*>(child.get()) ? 1 : 0;
            require(towers <= 1, "two towers stand on one point");
        }
    }

    void lookAround() {
        for (const std::string& call : game.heard().java) {
            // The rest of the name tells what was used: traceUseBomb would count under "uses of
            // Bomb".
            if (call.starts_with("traceUse")) ++tally["uses of " + call.substr(std::strlen("traceUse"))];
        }
        // Waits until the change of scene is over, so that the passage between two screens is not
        // counted as a visit.
        const bool isNewScreen = director().runningScene() != lastScene && !director().isChangingScene();
        if (isNewScreen) {
            lastScene = director().runningScene();
            ++tally["visits to " + screenName()];
        }
        // Looks when the time has come, and at once on one new screen in four, so that short
        // visits are seen too.
        if (game.now() < nextLook && !(isNewScreen && dice.oneIn(4))) return;
        nextLook = game.now() + dice.between(0, 2 * kSecondsBetweenLooks);
        for (const OriTower* tower : drive::findAll<OriTower>()) {
            ++tally[fmt::format("sightings of tower type {:2}", static_cast<int>(tower->getTowerType()))];
        }
        if (!draws) return;
        game.draw();
        ++tally["frames drawn"];
    }

    // The first layer of the running scene, or the scene itself while it has no children.
    static Node* page() {
        const std::vector<Ref<Node>> layers = director().runningScene()->children();
        return layers.empty() ? director().runningScene() : layers.front().get();
    }

    static std::string screenName() { return dynamic_cast<BaseMap*>(page()) ? "a battle" : drive::classOf(*page()); }

    int level;
    int difficulty;
    const bool hasNonsense;
    const bool draws;  // decoding the pictures costs more than all the rest of a launch
    // Members are built in the order they stand in. The slot is drawn from the dice, and the game
    // is given save(), which uses both, so neither may move below the game. The monkey needs the
    // game and the dice.
    Dice dice;
    const int slot = 1 + dice.below(3);
    drive::Driver game;
    Monkey monkey{game, dice};
    // Weak, so that remembering a scene for comparison does not keep it alive.
    Weak<Node> lastScene;
    double nextLook = 0;
    std::map<std::string, int> tally;
};

}  // namespace
}  // namespace abuse

// The graphics driver stays loaded to the end, since what only it points to would otherwise count as leaked.
extern "C" [[gnu::visibility("default")]] int dlclose(void* /*library*/) noexcept {
    // Zero tells the caller that the library was closed.
    return 0;
}

int main(int count, char** arguments) {
    const auto seed = wholeNumber<unsigned>(count > 1 ? arguments[1] : "");
    const auto minutes = wholeNumber<int>(count > 2 ? arguments[2] : "40");
    if (!seed || !minutes) {
        fmt::print(stderr, "Usage: monkey SEED [MINUTES]\n");
        return 2;
    }
    // Stands outside the try block so that describeFailure can still ask the game where it was.
    abuse::RandomPlay play(*seed);
    try {
        play.play(*minutes * 60);
    } catch (const std::exception& failure) {
        play.describeFailure(failure.what());
        return 1;
    }
    play.printTally();
}
