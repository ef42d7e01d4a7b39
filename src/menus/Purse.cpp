/*
 * Reads and writes the amounts under the keys of the current GameData and keeps no copy, so each
 * call sees what the store holds then. Amounts are clamped at zero on reading as well as on
 * writing.
 */
#include "menus/Purse.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/GameData.h"
#include "core/Stored.h"
#include "core/Time.h"

using namespace engine;

namespace {

const GameData& slot() {
    return *GameData::getInstance();
}

}  // namespace

int crystals() {
    return std::max(0, store().getInt(slot().cryKey));
}

void setCrystals(int amount) {
    store().setInt(slot().cryKey, std::max(0, amount));
}

int addCrystals(int amount) {
    setCrystals(saturatingAdd(crystals(), amount));
    return crystals();
}

int starsOwned() {
    return std::max(0, store().getInt(slot().blinkKey));
}

int starsLeft() {
    // The default counts only while the key is missing: then every owned star is still unspent.
    return std::max(0, store().getInt(slot().blinkRemainKey, starsOwned()));
}

std::string starTally(int stars) {
    return fmt::format("{}/65", std::max(0, stars));
}

bool isDailyStarDue() {
    // A missing time is read as 0, long ago, so a slot's first star is due at once.
    return !isIn24Hours(storedTime(slot().watchAdsDateKey).value_or(0), getSysUnixGmt());
}

bool renewDailyStar() {
    const bool isDue = isDailyStarDue();
    if (isDue) store().setInt(slot().isBlinkAdsTodayKey, 0);
    return isDue;
}

bool isDailyStarTaken() {
    return store().getInt(slot().isBlinkAdsTodayKey) != 0;
}

void grantDailyStar() {
    store().setInt(slot().isBlinkAdsTodayKey, 1);
    storeTimeNow(slot().watchAdsDateKey);
    for (const std::string& key :
         {slot().adsBlinkKey, slot().blinkKey, slot().blinkRemainKey, slot().historyTotalBlinkKey}) {
        // A stored count below zero would swallow the new star, so the result is lifted to at
        // least 1.
        if (addToStored(key) < 1) store().setInt(key, 1);
    }
}
