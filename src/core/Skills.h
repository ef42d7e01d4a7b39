// Which nodes of the skill tree the active save slot has bought.
#pragma once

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

/// The key under which save slot `card` keeps a node.
std::string skillKey(int card, int line, int node);
/// What the active slot has stored for a node; anything but 0 means bought.
int skillState(int line, int node);
inline bool hasSkill(int line, int node) {
    return skillState(line, node) != 0;
}
/// How many nodes of a column are bought, from the first up to any gap: 0 to 5.
int skillLevel(int line);
