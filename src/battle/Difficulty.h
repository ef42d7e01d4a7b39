#pragma once

/// The values of `GameData::difficulty`.
enum Difficulty : int { DIFFICULTY_NORMAL, DIFFICULTY_HARD, DIFFICULTY_CRAZY };
