/*
 * Drives a real battle for the tower tests. Entering a level picks one build point, and later
 * taps, towers and monsters are all placed relative to it. Towers come either through the ring
 * menu, as a player buys them, or directly and free; monsters are spawned with fixed health and
 * watched frame by frame. Whatever changes the battle runs on the same driver, so every wait moves
 * the whole game on.
 */
#include "Arena.h"

#include <algorithm>

#include "engine/io/Store.h"
#include "engine/scene/Director.h"
#include "towers/TowerLevels.h"
#include "towers/families/OriPplTower.h"
#include "towers/projectiles/Effect.h"
#include "towers/rings/RingMenu.h"
#include "towers/soldiers/Defender.h"

using namespace engine;

namespace {

constexpr int kSlot = 1;

}  // namespace

void Arena::enter(int level) {
    game.battle(kSlot, level, 0);
    game.wait(1);
    map = drive::find<BaseMap>();
    // The build point nearest the middle of the screen.
    site = std::ranges::min(map->buildPnts(), {}, [](const BuildPnt* point) {
        return distance(point->toScreen().origin, director().winSize().centre());
    });
    gold() = 10000;
}

// Selling pays gold back, so a test that counts gold must set it again afterwards.
void Arena::clear() {
    if (site->tower()) site->tower()->sellTower();
    for (Defender* soldier : drive::findAll<Defender>()) soldier->removeFromParent();
    for (Effect* effect : drive::findAll<Effect>()) effect->removeFromParent();
    for (OriMonster* monster : drive::findAll<OriMonster>()) monster->removeFromParent();
    GameData::getInstance()->monsterVec.clear();
    GameData::getInstance()->setIsSetWarriorAndBuff(0);
    for (int line = 0; line < kSkillLineCount; ++line) {
        for (int node = 0; node < kSkillNodesPerLine; ++node) store().remove(skillKey(kSlot, line, node));
    }
    // The frame runs before the sound record is emptied, so that its sounds are not counted later
    // either.
    game.frame();
    game.heard();
}

void Arena::buySkills(int line, const std::vector<int>& nodes) {
    for (const int node : nodes) store().setInt(skillKey(kSlot, line, node), 1);
}

void Arena::openMenu() {
    game.tap(screenPoint());
    game.wait(0.2);
}

// Only pictures with a RingMenu among their ancestors count. The order from left to right is what
// gives `nth` in `choose` its meaning.
std::vector<Vec2> Arena::placesOf(std::string_view picture) {
    std::vector<Vec2> places;
    for (const Sprite* sprite : drive::findPictures(picture)) {
        // The HUD's panel and a barracks' own picture may look like an icon.
        const Node* owner = sprite;
        while (owner && !dynamic_cast<const RingMenu*>(owner)) owner = owner->parent();
        if (owner) places.push_back(drive::boxOf(*sprite).centre());
    }
    std::ranges::sort(places, {}, &Vec2::x);
    return places;
}

// `at` throws when the menu did not open or shows too few such icons, so a wrong tap cannot pass
// unnoticed.
void Arena::choose(std::string_view picture, int nth) {
    openMenu();
    game.tap(placesOf(picture).at(nth));
}

OriTower* Arena::stand(TowerType type) {
    createTowerOfType(type)->standOn(site);
    site->groundBtn->setVisible(false);
    // A level 1 tower has to be built before it takes taps.
    if (levelOf(type) == 1) game.wait(1.5);
    return site->tower();
}

Ref<OriMonster> Arena::walker(Vec2 from, Vec2 to, int type) {
    OriMonster* monster = map->spawnMonster(type, {site->position() + from, site->position() + to});
    monster->setMaxHp(kDummyHealth);
    monster->setNowHp(kDummyHealth);
    monster->setArmor(0);
    return monster;
}

Ref<OriMonster> Arena::dummy(Vec2 at) {
    Ref<OriMonster> monster = walker(at, at + Vec2(1, 0));
    monster->setAtkVal(0);
    monster->setRunSpeed(1e-9f);
    monster->refreshMove();
    return monster;
}

// Two blows within one frame come out as one hit with their sum, and healing as a negative damage.
// The caller must keep the monster alive throughout.
std::vector<Arena::Hit> Arena::hitsOn(const OriMonster& monster, double seconds) {
    std::vector<Hit> hits;
    for (const double end = game.now() + seconds; game.now() < end;) {
        const float before = monster.getNowHp();
        game.frame();
        if (monster.getNowHp() != before) hits.push_back({game.now(), before - monster.getNowHp()});
    }
    return hits;
}

// Reading the record starts it anew for every sound, not just for those that match `part`.
int Arena::timesHeard(std::string_view part) {
    const auto matches = [part](const std::string& file) { return file.find(part) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(game.heard().sounds, matches));
}
