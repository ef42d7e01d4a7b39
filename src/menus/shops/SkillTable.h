/*
 * Holds the price and wording of the skill tree's nodes as compile-time tables, which Icons reads
 * when a node is set up. The price depends only on the place within the line, so a full line costs
 * 2 + 4 + 6 + 8 + 10 = 30 stars.
 */
#pragma once

#include <array>

#include "core/Skills.h"

// What the skill tree says about its nodes. What they do is up to the units that read them.

inline constexpr std::array<int, kSkillNodesPerLine> kSkillCosts{2, 4, 6, 8, 10};  ///< in stars, by row

// A node's col picks the entry and its row the description, so entries must follow the order of
// the lines: col 2, row 0 is the first MAGE text. An entry left out would still compile but leave
// null pointers, which the strings in Icons cannot be filled from.
struct SkillLineTexts {
    const char* title;
    std::array<const char*, kSkillNodesPerLine> descriptions;
};

// clang-format off
inline constexpr SkillLineTexts kSkillTexts[kSkillLineCount] = {
    {"ARCHER", {
        "When Level 5\nUpgrade multi-arrow +1.",
        "When Level 4\nUpgrade attack speed +1.",
        "When Level 5\nUpgrade multi-arrow +2.",
        "When Level 4\nUpgrade attack speed +2.",
        "When Level 5\nUpgrade multi-arrow +3."}},
    {"WARRIOR", {
        "When Level 5\nUpgrade a little attack value.",
        "When Level 4\nUpgrade attack value.",
        "When Level 5\nUpgrade attack value.",
        "When Level 4\nUpgrade a little attack value.",
        "When Level 5\nWarrior +1\nBuff:All atk +3."}},
    {"MAGE", {
        "* All Level\nSlow or freeze time \n+1.",
        "* All Level\nSlow or freeze time \n+2.",
        "* All Level\nSlow or freeze time \n+3.",
        "* All Level\nSlow or freeze time \n+4.",
        "* All Level\nSlow or freeze time \n+5."}},
    {"GUN", {
        "When Level 4,5\nAttack distance x1.1.",
        "When Level 4,5\nUpgrade attack value.",
        "When Level 4,5\nAttack distance x1.2.",
        "When Level 4,5\nUpgrade attack value.",
        "When Level 4,5\nAttack distance x1.3."}},
    {"FREEZE", {
        "* Skill A\n Freeze time +1.",
        "* Skill A\n Freeze time +2.",
        "* Skill A\n Freeze time +3.",
        "* Skill A\n Freeze time +4.",
        "* Skill A\n Freeze time +5."}},
    {"WARRIORS", {
        "* Skill B\nLife value +1.",
        "* Skill B\nUpgrade attack value.",
        "* Skill B\nLife value +2.",
        "* Skill B\nUpgrade attack value.",
        "* Skill B\nLife value +3."}},
};
// clang-format on
