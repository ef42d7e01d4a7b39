/*
 * Turns the end of a battle into stored progress. A win is rated in stars, compared with the best
 * rating kept for that level, and paid in crystals, and the caller gets both figures back. A
 * defeat raises the level's own counter, then rebuilds the summary and the total from the stored
 * counters.
 */
#include "battle/Records.h"

#include <fmt/format.h>

#include "battle/Difficulty.h"
#include "battle/map/LevelTable.h"
#include "core/GameData.h"
#include "core/Stored.h"

using namespace engine;

namespace {

constexpr int kCrystalsPerStar = 5;

int starsFor(int difficulty, int lives) {
    switch (difficulty) {
        case DIFFICULTY_NORMAL: return lives >= 5 ? kMostStarsOnNormal : lives >= 3 ? 2 : 1;
        case DIFFICULTY_HARD: return kStarsOnHard;
        case DIFFICULTY_CRAZY: return kStarsOnCrazy;
        default: return 0;
    }
}

std::string defeatsKey(int level) {
    return formatKey("dieNumA%d", level);
}

}  // namespace

Spoils recordVictory(int level, int difficulty, int lives) {
    const GameData& data = *GameData::getInstance();
    const int stars = starsFor(difficulty, lives);
    const std::string bestKey = data.sceneBlinkKey(level);
    const int best = std::max(0, store().getInt(bestKey, 0));
    // A replay of a level that already has stars leaves the stored level alone, so it cannot set
    // progress back.
    if (best == 0) store().setInt(data.actiSceneKey, level + 1);
    // Only the improvement is credited: with a best of 2, a 4-star win adds 2.
    if (stars > best) {
        store().setInt(bestKey, stars);
        for (const std::string& key : {data.blinkKey, data.blinkRemainKey, data.historyTotalBlinkKey}) {
            addToStored(key, stars - best);
        }
    }

    // Three stars on level 2 give 5 * 3 * 3 = 45 crystals.
    const int crystals = data.sceneId == kBossLevel ? 0 : kCrystalsPerStar * stars * (level + 1);
    addToStored(data.cryKey, crystals);
    store().setInt("succSceneId", level + 1);
    return {stars, crystals};
}

void recordDefeat(int level) {
    const int defeats = addToStored(defeatsKey(level));
    std::vector<std::string> summary;
    int total = 0;
    for (int each = 0; each < kLevelCount; ++each) {
        summary.push_back(fmt::format("a{}={}", each, each == level ? std::to_string(defeats) : ""));
        total = saturatingAdd(total, store().getInt(defeatsKey(each), 0));
    }
    store().setString("dieNum", fmt::format("{}", fmt::join(summary, ";")));
    store().setInt("dieTotalNum", total);
}
