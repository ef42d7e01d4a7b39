/*
 * Builds the store keys of one save slot from its number, so that callers need not know how a key
 * is put together. initDataByTag must run before shopKey and sceneBlinkKey, which fill a number
 * into patterns that are empty until then.
 */
#include "core/GameData.h"

#include "core/Stored.h"

GameData* GameData::getInstance() {
    // Never destroyed: monsters must not be released after the engine has gone.
    static auto* const instance = new GameData;
    return instance;
}

void GameData::initDataByTag(int card) {
    setIsSetWarriorAndBuff(0);
    sceneId = 0;
    difficulty = 0;
    cardTag = card;

    cardKey = formatKey("Card%d", card);
    actiSceneKey = cardKey + "_ActiScene";
    passNumKey = cardKey + "_PassNum";
    cryKey = cardKey + "_Cry";
    blinkKey = cardKey + "_Blink";
    blinkRemainKey = cardKey + "_BlinkRemain";
    adsBlinkKey = cardKey + "_AdsBlink";
    historyTotalBlinkKey = cardKey + "_historyTotalBlink";
    isBlinkAdsTodayKey = cardKey + "_IsBlinkAdsToday";
    watchAdsDateKey = cardKey + "_watchAdsDate";
    // The "%d" stays open until a number is known: in slot 2, shopKey(3) gives "Card2_Shop_3".
    shopKeyFmt = cardKey + "_Shop_%d";
    sceneIdKeyFmt = cardKey + "_SceneId_%d";
    sceneBlinkKeyFmt = cardKey + "_SceneId_%d_Blink";
}

std::string GameData::shopKey(int item) const {
    return formatKey(shopKeyFmt, item);
}

std::string GameData::sceneBlinkKey(int level) const {
    return formatKey(sceneBlinkKeyFmt, level);
}
