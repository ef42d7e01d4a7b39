// Which nodes of the skill tree the active save slot has bought.
#pragma once

#include <initializer_list>
#include <string>

/// The columns of the skill tree.
enum SkillLine : int {
    SKILL_ARCHER,
    SKILL_WARRIOR,  ///< the barracks' soldiers
    SKILL_MAGE,
    SKILL_GUN,
    SKILL_FREEZE,    ///< the first map skill
    SKILL_WARRIORS,  ///< the second: reinforcements
};

inline constexpr int kSkillLineCount = 6;
inline constexpr int kSkillNodesPerLine = 5;

/// The key of the active save slot's number, which is absent from the deletion of a slot until the next is chosen.
inline constexpr const char* kActiveCardKey = "NowCardId";
int activeCard();

/// The key under which save slot `card` keeps a node.
std::string skillKey(int card, int line, int node);
/// What the active slot has stored for a node; anything but 0 means bought.
int skillState(int line, int node);
inline bool hasSkill(int line, int node) {
    return skillState(line, node) != 0;
}
/// How many of these nodes of a column are bought, counted from the first up to any gap.
int skillSteps(int line, std::initializer_list<int> nodes);
/// The same over the whole column: 0 to 5.
inline int skillLevel(int line) {
    return skillSteps(line, {0, 1, 2, 3, 4});
}
