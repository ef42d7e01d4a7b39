#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

class OriMonster;

/// What the menus and the battle tell each other: the chosen level, the battle's gold, lives and monsters, and the
/// names under which the chosen save slot keeps its progress.
class GameData {
public:
    static GameData* getInstance();

    /// Points every key at save slot `card` (1 to 3), and forgets the chosen level.
    void initDataByTag(int card);
    /// Lets go of the monsters.
    void setAllTo0() { monsterVec.clear(); }

    /// The flat damage that barracks soldiers add to every hit of every tower and soldier.
    int getIsSetWarriorAndBuff() const { return warriorAndBuff; }
    void setIsSetWarriorAndBuff(int damage) { warriorAndBuff = damage; }

    /// How many of a `ShopItem` the slot owns.
    std::string shopKey(int item) const;
    /// A level's best result: 0 not won, 1 to 3 stars on Normal, 4 won on Hard, 5 on Crazy.
    std::string sceneBlinkKey(int level) const;

    // The next battle.
    int sceneId = 0;
    int difficulty = 0;  ///< 0 Normal, 1 Hard, 2 Crazy

    // The running battle.
    int mapSceneId = 0;
    int gold = 0;
    int life = 0;
    std::vector<engine::Ref<OriMonster>> monsterVec;  ///< the living ones, in the order spawned

    // The slot and its keys, which are empty until one is chosen. A "blink" is a star.
    int cardTag = 0;
    std::string cardKey;               ///< 1 while the slot is in use
    std::string actiSceneKey;          ///< the highest level opened
    std::string passNumKey;            ///< the highest level whose flag the world map has shown
    std::string cryKey;                ///< crystals
    std::string blinkKey;              ///< stars owned
    std::string blinkRemainKey;        ///< stars not yet spent
    std::string adsBlinkKey;           ///< stars from daily videos
    std::string historyTotalBlinkKey;  ///< stars ever earned
    std::string isBlinkAdsTodayKey;    ///< 1 once the daily video has been watched
    std::string watchAdsDateKey;       ///< when it was

    // Keys with a "%d" left open, for `formatKey`.
    std::string shopKeyFmt;
    std::string sceneIdKeyFmt;
    std::string sceneBlinkKeyFmt;

private:
    int warriorAndBuff = 0;
};
