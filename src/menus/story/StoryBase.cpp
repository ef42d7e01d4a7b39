/*
 * Sets up the page for a level's dialogue: a black layer, a talk box made on entering, and a
 * stretched, unseen picture that takes the taps. Each tap hands the whole dialogue to FontAni,
 * which keeps the place in it and whose arrows replace this scene. The dialogue is chosen by the
 * level in GameData, while sceneId and difficulty are kept for the battle.
 */
#include "menus/story/StoryBase.h"

#include "battle/BattleScene.h"
#include "core/Audio.h"
#include "core/GameData.h"
#include "core/Globals.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "menus/Page.h"
#include "menus/story/FontAni.h"

using namespace engine;

namespace {

constexpr const char* kContinuePicture = "story0_continue.png";

}  // namespace

Ref<Scene> StoryBase::scene(int level, int difficulty) {
    const Ref<StoryBase> story = create();
    story->createGame(level, difficulty);
    Audio::playBgmByName("storyBgm");
    return sceneWith(story);
}

bool StoryBase::createGame(int level, int chosenDifficulty) {
    visibleSize = director().visibleSize();
    sceneId = level;
    difficulty = chosenDifficulty;
    addChild(make<ColorLayer>(kBlack, 255))->listen({.swallows = true});
    setAni1();
    return true;
}

void StoryBase::onEnter() {
    FontAni::createBgPic(this, "head0000.epng", 0);
}

void StoryBase::setAni1() {
    continuePic = put(this, make<Sprite>(kContinuePicture), visibleSize.centre());
    continuePic->setScale(5, 10);
    // Transparent but still visible: onContinue refuses touches on a hidden picture, so
    // setVisible(false) would stop the dialogue.
    continuePic->setOpacity(0);
    onContinue([this] { FontAni::setTypingCusFontAni(dialogueOf(GameData::getInstance()->sceneId), this); });
}

void StoryBase::setAni2() {
    continuePic->removeFromParent();
    const float picScale = byScreenClass(0.7f, 0.6f, 1.0f, 0.0f);
    const float x = visibleSize.width * 0.8f;
    continuePic = put(this, make<Sprite>(kContinuePicture), {x, -300}, picScale, 2);
    continuePic->run(sequence(delay(1.5f), jumpTo(0.005f, {x, visibleSize.height * 0.15f}, 1, 1)));
    onContinue([this] { enterBattle(); });
}

void StoryBase::onContinue(std::function<void()> action) {
    // The listener keeps its own picture, as continuePic may point to another by then. It acts as
    // the finger goes down.
    continuePic->listen({.began = [area = continuePic, action = std::move(action)](const Touch& touch) {
        if (!area->isVisible() || !area->contains(touch)) return false;
        action();
        return true;
    }});
}

void StoryBase::enterBattle() {
    director().replaceScene(BattleScene::createGame(sceneId, difficulty));
    removeFromParent();
}
