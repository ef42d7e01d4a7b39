// The HUD's layout, its figures and its pausing. Items and map skills have files of their own.
#include "battle/hud/BattleMainBtns.h"

#include <utility>

#include <fmt/format.h>

#include "battle/Difficulty.h"
#include "battle/hud/BattlePauseBtn.h"
#include "battle/hud/DetailBattleTower.h"
#include "battle/hud/Lose.h"
#include "battle/hud/PanelParts.h"
#include "battle/hud/Placing.h"
#include "battle/map/LevelTable.h"
#include "bridge/FirebaseDataTrace.h"
#include "bridge/MyAdmobCpp.h"
#include "core/Audio.h"
#include "core/GameData.h"
#include "core/Globals.h"
#include "core/Text.h"
#include "core/Tools.h"
#include "engine/actions/Actions.h"
#include "engine/audio/SimpleAudio.h"
#include "engine/graphics/Canvas.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

// Higher than a real count, and checked by name in setLife, so that the first figure of a battle
// is not taken for a loss.
constexpr int kNoLivesShown = 9999;
constexpr int kLivesForRescue = 5;
// Indexed by lives - 1, so setLife must rule out 0 and anything above four before it looks here.
constexpr Color kLifeColors[] = {kRed, kOrange, kYellow, kWarmText};  // for one to four lives
constexpr int kVideoGold = 100;
constexpr int kPauseShadeTag = 501;
constexpr std::string_view kDifficultyNames[] = {"Normal", "Hard", "Crazy"};

/// The status plate and the pause button wait this far above the screen, and then drop in.
constexpr float kParkedAbove = 90;
// Parked 90 above the top edge and moved down by 100, the plate and the button come to rest 10
// below it.
constexpr Vec2 kDropIn{0, -100};

/// Cheap enough for every frame: it allocates nothing, and a label ignores the text that it already has.
void showNumber(Label* label, int number) {
    const fmt::format_int digits(number);
    label->setText({digits.data(), digits.size()});
}

}  // namespace

// Shared by all battles, so init resets it; otherwise the last count of the previous battle could
// make the first setLife flash.
int recLife = kNoLivesShown;
Weak<Label> global_battleMainUiGoldLabel;

// Layout.

bool BattleMainBtns::init() {
    // The order matters in one place: addDifficultyLabel hangs its label from the second skill's
    // button, so addSkillButtons has to run before it.
    setName(kName);
    recLife = kNoLivesShown;
    addDimLayer();
    addStatusPlate();
    addPauseButton();
    addVideoButton();
    addSkillButtons();
    addBag();
    addItemBar();
    addMask();
    addDifficultyLabel();
    return true;
}

// Blasts and bolts rise above everything on the map, but must not hang over a panel that has paused them.
void BattleMainBtns::drawFamily(Canvas& canvas, const Transform& toPixels) {
    canvas.seal();
    Layer::drawFamily(canvas, toPixels);
}

// One layer serves two users: the pause panel shows it while open, and the clear-all item shows it
// during its flash. onPauseReleased reads its visibility as a sign that one of them is busy.
void BattleMainBtns::addDimLayer() {
    dimLayer = addChild(createShade(185), 1);
    dimLayer->setVisible(false);
}

void BattleMainBtns::addStatusPlate() {
    statusPlate = addPicture(this, "battleRedGoldBatch.png",
                             {.at = {20, size().height + kParkedAbove}, .scale = 0.625f, .anchor = {0, 1}});
    // Heights are given in quarters of the plate, counted from its bottom: 3.3 puts the lives at
    // 82.5 percent of the height.
    const auto addFigure = [this](std::string_view text, double quartersUp, Color color) {
        const Size plate = statusPlate->size();
        return addPlaced(statusPlate, shadowedLabel(text, 40, color),
                         {.at = {plate.width * 2.3 / 4, plate.height * quartersUp / 4}, .scale = 0.57f});
    };
    lifeLabel = addFigure("0", 3.3, kWarmText);
    goldLabel = addFigure("0", 1.98, kGrey);
    batchLabel = addFigure("", 0.72, kWarmText);
}

void BattleMainBtns::addPauseButton() {
    const Vec2 parked{size().width - 20, size().height + kParkedAbove};
    pauseBtn = addPicture(this, "pause.png", {.at = parked, .scale = 0.5f, .anchor = {1, 1}, .z = 2});
    const auto press = [this](const Touch& touch) {
        if (!pauseBtn->contains(touch)) return false;
        Audio::clickAfx();
        return true;
    };
    pauseBtn->listen({.swallows = true, .began = press, .ended = [this](const Touch&) { onPauseReleased(); }});
}

void BattleMainBtns::addVideoButton() {
    videoBtn = addPlaced(this, make<Button>("ads1.png"), {.at = {285, 10}, .scale = 0.65f, .anchor = {0, 0}});
    videoBtn->setColor(kGrey);
    videoBtn->onTap([this] {
        Audio::clickAfx();
        // CallBack_watchAds is static and has no HUD to ask, so the label is left here for it. The
        // reference is weak and does not keep the label alive.
        global_battleMainUiGoldLabel = goldLabel;
        MyAdmobCpp::getInstance()->showRewardByJava(REWARD_BATTLE);
    });
    // Looks every two seconds whether a video has loaded; checkAdsBtnColor ends this polling
    // itself.
    schedule(&BattleMainBtns::checkAdsBtnColor, {.interval = 2});
}

void BattleMainBtns::addMask() {
    addPicture(this, "uiMask.png", {.at = size().centre(), .z = -1})->setOpacity(byScreenClass(200, 200, 160, 210));
}

void BattleMainBtns::addDifficultyLabel() {
    const int chosen = GameData::getInstance()->difficulty;
    // A difficulty outside the table gives an empty label instead of reading past the end.
    const std::string_view text = chosen >= 0 && chosen < std::ssize(kDifficultyNames) ? kDifficultyNames[chosen] : "";
    Label* label =
        addPlaced(skills[1].button, plainLabel(text, 25, kBlack), {.at = {141, 153}, .scale = 0.9f, .anchor = {1, 0}});
    label->setOpacity(110);
}

void BattleMainBtns::onEnterFinished() {
    statusPlate->run(moveBy(0.2f, kDropIn));
    pauseBtn->run(moveBy(0.2f, kDropIn));
    const GameData& data = *GameData::getInstance();
    // Crazy battles and the boss level are fought without items.
    if (data.difficulty == DIFFICULTY_CRAZY || data.sceneId == kBossLevel) lockItems();
}

// Figures.

void BattleMainBtns::setLife(int lives) {
    showNumber(lifeLabel, lives);
    // From five lives up, the label goes to Lose for the rescue offer. From one to four it only
    // takes its warning colour, red for the last life, and at zero the colour stays as it was.
    if (lives >= kLivesForRescue) {
        Lose::setSosRewardBtn(lifeLabel);
    } else if (lives >= 1) {
        lifeLabel->setColor(kLifeColors[lives - 1]);
    }

    // The old count is swapped out before the comparison, so repeating the same figure has no
    // effect. A drop from 5 to 3 flashes red and sounds; a drop to 1 does neither, and nor does a
    // gain.
    const int before = std::exchange(recLife, lives);
    if (lives < before && before != kNoLivesShown && lives != 1) {
        Tools::create()->setLight(this, {kRed});
        Audio::pplAtk();
    }
}

void BattleMainBtns::setGold(int gold) {
    showNumber(goldLabel, gold);
}

void BattleMainBtns::setBatch(int current, int count) {
    batchLabel->setText(fmt::format("{}/{}", current, count));
}

std::vector<Rect> BattleMainBtns::coveredAreas() const {
    std::vector<const Node*> pieces{statusPlate, pauseBtn, videoBtn, itemBar};
    // The start button hangs from the pause button.
    for (const Ref<Node>& child : pauseBtn->children()) pieces.push_back(child.get());
    for (const Button* button : itemBtns) pieces.push_back(button);
    for (const Skill& skill : skills) pieces.push_back(skill.button);

    std::vector<Rect> areas;
    for (const Node* piece : pieces) {
        // Hidden pieces are left out, among them the slow item's button and the third skill, so
        // the map stays usable there. The bounds are taken after the transform to the screen, so
        // scale and anchor are already counted in.
        if (piece && piece->isShown()) areas.push_back(piece->toScreen().bounds({{}, piece->size()}));
    }
    return areas;
}

void BattleMainBtns::showTowerDetail(TowerType type) {
    // Panels share one tag, so the old one has to go before another is added, or a later removal
    // by tag could miss one.
    removeTowerInfo();
    // The panel glides away from the half of the map where the tower stands.
    const Vec2 corner{size().width - 20, size().height + kParkedAbove};
    Vec2 from = corner + Vec2{-37, -158};
    Vec2 to = corner + Vec2{-320, -163};
    // For a tower at x = 900 the panel starts 37 left of the corner point and glides left to 320;
    // at x = 500 the two ends are swapped and it glides right.
    if (global_seletedBuildPntPos.x < 700) std::swap(from, to);

    Node* panel =
        addPlaced(this, DetailBattleTower::createTowerInfoLayer(type), {.at = from, .scale = 0.55f, .anchor = {0, 0}});
    panel->setTag(kTowerInfoTag);
    panel->run(moveTo(0.15f, to));
}

// The video.

void BattleMainBtns::checkAdsBtnColor() {
    if (!global_isAVideoLoadFinish) return;
    videoBtn->setColor(kGreen);
    unschedule(&BattleMainBtns::checkAdsBtnColor);
}

void BattleMainBtns::CallBack_watchAds() {
    // The gold is for the battle that asked, and the label goes with that battle.
    if (Label* label = global_battleMainUiGoldLabel) showNumber(label, GameData::getInstance()->gold += kVideoGold);
    Audio::resumeAll();
    FirebaseDataTrace::traceRewardFini();
}

// Pausing.

void BattleMainBtns::initSettings() {
    // Until this has run pausePanel is null, and both addSettings and endBattle use it without a
    // check. The high z-order puts it over the dim layer, which has 1.
    pausePanel = addChild(BattlePauseBtn::create(), 99);
    pausePanel->level = level;
    pausePanel->difficulty = difficult;
}

void BattleMainBtns::onPauseReleased() {
    if (dimLayer->isVisible()) return;
    removeTowerInfo();
    removeMonsterInfo();
    addSettings();
}

void BattleMainBtns::addSettings() {
    // A finger can still lie on the button from before an overlay came to cover it.
    if (isBattleOver || pausePanel->isOpen()) return;
    addChild(createTouchBlocker(60))->setTag(kPauseShadeTag);
    dimLayer->setVisible(true);
    // The pause waits for the slide's callback; if the panel is closed before then, slideOut drops
    // that callback and the game is never paused.
    pausePanel->slideIn([this] { pauseAll(); });
}

void BattleMainBtns::pauseAll() {
    director().pause();
    simpleAudio().pauseEffects();
}

void BattleMainBtns::removeGameOption() {
    // Makes the call harmless when no panel is open, which endBattle relies on: it calls this
    // without asking.
    if (!pausePanel->isOpen()) return;
    // The game has to run again before slideOut, because the panel leaves by an action.
    director().resume();
    pausePanel->slideOut();
    removeChildByTag(kPauseShadeTag);
    dimLayer->setVisible(false);
    simpleAudio().resumeEffects();
}

void BattleMainBtns::endBattle() {
    removeGameOption();
    // Set last, after an open panel has been closed. From here on addSettings refuses to open the
    // panel and onItemTouch no longer uses items.
    isBattleOver = true;
}
