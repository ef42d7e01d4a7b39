/*
 * Defines the map classes of the levels, which differ by their number and a few overrides.
 * createGame builds the concrete class and then calls initWithDifficulty, which passes the number
 * to LevelMap::layOut; from there the level table supplies the rest.
 */
#pragma once

#include "battle/map/BaseMap.h"
#include "battle/map/LevelTable.h"

/// A map that is laid out from its row of the level table.
class LevelMap : public BaseMap {
protected:
    void layOut(int number, int chosenDifficulty);
    void setTowerPoint() override;

private:
    const LevelLayout& layout() const { return kLevelLayouts[getLevel()]; }
    void addOthers() override { drawPath(); }
    void addBirthPoints();
    void onExit() override;
};

// Level is the derived class itself, so createGame can build and return the exact type without a
// virtual call.
template <class Level, int Number>
class NumberedLevel : public LevelMap {
public:
    static engine::Ref<Level> createGame(int difficulty) {
        engine::Ref<Level> map = engine::make<Level>();
        return map->initWithDifficulty(difficulty) ? map : nullptr;
    }
    // Runs after construction is complete, so virtual calls made during layOut reach overrides
    // such as Scene3::setTowerPoint.
    bool initWithDifficulty(int chosenDifficulty) {
        layOut(Number, chosenDifficulty);
        return true;
    }
};

class Scene0 : public NumberedLevel<Scene0, 0> {};
class Scene1 : public NumberedLevel<Scene1, 1> {};
class Scene2 : public NumberedLevel<Scene2, 2> {};
class Scene3 : public NumberedLevel<Scene3, 3> {
    void setTowerPoint() override;
};
class Scene4 : public NumberedLevel<Scene4, 4> {};
class Scene5 : public NumberedLevel<Scene5, 5> {
public:
    /// Pans to the top of the map.
    void beforeBoss();
};
class Scene6 : public NumberedLevel<Scene6, 6> {};
class Scene7 : public NumberedLevel<Scene7, 7> {};
class Scene8 : public NumberedLevel<Scene8, 8> {};
class Scene9 : public NumberedLevel<Scene9, 9> {};
class Scene10 : public NumberedLevel<Scene10, 10> {};
class Scene11 : public NumberedLevel<Scene11, 11> {};
class Scene12 : public NumberedLevel<Scene12, kBossLevel> {
public:
    // Set in the constructor, so the name is in place before layOut begins.
    Scene12() { setName(kBossMapName); }
};

/// `level` is 0 to 12.
engine::Ref<BaseMap> createLevel(int level, int difficulty);
