/*
 * Looks up bought skill nodes in the store, under keys built from the active slot's number.
 */
#include "core/Skills.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/io/Store.h"

int activeCard() {
    return engine::store().getInt(kActiveCardKey);
}

std::string skillKey(int card, int line, int node) {
    return fmt::format("Card{}_UpSkill_{}_{}", card, node, line);
}

int skillState(int line, int node) {
    return engine::store().getInt(skillKey(activeCard(), line, node));
}

int skillSteps(int line, std::initializer_list<int> nodes) {
    // With nodes 0, 1 and 3 bought, the gap is at 2, so the result is 2.
    const auto gap = std::ranges::find_if_not(nodes, [line](int node) { return hasSkill(line, node); });
    return static_cast<int>(gap - nodes.begin());
}
