/*
 * Shows the defeat panel over a dimmed battle and offers a restart or the way back to the world
 * map. init builds the panel above its resting place, slides it down, and pauses the director once
 * the slide is over. Both buttons therefore resume the director before they replace the scene.
 */
#include "battle/hud/Lose.h"

#include "battle/BattleScene.h"
#include "battle/Difficulty.h"
#include "battle/Records.h"
#include "battle/hud/PanelParts.h"
#include "battle/hud/Placing.h"
#include "bridge/MyAdmobCpp.h"
#include "core/Audio.h"
#include "core/GameData.h"
#include "core/Text.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "menus/world/WorldMap.h"

using namespace engine;

namespace {

constexpr float kDropHeight = 500;

void addText(Node* panel, std::string_view text, Color color, const Placing& placing) {
    addPlaced(panel, plainLabel(text, 39, color), placing);
}

void resumeInSilence() {
    Audio::stopAll();
    director().resume();
}

}  // namespace

bool Lose::init() {
    addChild(createShade(185))->listen({.swallows = true, .began = CallBack_maskTouchBegan});
    initSettins();
    initMap();
    // The pause comes last in the sequence, since a stopped game would hold the panel in
    // mid-slide.
    panel->run(sequence(moveBy(0.2f, {0, -kDropHeight}), call([this] { pause(); })));
    Audio::battleFail();

    if (const GameData& data = *GameData::getInstance(); data.difficulty == DIFFICULTY_NORMAL) {
        recordDefeat(data.sceneId);
        MyAdmobCpp::getInstance()->showInterstitialByJava(0);
    }
    return true;
}

void Lose::initSettins() {
    // The panel starts 520 above the centre and, after the drop of 500, rests 20 above it.
    panel = addPicture(this, "", {.at = size().centre() + Vec2{0, 20 + kDropHeight}});
    setScale(0.5f);
}

void Lose::initMap() {
    addText(panel, "YOU LOSE !", kRed, {.at = {0, 125}, .z = 1});
    addPicture(panel, "settingsBg.png", {.at = {10, 0}, .scale = 1.2f, .z = -1});
    addText(panel, "Use crystal to buy props,\nhelp you defeat all monsters.", kSandText,
            {.at = {15, 35}, .scale = 1.1f, .z = 2});

    // level and difficulty are read when the button is pressed, so they can be set after create().
    const auto restart = [this] {
        resumeInSilence();
        director().replaceScene(BattleScene::createGame(level, difficulty));
    };
    const auto exit = [] {
        resumeInSilence();
        director().replaceScene(WorldMap::scene());
    };
    addPlaced(panel, PanelButton::captioned("restart.png", "RESTART", 0, restart), {.at = {-125, -100}})->setTag(0);
    addPlaced(panel, PanelButton::captioned("exit.png", "EXIT", 0, exit), {.at = {165, -100}})->setTag(1);
}

void Lose::pause() {
    director().pause();
}
