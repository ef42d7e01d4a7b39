/*
 * Runs the pause panel, which is built once, parked above the screen and then moved in and out by
 * the HUD. Opening and closing go through the HUD, which also handles the dimming and the pause
 * itself: the close button calls back into it, and the HUD answers with slideOut. Restart and exit
 * bypass that route and replace the whole scene. Each switch keeps its state in its own icon, and
 * a flip passes the new state on to the audio or frame rate settings.
 */
#include "battle/hud/BattlePauseBtn.h"

#include "battle/BattleScene.h"
#include "battle/hud/BattleMainBtns.h"
#include "battle/hud/PanelParts.h"
#include "battle/hud/Placing.h"
#include "core/Audio.h"
#include "core/FrameRate.h"
#include "engine/actions/Actions.h"
#include "engine/audio/SimpleAudio.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "menus/TranEnvFx.h"
#include "menus/world/WorldMap.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kDoorDuration = 3;

/// The tags of the switches' icons.
enum Switch : int { kMusic = 1, kEffects, kFullFrameRate, kLanguage };

void setMusic(bool isOn) {
    Audio::setBgmEnable(isOn);
    // Switching on starts the battle track again by name, since switching off has stopped the
    // music and not just paused it.
    if (isOn) {
        simpleAudio().resumeMusic();
        Audio::playBgmByName("battleBgm");
    } else {
        simpleAudio().stopMusic();
    }
}

void setEffects(bool isOn) {
    Audio::setAfxEnable(isOn);
    isOn ? simpleAudio().resumeEffects() : simpleAudio().pauseEffects();
}

}  // namespace

bool BattlePauseBtn::init() {
    // One full height up, the same spot that slideOut returns to.
    setPosition({0, size().height});
    setVisible(false);
    initSettins();
    pauseSettinBtns();
    return true;
}

void BattlePauseBtn::initSettins() {
    container = addPicture(this, "", {.at = size().centre() + Vec2{10, 15}, .scale = 0.5f});
    addPicture(container, "settingsBg.png", {});
    addCloseButton();

    // Both values are read through this when the button is pressed. They are still 0 while init
    // runs, because the HUD sets them only after create.
    const auto restart = [this] { leaveThroughDoors([this] { return BattleScene::createGame(level, difficulty); }); };
    const auto exit = [this] { leaveThroughDoors(WorldMap::scene); };
    addPlaced(container, PanelButton::captioned("restart.png", "RESTART", 2, restart), {.at = {-125, -85}})->setTag(0);
    addPlaced(container, PanelButton::captioned("exit.png", "EXIT", 2, exit), {.at = {175, -85}})->setTag(1);
}

void BattlePauseBtn::addCloseButton() {
    Menu* menu = container->addChild(make<Menu>());
    addPlaced(menu, make<MenuItem>("close.png", "close.png", [this] { close(); }), {.at = {312, 121}});
}

void BattlePauseBtn::pauseSettinBtns() {
    addSwitch(kMusic, "bgMusic.png", -200, Audio::isBgmEnable());
    addSwitch(kEffects, "bgMfx.png", -65, Audio::isAfxEnable());
    addSwitch(kFullFrameRate, "fps1.png", 70, isFullFrameRate());
    addSwitch(kLanguage, "lan.png", 205, true);
}

void BattlePauseBtn::addSwitch(int tag, std::string_view picture, float x, bool isOn) {
    Sprite* plate = addPicture(container, "btnBg.png", {.at = {x, 50}, .scale = 1.4f});
    // The icon does not exist yet when this is written, so it is looked up by its tag at the time
    // of the press.
    const auto flip = [this, plate, tag] { flipSwitch(plate->childByTag<Sprite>(tag)); };
    Sprite* icon = plate->addChild(make<PanelButton>(picture, 0.625f, 0.775f, flip));
    icon->setPosition(plate->size().centre());
    // Must come before setCloseIcon, which picks the mark by the tag.
    icon->setTag(tag);
    if (!isOn) setCloseIcon(icon);
}

// A switch is off exactly while its icon carries a mark.
void BattlePauseBtn::flipSwitch(Sprite* icon) {
    // Read before the icon is changed: a mark that is there now means the switch was off and is
    // being turned on.
    const bool turnsOn = icon->childCount() > 0;
    if (turnsOn) {
        icon->removeAllChildren();
        icon->setOpacity(255);
    } else {
        setCloseIcon(icon);
    }
    if (icon->tag() == kMusic) setMusic(turnsOn);
    if (icon->tag() == kEffects) setEffects(turnsOn);
    if (icon->tag() == kFullFrameRate) setFullFrameRate(turnsOn);
}

void BattlePauseBtn::setCloseIcon(Sprite* icon) {
    if (icon->tag() == kFullFrameRate) {
        addPicture(icon, "fps2.png", {.at = icon->size().centre(), .scale = 1.15f});
        // The off picture replaces this icon instead of lying over it, so the icon itself is made
        // transparent; flipSwitch restores it to 255.
        icon->setOpacity(0);
    } else {
        addPicture(icon, "closeBtn.png", {.at = icon->size().centre(), .scale = 1.6f});
    }
}

void BattlePauseBtn::slideIn(std::function<void()> arrived) {
    isPanelOpen = true;
    setVisible(true);
    // Drops a slideOut that is still under way; its final hide would otherwise make the opened
    // panel vanish.
    stopAllActions();
    run(sequence(moveTo(kSlideSeconds, {0, 0}), call(std::move(arrived))));
}

void BattlePauseBtn::slideOut() {
    isPanelOpen = false;
    setFullFrameRate(isFullFrameRate());  // any stored value but 30 becomes 60
    stopAllActions();
    run(sequence(moveTo(kSlideSeconds, {0, size().height}), hide()));
}

void BattlePauseBtn::close() {
    Audio::clickAfx();
    // The cast is unchecked, so the panel must stay a direct child of the HUD.
    static_cast<BattleMainBtns*>(parent())->removeGameOption();
}

void BattlePauseBtn::leaveThroughDoors(const std::function<Ref<Scene>()>& nextScene) {
    if (!isPanelOpen) return;  // the battle ended, or another finger closed the panel, under this one
    stopAllActions();          // a slide would end in a pause, with the doors half shut
    if (!Audio::isBgmEnable()) Audio::stopAll();
    // The panel has usually paused the game by now, and the doors need it running.
    // removeGameOption, which normally resumes it, is not called on this path.
    director().resume();
    // The next scene is built only here, so a restart creates its battle after the sound has been
    // dealt with.
    director().replaceScene(TranEnvFx::create(kDoorDuration, nextScene()));
}

void BattlePauseBtn::pause() {
    director().pause();
}
