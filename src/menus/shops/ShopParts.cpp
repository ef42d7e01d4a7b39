/*
 * Places text in speech bubbles, names item pictures, and picks the scene that follows the
 * preparation pages.
 */
#include "menus/shops/ShopParts.h"

#include <fmt/format.h>

#include "battle/BattleScene.h"
#include "core/Audio.h"
#include "core/GameData.h"
#include "core/Globals.h"
#include "core/Put.h"
#include "core/Text.h"
#include "engine/scene/Director.h"
#include "menus/TranEnvFx.h"
#include "menus/world/WorldMap.h"

using namespace engine;

Node* addSpeech(Sprite* bubble, std::string_view text, Color color, float scale) {
    const Size picture = bubble->size();
    const float middle = bubble->isFlippedX() ? 0.47f : 0.53f;  // of its body, beside the tail
    return put(bubble, shadowedLabel(text, 50, color), {picture.width * middle, picture.height * 0.66f}, scale, 1);
}

std::string itemPicture(int item) {
    // Pictures count from 1, items from 0: item 0 gives "shopGetItem1.png".
    return fmt::format("shopGetItem{}.png", item + 1);
}

void finishPreparations() {
    if (global_isEnterShopOrUpgradeFromStory) {
        const GameData& game = *GameData::getInstance();
        director().replaceScene(TranEnvFx::create(2, BattleScene::createGame(game.sceneId, game.difficulty)));
        Audio::weaponAtk();
        // Cleared once the battle is chosen; left set, it would send a later visit from the world
        // map into battle too.
        global_isEnterShopOrUpgradeFromStory = false;
    } else {
        director().replaceScene(WorldMap::scene());
    }
    Audio::clickAfx();
}
