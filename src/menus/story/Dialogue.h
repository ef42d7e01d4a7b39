#pragma once

#include <span>

/// One thing said before a battle.
struct DialogueLine {
    const char* portrait;
    int side;  ///< 0 puts the portrait on the left of the talk box, anything else on the right
    const char* text;
};

/// What is said before that level; nothing for a level that does not exist.
std::span<const DialogueLine> dialogueOf(int level);
