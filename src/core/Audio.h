#pragma once

#include <initializer_list>
#include <string_view>

/// The game's one door to sound: a function for each thing that can be heard, so that no caller names a file.
/// Nothing starts while its switch is off.
class Audio {
public:
    static Audio* getInstance();

    static bool isAfxEnable();
    static bool isBgmEnable();
    /// Each only stores its switch: what is playing plays on.
    static void setAfxEnable(bool isOn);
    static void setBgmEnable(bool isOn);
    /// Whatever the switches say.
    static void preload();

    /// Holds the effects and stops the music.
    static void stopAll();
    /// Holds effects and music, and lets them go on: around a video.
    static void pauseAll();
    static void resumeAll();
    /// Records an effect's voice. Once the voices have run out, it frees the recorded ones that stand paused.
    static void fixMaxLimitCrash(int id);

    // Music.

    /// Stops the music, then calls the one of the four functions below that has this name.
    static void playBgmByName(std::string_view name);
    static void welcomeBgm() { playMusic({"sound/welcomeBgm.mp3"}); }
    static void worldMapBgm() { playMusic({"sound/worldMapBgm.mp3"}); }
    static void storyBgm() { playMusic({"sound/storyBgm.mp3"}); }
    static void battleBgm() { playMusic({"sound/battle01Bgm.mp3", "sound/battle02Bgm.mp3", "sound/battle03Bgm.mp3"}); }

    // Menus.

    static void clickAfx() { play("sound/clickAfx.mp3"); }
    static void login() { play("sound/login.mp3"); }
    static void transEnv() { play("sound/transEnv.mp3"); }
    static void transEnv2() { play("sound/transEnv2.mp3"); }
    static void weaponAtk() { play("sound/weaponAtk.mp3"); }
    static void successStar() { play("sound/successStar.wav"); }
    static void shopSayFail() { play("sound/shop/6.mp3"); }
    static void shopSayHello() { playOneOf({"sound/shop/2.mp3", "sound/shop/5.mp3"}); }
    static void upgradeSayHello() { playOneOf({"sound/upgrade/1.mp3", "sound/upgrade/2.mp3"}); }
    static void rankSayHello() { playOneOf({"sound/rank/1.mp3", "sound/rank/1.mp3"}); }
    static void shop();
    static void typing();

    // The battle, its items and its map skills.

    static void emyRush() { play("sound/emyRush.mp3"); }
    static void nextBatchWaiting() { play("sound/nextBatchWaiting.mp3"); }
    static void battleSuccess() { play("sound/battleSuccess.wav"); }
    static void battleFail() { play("sound/battleFail.wav"); }
    static void freeze() { play("sound/freeze.mp3"); }
    static void reborn() { play("sound/reborn.mp3"); }
    static void useItemCoin() { play("sound/useItemCoin.mp3"); }
    static void useItemIce() { play("sound/useItemIce.wav"); }
    static void useItemHp() { play("sound/useItemHp.mp3"); }
    static void sceneSkill1Start() { play("sound/sceneSkill1Start.mp3"); }
    static void sceneSkill1End() { play("sound/sceneSkill1End.mp3"); }
    static void sceneSkill2() { callOneOf({ppl2, ppl2}); }

    // Building.

    static void recipeClick() { play("sound/recipeClick.wav"); }
    static void heroBuild() { play("sound/heroBuild.mp3"); }
    static void heroBuild2() { play("sound/heroBuild2.mp3"); }
    static void heroSell() { play("sound/heroSell.mp3"); }
    static void heroLvUp() { heroBuild2(); }

    // Archers.

    static void lightReady() { play("sound/lightReady.wav"); }
    static void light1To2() { play("sound/light1To2.wav"); }
    static void light2To3() { play("sound/light2To3.wav"); }
    static void light3To4() { play("sound/light3To4.wav"); }
    static void light3To5() { play("sound/light3To5.wav"); }
    static void lightReadyRandom() { callOneOf({lightReady, light1To2, light2To3, light3To4, light3To5}); }
    static void arrowFly();
    static void arrowFly1() { play("sound/arrowFly.mp3"); }
    static void arrowFly2() { play("sound/arrowFly2.wav"); }
    static void arrowMulti() { play("sound/arrowMulti.wav"); }
    static void arrowAfx1() { play("sound/arrowAfx1.wav"); }
    static void arrowAfx2() { play("sound/arrowAfx2.wav"); }

    // Soldiers.

    static void pplReady() { play("sound/pplReady.wav"); }
    static void ppl1() { play("sound/ppl1.wav"); }
    static void ppl2() { play("sound/ppl2.wav"); }
    static void pplReadyRandom() { callOneOf({pplReady, ppl1, ppl2, ppl2}); }
    static void gatherPoint() { play("sound/gatherPoint.mp3"); }
    static void pplMove() { play("sound/pplMove.mp3"); }
    static void pplAtk();
    static void pplAtk0() { play("sound/pplAtk1.mp3"); }

    // Mages.

    static void mageReady() { play("sound/mageReady.wav"); }
    static void mage1() { play("sound/mage1.wav"); }
    static void mage2() { play("sound/mage2.wav"); }
    static void mageReadyRandom() { callOneOf({mageReady, mage1, mage2}); }
    static void mageAtk() { play("sound/mageAtk.mp3"); }
    static void mageBigIce() { play("sound/mageBigIce.mp3"); }
    static void mageRing() { play("sound/mageRing.mp3"); }

    // Guns.

    static void gunReady() { play("sound/gunReady.wav"); }
    static void gun1() { play("sound/gun1.wav"); }
    static void gun2() { play("sound/gun2.mp3"); }
    static void gun3() { play("sound/gun3.wav"); }
    static void gun4() { play("sound/gun4.wav"); }
    static void gun5() { play("sound/gun5.wav"); }
    static void gunReadyRandom() { callOneOf({gunReady, gun1, gun2, gun3, gun4, gun5}); }
    static void gunNormalAtk() { play("sound/gunNormalAtk.mp3"); }
    static void gunRangeAtk1() { play("sound/gunRangeAtk1.mp3"); }
    static void gunRangeAtk2() { play("sound/gunRangeAtk2.mp3"); }

    // Monsters. A family cries once, and not again until it has been stopped.

    static void goblin() { startCry(Family::Goblin); }
    static void horse() { startCry(Family::Horse); }
    static void batterfly() { startCry(Family::Batterfly); }
    static void stone() { startCry(Family::Stone); }
    static void dragon() { startCry(Family::Dragon); }
    static void goblinStop() { stopCry(Family::Goblin); }
    static void horseStop() { stopCry(Family::Horse); }
    static void batterflyStop() { stopCry(Family::Batterfly); }
    static void stoneStop() { stopCry(Family::Stone); }
    static void dragonStop() { stopCry(Family::Dragon); }
    /// For the family of the monster with that node name.
    static void playAllMon(std::string_view name);
    /// The same; the empty name stops every family.
    static void stopAllMon(std::string_view name);
    /// Forgets the families' cries without stopping them, as their voices went with the engine that played them.
    static void forgetCries();
    static void dragonClaw() { play("sound/mon/dragonClaw.mp3"); }
    static void boss001Breath() { play("sound/boss001Breath.mp3"); }
    static void boss001Death() { play("sound/boss001Death.mp3"); }

private:
    enum class Family { Goblin, Horse, Batterfly, Stone, Dragon };
    using FileChoice = std::initializer_list<std::string_view>;

    static void playMusic(FileChoice files);
    static void play(std::string_view file);
    static void playOneOf(FileChoice files);
    static void callOneOf(std::initializer_list<void (*)()> sounds);
    static void startCry(Family family);
    static void stopCry(Family family);
};
