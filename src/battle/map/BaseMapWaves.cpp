// The waves. Birth points count down; the wave clock takes a finished count for the start of a wave; the spawner lets
// out one group a second, and then has the birth points count again.
#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "battle/hud/BattleMainBtns.h"
#include "battle/map/BaseMap.h"
#include "battle/map/BuildPnt.h"
#include "battle/map/EmyBirthPnt.h"
#include "battle/monsters/MonsterKinds.h"
#include "core/Audio.h"
#include "core/GameData.h"
#include "core/Globals.h"
#include "core/Motion.h"

using namespace engine;

namespace {

constexpr int kBirthPntZ = 20;
constexpr int kPulseTag = 12365;
constexpr int kTipCircleTag = 132;
constexpr float kSecondsBetweenWaves = 15;
constexpr float kBarPercentPerStep = 3;

// Indices count from zero, so 4 and 9 are the fifth and the tenth wave.
bool bringsAmbush(int batchIndex) {
    return batchIndex == 4 || batchIndex == 9;
}

}  // namespace

// Birth points.

void BaseMap::biasBirthPnt(Vec2 point, Vec2 offset) {
    // Has to be called before setEmyBirthPnt(), which reads both values while it places the
    // points.
    biasPnt = point;
    biasOffset = offset;
}

void BaseMap::setEmyBirthPnt(std::span<const Vec2> points) {
    for (const Vec2 place : points) {
        EmyBirthPnt* point = addChild(EmyBirthPnt::createBatch(), kBirthPntZ);
        point->setPosition(place);
        // The arrow's rotation is worked out from the point's position on its parent, so the point
        // must already be added and placed. The bias below comes later on purpose: it shifts the
        // marker without changing the side the arrow was turned for.
        point->setArrowAni();
        point->arrow->setVisible(std::ranges::count(noArrowPnts, place) == 0);
        if (place == biasPnt) point->setPosition(place + biasOffset);
        // The number is the count before this point is added, so the first is "birthPnt0".
        point->setName(fmt::format("birthPnt{}", birthPnts.size()));
        point->listen({.swallows = true, .began = [this, point](const Touch& touch) {
                           return CallBack_birthPntTouchBegan(*point, touch);
                       }});
        birthPnts.emplace_back(point);
    }
}

bool BaseMap::CallBack_birthPntTouchBegan(const EmyBirthPnt& point, const Touch& touch) {
    if (!point.takes(touch)) return false;
    for (const Ref<EmyBirthPnt>& each : birthPnts) each->setHaveSelect();
    return true;
}

void BaseMap::showBatchProgressBars() {
    for (const Ref<EmyBirthPnt>& point : birthPnts) point->reBatchPnt();
}

// The wave clock.

void BaseMap::setMonsWhenReady() {
    // The controls must exist before the two calls below, which use the start button and the bar.
    if (!isStartBtnCreated) addWaveControls();
    if (isWaveReady()) startWave();
    updateNextBatchBar();
}

// One birth point at 100 percent is enough. The exact comparison works because the count rises in
// steps of 2.5, which a float holds exactly, and its last step sets 100. After the last wave the
// answer stays false. As a side effect, a count under way brings the next-wave bar into view.
bool BaseMap::isWaveReady() {
    for (const Ref<EmyBirthPnt>& point : birthPnts) {
        if (point->getReadyBirthPercent() == 100) return batchIndex + 1 < batchNum;
        if (point->getReadyBirthPercent() > 0) isNextBatchBarHidden = false;
    }
    return false;
}

void BaseMap::startWave() {
    isBattleRunning = true;
    isNextBatchBarHidden = true;
    Audio::emyRush();
    ++batchIndex;
    // Without this reset isWaveReady() would find the same 100 percent on the next tick and start
    // another wave.
    for (const Ref<EmyBirthPnt>& point : birthPnts) point->setReadyBirthPercent(0);
    roleMenu->setBatch(batchIndex + 1, batchNum);

    // The index and the HUD have already moved on to the first wave, but its spawner is left to
    // CallBack_startBattle().
    if (isBeforeStart()) {
        offerStart();
        return;
    }
    setBatchRepeatNum();
    if (bringsAmbush(batchIndex)) setMonsRescue();
}

void BaseMap::addWaveControls() {
    isStartBtnCreated = true;
    startBtn = roleMenu->pauseBtn->addChild(make<Button>("ready.png"));
    startBtn->setPosition({75, -40});
    // The button can be seen from the beginning, but takes no taps until offerStart().
    startBtn->setTouchEnabled(false);
    startBtn->onTap([this] { CallBack_startBattle(); });

    nextBatchBarBg = roleMenu->statusPlate->addChild(make<Sprite>("barA1.png"));
    nextBatchBarBg->setAnchor({0, 0.5f});
    nextBatchBarBg->setPosition({51, 47});
    nextBatchBarBg->setScale(1.243f, 0.9f);
    nextBatchBar = nextBatchBarBg->addChild(make<ProgressBar>("barA2.png"));
    nextBatchBar->setPosition(nextBatchBarBg->size().centre());
}

void BaseMap::updateNextBatchBar() {
    // The bar moves by 3 for each call and does not copy the birth points' percentage. While
    // hidden it is held at 0, so it starts afresh for the next wave.
    nextBatchPercent = isNextBatchBarHidden ? 0 : nextBatchPercent + kBarPercentPerStep;
    nextBatchBar->setPercentage(nextBatchPercent);
    nextBatchBar->setOpacity(isNextBatchBarHidden ? 0 : 255);
}

// The first wave waits for the player.

void BaseMap::offerStart() {
    startBtn->setPictures("start.png");
    startBtn->setTouchEnabled(true);
    showTipCircle(0, 5000, startBtn->position() + Vec2{0, 60}, 1);
    // A pulse that is already running is kept, so a repeated offer does not stack a second one on
    // the button.
    if (startBtn->hasAction(kPulseTag)) return;
    startBtn->run(repeatForever(sequence(scaleTo(0.3f, 0.9f), scaleTo(0.3f, 1.1f))), kPulseTag);
}

void BaseMap::showTipCircle(float wait, int times, Vec2 pos, float scale) {
    constexpr float kFadeIn = 0.15f;
    constexpr float kShrink = 0.65f;
    // The flag is set in the same step that reads it, so a second call finds it set and adds no
    // second circle.
    if (std::exchange(isTipCircleShowing, true) || !startBtn) return;

    tipCircle = startBtn->addChild(make<Sprite>("circle.png"), kTipCircleTag);
    tipCircle->setTag(kTipCircleTag);
    tipCircle->setOpacity(0);
    tipCircle->setScale(scale);
    tipCircle->setPosition(pos);
    tipCircle->run(sequence(delay(wait), fadeTo(kFadeIn, 255),
                            repeat(sequence(scaleTo(kShrink, 0), scaleTo(0, scale)), times), fadeTo(0, 0)));
    // Growing back takes no time, so each repeat lasts just kShrink. For 5000 repeats without a
    // wait that is 0.15 + 5000 * 0.65 = 3250.15 s.
    scheduleOnce(&BaseMap::showTipCircle_, wait + kFadeIn + static_cast<float>(times) * kShrink);
}

void BaseMap::CallBack_startBattle() {
    global_isStartBattle = true;
    // With no tower to tear down, the dragon would take every life in a few seconds.
    if (name() == kBossMapName && standingTowers().empty()) {
        // The wave is not started and the button stays in place, so the player can build a tower
        // and tap again.
        for (BuildPnt* point : buildPnts()) setScaleAni(point, 1, 0, 1.3f, 1.0f, 0.07f, 0.25f);
        Audio::shopSayFail();
        return;
    }
    setBatchRepeatNum();
    startBtn->setVisible(false);
    startBtn->stopAction(kPulseTag);
    for (const Ref<EmyBirthPnt>& point : birthPnts) point->putAway();
    Audio::clickAfx();
}

// The spawner.

void BaseMap::setBatchRepeatNum() {
    // One step for each group, and one more to close the wave.
    schedule(&BaseMap::setMons, {.interval = 1, .repeats = static_cast<int>(batchTable[batchIndex].size())});
}

// Runs once a second. With three groups, calls one to three let out groups 0 to 2, and the fourth
// finds none left and closes the wave.
void BaseMap::setMons() {
    const Wave& wave = batchTable[batchIndex];
    if (groupIndex < std::ssize(wave)) {
        for (const MonsterBase& entry : wave[groupIndex++]) {
            // Neither index is checked here. An entry with no such lane is what findStrayEntry()
            // reports for a level's data.
            spawnMonster(entry.getType(), movePnts[entry.getRoadPoint()][entry.getPath()]);
        }
        return;
    }
    groupIndex = 0;
    // Set after the last group is out, not when the last wave starts: update() takes this flag
    // together with an empty monster list for victory, and the list can be empty between two
    // groups.
    isLastBatchOut = batchIndex == batchNum - 1;
    if (isLastBatchOut) return;
    Audio::nextBatchWaiting();
    // The birth points begin to count 15 s after the wave closes and need another 16.4 s, so the
    // next wave starts after about 31.4 s.
    scheduleOnce(&BaseMap::showBatchProgressBars, kSecondsBetweenWaves);
}

OriMonster* BaseMap::spawnMonster(int type, const Lane& lane) {
    // An unsuccessful creation gives null, and then nothing is added to the map. The lane must
    // have at least one point, because its front is read below.
    const Ref<OriMonster> monster = createMonsterOfType(type, lane);
    if (!monster) return nullptr;
    addChild(monster);
    monster->setBirthAniStateByPos(lane.front());
    // A lane that doubles its first point ends where it starts, and its monster would never leave the list.
    if (monster->isAlive()) GameData::getInstance()->monsterVec.push_back(monster);
    return monster;
}
