// The monsters that a hit reaches. Each answer is a list of its own, in the order spawned, because a kill changes the
// battle's list.
#pragma once

#include <vector>

#include "battle/monsters/OriMonster.h"
#include "core/GameData.h"

template <class Test>
std::vector<engine::Ref<OriMonster>> monstersWhoseBody(Test passes) {
    std::vector<engine::Ref<OriMonster>> found;
    for (const engine::Ref<OriMonster>& monster : GameData::getInstance()->monsterVec) {
        if (passes(*monster->body)) found.push_back(monster);
    }
    return found;
}

inline std::vector<engine::Ref<OriMonster>> monstersTouching(const engine::Rect& area) {
    return monstersWhoseBody([&](const engine::Node& body) { return body.boundingBox().intersects(area); });
}

/// The rim counts.
inline std::vector<engine::Ref<OriMonster>> monstersWithin(float radius, engine::Vec2 centre) {
    return monstersWhoseBody([&](const engine::Node& body) { return distance(body.position(), centre) <= radius; });
}
