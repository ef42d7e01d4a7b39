// The two files of a level: its roads, and for each difficulty its gold, lives and waves. These readers take any
// property list, and whatever they pass is safe to play.
#pragma once

#include <string>
#include <vector>

#include "battle/map/MonsterBase.h"
#include "battle/map/Road.h"
#include "engine/io/PropertyList.h"

struct WavePlan {
    int gold = 0;
    int life = 0;
    int batch = 0;  ///< how many of the waves are played
    std::vector<Wave> waves;
};

/// What a file holds, or what is wrong with it.
template <class T>
struct Reading {
    T value{};
    std::string fault{};  ///< empty if there is none
};

std::string roadsFileName(int level);
std::string monstersFileName(int level, int difficulty);

Reading<std::vector<Road>> readRoads(const engine::PropertyList& file);
Reading<WavePlan> readWavePlan(const engine::PropertyList& file);
/// Describes the first entry that has no lane to walk; empty if every entry has one.
std::string findStrayEntry(const std::vector<Wave>& waves, const std::vector<Road>& roads);
