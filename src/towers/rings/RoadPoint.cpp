/*
 * Lays out twelve markers edge to edge and shows the first ones up to the stored count; a count
 * above twelve shows them all.
 */
#include "towers/rings/RoadPoint.h"

#include "core/GameData.h"
#include "engine/io/Store.h"

using namespace engine;

bool RoadPoint::init() {
    constexpr int kMarkers = 12;
    const int passed = store().getInt(GameData::getInstance()->passNumKey);
    for (int i = 0; i < kMarkers; ++i) {
        auto* marker = addChild(make<Sprite>("roadPnt1.png"));
        marker->setPosition({marker->size().width * i, 0});
        marker->setVisible(i < passed);
    }
    return true;
}
