/*
 * Builds one level's flag on the map from its saved best result and turns a tap on it into a
 * change of scene. Initialisation stores the type first, because the stars read it, and creates
 * the flag picture before the name that hangs on it. The later calls swap pictures, opacity or the
 * type separately, so the look and the stored type can change independently.
 */
#include "menus/world/WorldMapFlag.h"

#include "core/Audio.h"
#include "core/Motion.h"
#include "core/Text.h"
#include "engine/scene/Director.h"
#include "menus/Page.h"
#include "menus/world/Progress.h"
#include "menus/world/SelectDifficult.h"

using namespace engine;

namespace {

constexpr const char* kLitStar = "doneStar2.png";

// Levels 0 to 13 have a name; any other level gets an empty one instead of reading past the table.
const char* chapterName(int level) {
    static constexpr const char* kNames[] = {
        "Prologue",    "Chapter I",    "Chapter II", "Chapter III", "Chapter IV", "Chapter V",   "Chapter VI",
        "Chapter VII", "Chapter VIII", "Chapter IX", "Chapter X",   "Chapter XI", "Chapter XII", "?????",
    };
    return level >= 0 && level < std::ssize(kNames) ? kNames[level] : "";
}

// Results 4 and 5 are the harder wins. Everything else except 0 counts as a Normal win, so 1, 2
// and 3 differ only in their stars.
int typeOfResult(int result) {
    switch (result) {
        case 0: return 0;
        case 4: return 2;
        case 5: return 3;
        default: return 1;
    }
}

}  // namespace

bool WorldMapFlag::initBySceneId(int sceneId) {
    setLevel(sceneId);
    const int result = bestResult(level);
    setType(typeOfResult(result));
    if (type == 3) addChild(make<Sprite>("blank.png"));
    flagPic = addChild(make<Sprite>("flag1.png"));
    setScale(kScale);
    addStars(result);
    addNameAndShadow();
    listenForTaps();
    return true;
}

// The stars stand at x -23, 5 and 33. A result of 2 lights the first two; 4 and 5 exceed the last
// index and light all three.
void WorldMapFlag::addStars(int result) {
    for (int i = 0; i < std::ssize(stars); ++i) {
        stars[i] = put(this, make<Sprite>(i < result ? kLitStar : "doneStar2_1.png"), {-23 + 28 * i, 99}, 1.2f);
        stars[i]->setVisible(type != 0);
    }
}

void WorldMapFlag::addNameAndShadow() {
    nameLabel = put(flagPic, shadowedLabel(chapterName(level), 19, kSandText), {100, 40}, 1.1f);
    nameLabel->setName("nameLabel");

    Sprite* shadow = put(this, make<Sprite>("shadow.png"), {-5, -35}, 1, -1);
    shadow->setScale(0.84f, 0.66f);
    shadow->setOpacity(100);
}

// The touch is not swallowed, so the same finger also drags the map.
void WorldMapFlag::listenForTaps() {
    const auto press = [this](const Touch& touch) {
        // The tap area leaves out 30 units at each side: a picture 200 wide reacts from 30 to 170.
        // While one finger holds the flag, `touched` refuses a second.
        const Size picture = flagPic->size();
        if (touched || !flagPic->contains(touch, {30, 0, picture.width - 60, picture.height / 1.15f})) return false;
        touched = true;
        shakeScaleAni(parent(), 0, 5, false);
        flagPic->setScale(1.2f);
        Audio::clickAfx();
        return true;
    };
    const auto letGo = [this](const Touch&) {
        touched = false;
        flagPic->setScale(1);
    };
    const auto lift = [this, letGo](const Touch& touch) {
        letGo(touch);
        Audio::reborn();
        director().replaceScene(SelectDifficult::scene(level));
    };
    // A cancelled touch restores the flag just as a lift does, but opens nothing.
    flagPic->listen({.began = press, .ended = lift, .cancelled = letGo});
}

// Swaps the picture only; `type` stays as it was, and types 2 and 3 are ignored.
void WorldMapFlag::changeType(int newType) {
    if (newType == 0 || newType == 1) flagPic->setPicture("flag1.png");
}

void WorldMapFlag::setHalfTreeBlur(bool blur) {
    flagPic->setPicture(blur ? "flag0Blur.png" : "flag0.png");
}

void WorldMapFlag::setStarClose() {
    for (Sprite* star : stars) star->setPicture(kLitStar);
}

void WorldMapFlag::startSuccessAnimation() {
    starAnimation();
    setType(1);
}

void WorldMapFlag::starAnimation() {
    Audio::successStar();
}

void WorldMapFlag::makeUnseen() {
    nameLabel->setOpacity(0);
    flagPic->setOpacity(0);
    for (Sprite* star : stars) star->setOpacity(0);
}
