// The ambushes that come with the fifth and the tenth wave, and what each costs the player.
#include "battle/Difficulty.h"
#include "battle/hud/BattleMainBtns.h"
#include "battle/map/BaseMap.h"
#include "battle/map/BuildPnt.h"
#include "core/Audio.h"
#include "core/GameData.h"
#include "core/Motion.h"
#include "core/Text.h"
#include "core/Utils.h"
#include "towers/OriTower.h"
#include "towers/soldiers/Defender.h"

using namespace engine;

namespace {

// The losses are applied in the order listed, and an empty list costs the player nothing.
struct Ambush {
    std::string_view message;
    std::vector<BaseMap::AmbushLoss> losses;
};

/// The ambushes that a level can bring, each as likely as the others.
std::vector<Ambush> ambushesOf(int level, int difficulty) {
    using enum BaseMap::AmbushLoss;
    const Ambush towers{"Lose some heroes", {LOSE_TOWERS}};
    const Ambush reinforcements{"Lose some heroes", {LOSE_REINFORCEMENTS}};
    const Ambush allHeroes{"Lose some heroes", {LOSE_TOWERS, LOSE_REINFORCEMENTS}};
    const Ambush gold{"Lose half the gold coin", {LOSE_HALF_THE_GOLD}};
    const Ambush goldAndReinforcements{"Oh~ my god!", {LOSE_HALF_THE_GOLD, LOSE_REINFORCEMENTS}};

    // This has to come before the switch, where case 4 would put the gold ambush back into the
    // draw.
    if (level == 4 && difficulty == DIFFICULTY_CRAZY) return {towers, reinforcements};
    switch (level) {
        // clang-format off
        case 1: case 3:                  return {allHeroes};
        case 2: case 4: case 6: case 10: return {towers, reinforcements, gold};
        case 5: case 7: case 8: case 9:  return {towers, reinforcements, goldAndReinforcements, allHeroes};
        case 11:                         return {allHeroes, reinforcements};
        // One ambush without message or losses, so the list is never empty and drawAmbush() always
        // has an element to take.
        default:                         return {Ambush{}};
            // clang-format on
    }
}

Ambush drawAmbush(int level, int difficulty) {
    const std::vector<Ambush> ambushes = ambushesOf(level, difficulty);
    // A list of one needs no draw. Otherwise the random number serves as an index, so it has to
    // lie from 0 to size - 1.
    return ambushes.size() == 1 ? ambushes.front() : ambushes[randNum(static_cast<int>(ambushes.size()))];
}

constexpr float kSlideSeconds = 0.35f;

/// Slides a line `travel` points sideways to the middle of the HUD, where it stays for a while.
void slideIn(Node* hud, const Ref<Label>& line, double heightDivisor, float travel) {
    // The line starts `travel` short of the middle and moveBy() makes up the difference. With 1000
    // it comes from the left, with -1000 from the right. The divisors 1.8 and 2.2 put the two
    // lines at about 0.56 and 0.45 of the HUD's height.
    line->setPosition({hud->size().width / 2 - travel, hud->size().height / heightDivisor});
    hud->addChild(line)->run(sequence(moveBy(kSlideSeconds, {travel, 0}), delay(15), fadeOut(1)));
}

}  // namespace

void BaseMap::setMonsRescue() {
    const GameData& data = *GameData::getInstance();
    const Ambush ambush = drawAmbush(data.sceneId, data.difficulty);
    for (const AmbushLoss loss : ambush.losses) setMonsRescueType(loss);
    slideIn(roleMenu, shadowedLabel("We were Ambushed", 35, {255, 70, 70}), 1.8, 1000);
    slideIn(roleMenu, shadowedLabel(ambush.message, 28, {255, 100, 100}), 2.2, -1000);
    joltScreen(kSlideSeconds, 30, true);
    Audio::reborn();
}

void BaseMap::setMonsRescueType(int type) {
    // Menus are closed before anything is taken, so that none stays open for a tower that
    // loseTowers() is about to remove.
    for (BuildPnt* point : buildPnts()) point->hideRefreshRecipe();
    if (type == LOSE_TOWERS) loseTowers();
    if (type == LOSE_REINFORCEMENTS) loseReinforcements();
    if (type == LOSE_HALF_THE_GOLD) {
        // The stored gold is halved and the result goes straight to the HUD, so the two agree
        // without waiting for the next update().
        roleMenu->setGold(GameData::getInstance()->gold /= 2);
        Audio::useItemCoin();
    }
}

void BaseMap::loseTowers() {
    // mapTowers is a working list here: it is thinned by the draw and cleared before the towers
    // go. With no towers the method ends without the sound.
    findAllTowersInMap();
    if (mapTowers.empty()) return;
    std::vector<Ref<OriTower>> victims;
    // Draws one or two victims. Each pick is erased from the list, so no tower is drawn twice, and
    // the second condition ends the draw early when just one tower stands.
    for (int wanted = randNum(2) + 1; wanted > 0 && !mapTowers.empty(); --wanted) {
        const auto victim = mapTowers.begin() + randNum(static_cast<int>(mapTowers.size()));
        victims.push_back(*victim);
        mapTowers.erase(victim);
    }
    mapTowers.clear();

    // The references in `victims` keep the towers alive through this loop. The flash comes first,
    // while the tower still stands on its build point.
    for (const Ref<OriTower>& victim : victims) {
        OriTower::setFlash(victim);
        victim->getBuildPnt()->loseTower();
    }
    Audio::pplAtk0();
}

// Only reinforcements are children of the map: a barracks keeps its own soldiers.
void BaseMap::loseReinforcements() {
    for (const Ref<Node>& child : children()) {
        // The cast passes over children of other types, so towers, which hang under their build
        // points, are not touched here.
        if (auto* soldier = dynamic_cast<Defender*>(child.get())) {
            soldier->setDead();
            soldier->setVisible(false);
        }
    }
    Audio::pplAtk0();
}
