/*
 * Turns a row of the level table into a playable map. createLevel picks a factory by level number,
 * and the new map runs layOut, which stores the number and difficulty before anything is placed.
 * Build points and birth points both come from the row that getLevel selects, so setLevel has to
 * run before either.
 */
#include "battle/map/Levels.h"

#include "battle/map/BuildPnt.h"
#include "core/Audio.h"
#include "core/Globals.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

Vec2 placeOf(const BirthSite& site) {
    if (site.edge == MapEdge::Right) return {byScreenClass(1253, 1323, 1253, 1233), site.along};
    if (site.edge == MapEdge::Left) return {byScreenClass(80, 80, 132, 80), site.along};
    return {site.along, byScreenClass(960, 960, 920, 1000)};
}

template <class Level>
Ref<BaseMap> createMap(int difficulty) {
    return Level::createGame(difficulty);
}

// Indexed by level number. A missing entry would leave a null pointer in the last slot, while one
// too many would not compile.
constexpr Ref<BaseMap> (*kFactories[kLevelCount])(int) = {
    createMap<Scene0>,  createMap<Scene1>,  createMap<Scene2>,  createMap<Scene3>, createMap<Scene4>,
    createMap<Scene5>,  createMap<Scene6>,  createMap<Scene7>,  createMap<Scene8>, createMap<Scene9>,
    createMap<Scene10>, createMap<Scene11>, createMap<Scene12>,
};

}  // namespace

Ref<BaseMap> createLevel(int level, int difficulty) {
    return kFactories[level](difficulty);
}

void LevelMap::layOut(int number, int chosenDifficulty) {
    setLevel(number);
    difficulty = chosenDifficulty;
    initMap();
    addBirthPoints();
    Audio::playBgmByName("battleBgm");
    const MapShift shift = layout().shifts[global_phoneSizeType];
    // Added rather than assigned, so a shift of {-14, -10} moves the map 14 left and 10 down from
    // where it was.
    setPosition(position() + Vec2{shift.x, shift.y});
}

void LevelMap::setTowerPoint() {
    for (const BuildSite& site : layout().buildSites) {
        BuildPnt* point = addChild(BuildPnt::createTower(BuildPnt::kPlainGround));
        point->setPosition({site.x, site.y});
        point->setTag(site.tag);
        setBuildPntZOrder(point);
    }
}

void LevelMap::addBirthPoints() {
    std::vector<Vec2> points;
    for (const BirthSite& site : layout().birthSites) points.push_back(placeOf(site));
    if (layout().sharesArrow) {
        // In level 0 the sites are at heights 550 and 500: the upper arrow is hidden and the lower
        // one gets a bias of 30 into the gap.
        hideBirthPntByVec({points[0]});
        biasBirthPnt(points[1], {0, 30});
    }
    setEmyBirthPnt(points);
    showBatchProgressBars();
}

// Only the first level undoes the faster game and silences the monsters as it leaves.
void LevelMap::onExit() {
    if (getLevel() == 0) BaseMap::onExit();
}

void Scene3::setTowerPoint() {
    LevelMap::setTowerPoint();
    // The far corner lies behind everything, the birth points included.
    childByTag(kLevelLayouts[3].buildSites.front().tag)->setZOrder(5);
}

void Scene5::beforeBoss() {
    // With a visible height of 800 the map ends at y = -200. Its x becomes 0, which drops the
    // sideways shift from layOut.
    run(moveTo(0.5f, {0, director().visibleSize().height - 1000}));
}
