// The map's frame: it keeps the HUD up to date, and watches for the end of the battle.
#include "battle/Records.h"
#include "battle/hud/BattleMainBtns.h"
#include "battle/hud/Lose.h"
#include "battle/hud/Succs.h"
#include "battle/map/BaseMap.h"
#include "battle/map/BattleMapTouch.h"
#include "battle/map/EmyBirthPnt.h"
#include "core/GameData.h"
#include "core/Globals.h"
#include "engine/scene/Director.h"

using namespace engine;

void BaseMap::update(float /*seconds*/) {
    const GameData& data = *GameData::getInstance();
    if (data.life >= 1) {
        roleMenu->setGold(data.gold);
        roleMenu->setLife(data.life);
    }
    // A battle that the player has just left has no ending: the overlay's pause would freeze the doors.
    if (!isBattleRunning || director().isChangingScene()) return;
    if (data.life < 1) {
        defeat();
    } else if (isLastBatchOut && data.monsterVec.empty()) {
        Succs();
    }
}

void BaseMap::endBattle() {
    isBattleRunning = false;
    isLastBatchOut = false;
    global_isStartBattle = false;
    touchLayer->removeAllListener();
    touchLayer->removeAllChildren();
    roleMenu->endBattle();
}

void BaseMap::defeat() {
    endBattle();
    roleMenu->setLife(0);
    unscheduleAll();
    for (const Ref<EmyBirthPnt>& point : birthPnts) point->stopBirthAni();

    Lose* overlay = roleMenu->addChild(Lose::create(), 99);
    overlay->level = level;
    overlay->difficulty = difficulty;
}

void BaseMap::Succs() {
    endBattle();
    unscheduleUpdate();
    unschedule(&BaseMap::setMonsWhenReady);
    unschedule(&BaseMap::setMons);

    const Spoils spoils = recordVictory(level, difficulty, GameData::getInstance()->life);
    auto* overlay = roleMenu->addChild(::Succs::createSuccs(spoils.stars, spoils.crystals), 999);
    overlay->level = level;
    overlay->difficulty = difficulty;
}
