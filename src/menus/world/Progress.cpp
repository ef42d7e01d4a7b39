/*
 * Reads and writes the active slot's progress, and mends stored numbers that contradict each
 * other.
 */
#include "menus/world/Progress.h"

#include <algorithm>

#include "battle/map/LevelTable.h"
#include "core/GameData.h"
#include "engine/io/Store.h"

using namespace engine;

Progress Progress::load() {
    const GameData& slot = *GameData::getInstance();
    const int storedOpened = store().getInt(slot.actiSceneKey);
    const int storedShown = store().getInt(slot.passNumKey);

    // shown is bounded first, as it is the lower bound of opened. Stored values of 7 opened and 3
    // shown become 7 and 6; 2 and 5 become 5 and 5.
    const int shown = std::clamp(storedShown, 0, kBossLevel);
    const int opened = std::clamp(storedOpened, shown, kBossLevel + 1);
    const Progress progress{opened, std::max(shown, opened - 1)};
    if (progress.opened != storedOpened || progress.shown != storedShown) progress.save();
    return progress;
}

void Progress::save() const {
    const GameData& slot = *GameData::getInstance();
    store().setInt(slot.actiSceneKey, opened);
    store().setInt(slot.passNumKey, shown);
}

int bestResult(int level) {
    return store().getInt(GameData::getInstance()->sceneBlinkKey(level));
}
