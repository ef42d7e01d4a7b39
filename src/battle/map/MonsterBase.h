#pragma once

#include <vector>

/// One entry of a wave table: which monster comes, and on which lane of which road.
class MonsterBase {
public:
    static constexpr int kBossType = 100;

    static MonsterBase initGroupEnemy(int type, int roadPoint, int path) {
        MonsterBase entry;
        entry.setType(type);
        entry.setPath(path);
        entry.setRoadPoint(roadPoint);
        return entry;
    }

    int getType() const { return type; }
    void setType(int value) { type = value; }
    int getRoadPoint() const { return roadPoint; }
    void setRoadPoint(int value) { roadPoint = value; }
    int getPath() const { return path; }
    void setPath(int value) { path = value; }

private:
    int type = 0;
    int roadPoint = 0;
    int path = 0;
};

/// Monsters that come in the same second.
using Group = std::vector<MonsterBase>;
using Wave = std::vector<Group>;
