// The map's set-up and housekeeping. Waves, ambushes and the end of the battle have files of their own.
#include "battle/map/BaseMap.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "battle/hud/BattleMainBtns.h"
#include "battle/map/BattleMapTouch.h"
#include "battle/map/BuildPnt.h"
#include "battle/map/LevelTable.h"
#include "battle/monsters/Boss01.h"
#include "core/Audio.h"
#include "core/GameData.h"
#include "core/Globals.h"
#include "core/Utils.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "towers/OriTower.h"
#include "towers/soldiers/Defender.h"

using namespace engine;

namespace {

constexpr int kBackgroundTag = 12356;
constexpr int kTouchLayerZ = 999999;
constexpr float kWaveClockSeconds = 0.4f;

/// Where the map starts along one axis: as far in as two sevenths of what does not fit the window.
float startOffset(float window, float map) {
    // For a window of 1000 and a map of 1700 this is 1000 / 3.5 - 1700 / 3.5 = -200, which lies
    // between the limits of 0 and -700.
    const auto offset = static_cast<float>(window / 3.5 - map / 3.5);
    return std::max(std::min(offset, 0.0f), window - map);
}

}  // namespace

// level and difficulty must be set before this, as they choose the picture and the files. The
// background comes first because the touch layer and the map's position are worked out from its
// size.
void BaseMap::initMap() {
    director().setTimeScale(1);
    GameData::getInstance()->mapSceneId = level;
    winSize = director().winSize();
    addBackground();
    readLevelFiles();
    addOthers();
    setTowerPoint();
    initTouchLayer();
    setMapPosition();
    schedule(&BaseMap::checkAndSetBuffNone, {.interval = 2});
}

void BaseMap::addBackground() {
    // The dragon attacks where the story began.
    const int picture = level == kBossLevel ? 1 : level + 1;
    // An ordinary level 4 loads battleMap005.epng.
    const std::string file = fmt::format("battleMap{:03}.epng", picture);
    mapBg = addChild(make<Sprite>(file));
    textures().release(file);  // twelve of these would outweigh all the other pictures
    mapBg->setAnchor({0, 0});
    mapBg->setTag(kBackgroundTag);
}

void BaseMap::readLevelFiles() {
    std::string fault = setMonsData();
    // The roads are read only after the waves, because the last check compares the two. Any fault
    // sets batchNum to 0, and onEnterFinished then starts no wave clock.
    if (fault.empty()) fault = loadPathFromPlist();
    if (fault.empty()) return;
    batchNum = 0;
    fmt::print(stderr, "{}\n", fault);
}

std::string BaseMap::setMonsData() {
    const std::string file = monstersFileName(level, difficulty);
    Reading<WavePlan> plan = readWavePlan(PropertyList::read(file));
    if (!plan.fault.empty()) return fmt::format("{}: {}", file, plan.fault);
    // Nothing is stored until the file has proved readable, so a faulty one leaves gold and life
    // as they were.
    startGold = plan.value.gold;
    startLife = plan.value.life;
    batchNum = plan.value.batch;
    batchTable = std::move(plan.value.waves);
    return {};
}

std::string BaseMap::loadPathFromPlist() {
    const std::string file = roadsFileName(level);
    Reading<std::vector<Road>> roads = readRoads(PropertyList::read(file));
    if (!roads.fault.empty()) return fmt::format("{}: {}", file, roads.fault);
    movePnts = std::move(roads.value);
    const std::string stray = findStrayEntry(batchTable, movePnts);
    return stray.empty() ? stray : fmt::format("{}: {} in {}", monstersFileName(level, difficulty), stray, file);
}

void BaseMap::initTouchLayer() {
    touchLayer = addChild(BattleMapTouch::create(), kTouchLayerZ);
    touchLayer->setSize(mapBg->size());
    touchLayer->setAnchor({0, 0});
}

void BaseMap::setMapPosition() {
    const Size ground = mapBg->size();
    setPosition({startOffset(winSize.width, ground.width), startOffset(winSize.height, ground.height)});
}

void BaseMap::setBuildPntZOrder(BuildPnt* point) {
    // A point lower on the screen is drawn in front: y 300 gives 702 and y 500 gives 502.
    point->setZOrder(1002 - static_cast<int>(point->position().y));
}

void BaseMap::linkRoleMenu(BattleMainBtns* hud) {
    roleMenu = hud;
    // initMap must have run by now, or the HUD would receive a null touch layer.
    hud->touchLayer = touchLayer;
}

void BaseMap::onEnterFinished() {
    GameData& data = *GameData::getInstance();
    // GameData is shared beyond one battle, so the level's starting gold and life are written as
    // the map comes on stage. linkRoleMenu must have been called before this, since the HUD is
    // filled in here too.
    data.gold = startGold;
    data.life = startLife;
    roleMenu->setGold(startGold);
    roleMenu->setLife(startLife);
    roleMenu->setBatch(0, batchNum);
    roleMenu->startCoolTimers();

    scheduleUpdate();
    if (batchNum > 0) schedule(&BaseMap::setMonsWhenReady, {.interval = kWaveClockSeconds});
    schedule(&BaseMap::checkAndPlayMonAudio, {.interval = 8});
    director().resume();  // the battle before this one paused the game as it left
    drawPath();
}

void BaseMap::onExitStarted() {
    GameData::getInstance()->setAllTo0();
    unscheduleAll();
    isStartBtnCreated = false;
}

void BaseMap::onExit() {
    isTipCircleShowing = false;
    // This also ends the faster speed won from the rescue panel.
    director().setTimeScale(1);
    Audio::stopAllMon("");
}

std::vector<BuildPnt*> BaseMap::buildPnts() const {
    std::vector<BuildPnt*> points;
    for (const Ref<Node>& child : children()) {
        // The cast relies on the name, so no other kind of node may carry it.
        if (child->name() == BuildPnt::kName) points.push_back(static_cast<BuildPnt*>(child.get()));
    }
    return points;
}

std::vector<Ref<OriTower>> BaseMap::standingTowers() const {
    std::vector<Ref<OriTower>> towers;
    for (const BuildPnt* point : buildPnts()) {
        // The list holds references of its own, so a tower stays alive in it even after it is
        // taken off the map.
        if (OriTower* tower = point->tower()) towers.emplace_back(tower);
    }
    return towers;
}

// The best barracks soldier on the map lends his level to every hit.
void BaseMap::checkAndSetBuffNone() {
    int best = 0;
    for (const Ref<Node>& node :
         collect3LevelChildrenByName(this, nullptr, BuildPnt::kName, "heroPplTower", "hero00")) {
        // Bonuses do not add up: with soldiers of level 2 and 4 only level 4 counts. Without a
        // soldier the bonus is 0. As this runs every 2 seconds, the stored bonus can lag behind a
        // change by about that long.
        if (const auto* soldier = dynamic_cast<Defender*>(node.get())) best = std::max(best, soldier->getLevel());
    }
    GameData::getInstance()->setIsSetWarriorAndBuff(best > 0 ? Defender::bonusOfLevel(best) : 0);
}

void BaseMap::checkAndPlayMonAudio() {
    // Monsters are numbered family by family, so the families cry in the order of their names, and the boss last.
    std::set<std::string_view> names;
    for (const Ref<Node>& child : children()) {
        // The set keeps a name once, so ten monsters of the same name make one call.
        if (child->name().starts_with("mon")) names.insert(child->name());
    }
    for (const std::string_view name : names) Audio::playAllMon(name);
    if (childByName(Boss01::kName)) Audio::dragon();
}

void BaseMap::drawPath() {
    if (!global_isDrawPathCoodinateSwither) return;
    constexpr Color kLaneColors[] = {kRed, kYellow, kGreen};
    for (const Road& road : movePnts) {
        // The colours go by lane number, and a road with more than three lanes shows only its
        // first three.
        for (std::size_t lane = 0; lane < std::min(road.size(), std::size(kLaneColors)); ++lane) {
            drawPnt(road[lane], kLaneColors[lane]);
        }
    }
}

void BaseMap::drawPnt(const Lane& points, Color color) {
    for (const Vec2 point : points) addChild(make<ColorLayer>(color, 255, Size{10, 10}))->setPosition(point);
}
