/*
 * Builds the battle scene by joining a level's map to the HUD. The level is checked before
 * anything global is touched, so a rejected one leaves the sound and GameData as they were and
 * createGame returns null.
 */
#include "battle/BattleScene.h"

#include "battle/hud/BattleMainBtns.h"
#include "battle/map/Levels.h"
#include "core/Audio.h"
#include "core/GameData.h"
#include "core/Globals.h"

using namespace engine;

Ref<BattleScene> BattleScene::createGame(int level, int difficulty) {
    Ref<BattleScene> scene = make<BattleScene>();
    return scene->initG(level, difficulty) ? scene : nullptr;
}

bool BattleScene::initG(int level, int difficulty) {
    if (level < 0 || level >= kLevelCount) return false;
    const Ref<BattleMainBtns> hud = BattleMainBtns::create();
    GameData::getInstance()->mapSceneId = level;
    Audio::stopAll();

    const Ref<BaseMap> map = createLevel(level, difficulty);
    map->linkRoleMenu(hud);
    hud->setLevel(level);
    hud->setDifficult(difficulty);
    // The pause panel copies the level and difficulty here, so both must be set first.
    hud->initSettings();

    addChild(map);
    addChild(hud);
    map->setScale(byScreenClass(0.65f, 0.55f, 0.65f, 0.65f));
    return true;
}
