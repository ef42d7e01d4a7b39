#include "core/Skills.h"

#include <fmt/format.h>

#include "engine/io/Store.h"

std::string skillKey(int card, int line, int node) {
    return fmt::format("Card{}_UpSkill_{}_{}", card, node, line);
}

int skillState(int line, int node) {
    const engine::Store& store = engine::store();
    return store.getInt(skillKey(store.getInt("NowCardId"), line, node));
}

int skillLevel(int line) {
    int level = 0;
    while (level < kSkillNodesPerLine && hasSkill(line, level)) ++level;
    return level;
}
