/*
 * Writes saved games straight into the store, so that a test can start deep in the game or on a
 * damaged save. saveProgress makes a believable slot in which a given level can be entered at a
 * given difficulty, and saveNonsense then spoils what is there. Both get their slot keys through
 * GameData and skillKey. allKeys adds the keys outside the slots, and tests also use it to read or
 * spoil a whole save.
 */
#include "abuse/SavedGames.h"

#include <algorithm>

#include "battle/map/LevelTable.h"
#include "core/GameData.h"
#include "core/ShopItem.h"
#include "core/Skills.h"
#include "core/Stored.h"

using namespace engine;

namespace abuse {
namespace {

// Filled in only for the names of its keys, apart from the GameData that the game itself plays
// with.
GameData keysOf(int slot) {
    GameData keys;
    keys.initDataByTag(slot);
    return keys;
}

void addSlotKeys(std::vector<std::string>& keys, int card) {
    const GameData slot = keysOf(card);
    keys.insert(keys.end(),
                {slot.cardKey, slot.actiSceneKey, slot.passNumKey, slot.cryKey, slot.blinkKey, slot.blinkRemainKey,
                 slot.adsBlinkKey, slot.historyTotalBlinkKey, slot.isBlinkAdsTodayKey, slot.watchAdsDateKey});
    for (int level = 0; level < kLevelCount; ++level) keys.push_back(slot.sceneBlinkKey(level));
    for (int item = 0; item < kShopItemCount; ++item) keys.push_back(slot.shopKey(item));
    for (int line = 0; line < kSkillLineCount; ++line) {
        for (int node = 0; node < kSkillNodesPerLine; ++node) keys.push_back(skillKey(card, line, node));
    }
}

}  // namespace

void saveProgress(Dice& dice, int card, int level, int difficulty) {
    const GameData slot = keysOf(card);
    // The level must be below kLevelCount, or the bound would not be above zero. With 13 levels,
    // level 10 opens 10, or one of 10, 11 and 12.
    const int opened = dice.oneIn(2) ? level : level + dice.below(kLevelCount - level);
    store().setInt(slot.cardKey, 1);
    store().setInt(slot.actiSceneKey, opened);
    store().setInt(slot.passNumKey, opened);

    int stars = 0;
    for (int each = 0; each <= opened; ++each) {
        // The chosen level gets at least 3 for difficulty 1 and 4 for difficulty 2. With level 4,
        // difficulty 2 and 6 opened, level 4 gets 4 or 5, the others before 6 get 1 to 5, and 6
        // itself gets 0.
        const int needed = each == level && difficulty > 0 ? difficulty + 2 : 0;
        const int result = std::max(needed, each < opened ? 1 + dice.below(5) : 0);
        store().setInt(slot.sceneBlinkKey(each), result);
        stars += result;
    }
    store().setInt(slot.blinkKey, stars);
    // Never more than were won. The one added lets all of them remain, and keeps the bound above
    // zero when there are none.
    store().setInt(slot.blinkRemainKey, dice.below(stars + 1));
    store().setInt(slot.cryKey, dice.oneIn(3) ? dice.below(10) : dice.below(3000));
    for (int item = 0; item < ITEM_SLOW; ++item) store().setInt(slot.shopKey(item), dice.below(5));
    for (int line = 0; line < kSkillLineCount; ++line) {
        // Skills are bought from the start of a line without gaps. Nothing is written for the
        // rest, so those bought in an earlier save stay.
        const int bought = dice.below(kSkillNodesPerLine + 1);
        for (int node = 0; node < bought; ++node) store().setInt(skillKey(card, line, node), 1);
    }
}

// A key that is not listed here is neither spoiled by saveNonsense nor compared by the tests that
// read a save back.
std::vector<std::string> allKeys() {
    // clang-format off
    std::vector<std::string> keys{
        "NowCardId", "succSceneId", "Card%d_IsInitAllSkillState", "language", "gameFps", "bgMusic", "bgMusicFx",
        "nickName", "isFirstOpen", "isGrantCryAfterFirstOpen", "firstOpenTime", "lastOpenTime", "frontBootTime",
        "liucuntianshu", "openNum", "highestScore", "highestLevel", "dieNum", "dieTotalNum", "rewadStartNum",
        "rewadFiniNum", "interstitialPopUptNum", "interstitialClickNum", "openAdsPopUptNum", "followOrJoinGroup",
        "clickDownload", "clickShare", "clickGameA", "clickGameB", "clickGameC", "clickAndrShareFb",
        "clickAndrShareTwitter", "clickAndrShareIns"};
    // clang-format on
    for (int level = 0; level < kLevelCount; ++level) keys.push_back(formatKey("dieNumA%d", level));
    for (int card = 1; card <= 3; ++card) addSlotKeys(keys, card);
    return keys;
}

// Among them are the last numbers that fit 32 and 64 bits and the first beyond 32, text that is no
// number, broken UTF-8 and a very long value. The literal "1\0" "2" is in two parts because \02
// would be read as one character, and its length is given so that the null does not end it.
std::vector<std::string> nonsenseValues() {
    // clang-format off
    return {
        "-1", "-7", "6", "13", "14", "99", "2147483647", "2147483646", "-2147483648", "2147483648",
        "9223372036854775807", "-9223372036854775808", "1e99", "nan", "", " 3", "true", "%s%n{}", "\xff\xc3\xf0\x9f",
        std::string("1\0" "2", 3), std::string(100'000, '9')};
    // clang-format on
}

void saveNonsense(Dice& dice) {
    const std::vector<std::string> values = nonsenseValues();
    for (const std::string& key : allKeys()) {
        // About half of the keys keep their values, so that nonsense also meets sound data.
        if (dice.oneIn(2)) store().setString(key, dice.oneOf(values));
    }
}

}  // namespace abuse
