/*
 * Presents a victory: the emblem, two buttons, a row of stars and the crystal reward are brought
 * in by steps. createSuccs makes the overlay, and initSuccs creates the main nodes first, then
 * runs a timed sequence of calls that reveal them. The buttons stop all sound and replace the
 * scene, either with the world map or with a new game of the stored level and difficulty. The
 * director is not paused here, so neither button has to resume it.
 */
#include "battle/hud/Succs.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/BattleScene.h"
#include "battle/Difficulty.h"
#include "battle/Records.h"
#include "battle/hud/PanelParts.h"
#include "battle/hud/Placing.h"
#include "battle/map/LevelTable.h"
#include "bridge/FirebaseDataTrace.h"
#include "core/Audio.h"
#include "core/GameData.h"
#include "core/Text.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "menus/world/WorldMap.h"

using namespace engine;

namespace {

constexpr float kBeat = 0.5f;
constexpr float kRewardRowY = -282;

struct StarPlace {
    float x;
    std::string_view empty;
    std::string_view filled;
};

constexpr StarPlace kStarPlaces[] = {
    {-120, "doneStar2_1.png", "doneStar2.png"}, {-20, "doneStar2_1.png", "doneStar2.png"},
    {80, "doneStar2_1.png", "doneStar2.png"},   {180, "doneStar3_1.png", "doneStar3.png"},
    {280, "doneStar4_1.png", "doneStar4.png"},
};

// On normal the earned stars count up to a maximum, which the boss level gives outright; hard and
// crazy ignore them.
int starsToShow(int stars, int level, int difficulty) {
    switch (difficulty) {
        case DIFFICULTY_NORMAL: return level == kBossLevel ? kMostStarsOnNormal : std::min(stars, kMostStarsOnNormal);
        case DIFFICULTY_HARD: return kStarsOnHard;
        case DIFFICULTY_CRAZY: return kStarsOnCrazy;
        default: return stars;
    }
}

}  // namespace

Ref<Succs> Succs::createSuccs(int stars, int crystals) {
    Ref<Succs> overlay = create();
    overlay->initSuccs(stars, crystals);
    return overlay;
}

bool Succs::initSuccs(int stars, int crystalReward) {
    crystals = crystalReward;
    // The buttons and rewards are placed relative to this point, so it has to be set before they
    // are added.
    centre = {size().width / 2, size().height * 0.7};
    Audio::stopAll();
    addChild(createTouchBlocker(200), -1);
    addButtons();
    addRewards();
    setScale(0.5f);

    const GameData& data = *GameData::getInstance();
    const int count = starsToShow(stars, data.sceneId, data.difficulty);
    // Each delay matches the 0.5 seconds of a button's slide, so the continue button arrives as
    // the restart button sets out, and the stars start 1.5 seconds in.
    run(sequence(call([this] { setSuccPicAni(); }), delay(kBeat),     //
                 call([this] { setCotinueBtnAni(); }), delay(kBeat),  //
                 call([this] { setResetBtnAni(); }), delay(kBeat),    //
                 call([this, count] { showStar(count); }), call([this, count] { showCrys(count); })));
    Audio::battleSuccess();
    FirebaseDataTrace::tracePassAct(data.sceneId);
    return true;
}

void Succs::addButtons() {
    Menu* menu = addChild(make<Menu>(), 999);
    continueBtn = addButton(menu, "continue.png", "continue1.png", "CONTINUE", [this] { CallBack_Continue(); });
    restartBtn = addButton(menu, "restart.png", "restart1.png", "RESTART", [this] { CallBack_Restart(); });
}

MenuItem* Succs::addButton(Menu* menu, std::string_view normal, std::string_view pressed, std::string_view caption,
                           std::function<void()> action) {
    MenuItem* button =
        addPlaced(menu, make<MenuItem>(normal, pressed, std::move(action)), {.at = centre, .scale = 0.935f});
    button->setVisible(false);
    addPlaced(button, shadowedLabel(caption, 33, kSandText), {.at = button->size().centre() + Vec2{0, 2}, .z = 999});
    return button;
}

void Succs::addRewards() {
    emblem = addPicture(this, "winLogo1.png", {.at = centre + Vec2{0, -50}, .scale = 0.2f, .z = 1});
    rewardPlate = addPicture(this, "passRewardPic.png", {.at = size().centre() + Vec2{0, 100}, .z = 666});
    rewardPlate->setVisible(false);
    crystalLabel = addPlaced(this, plainLabel("+15", 40, kSandText), {.at = centre + Vec2{-220, kRewardRowY}});
    crystalIcon = addPicture(this, "crystal.png", {.at = centre + Vec2{-291, -278}});
    crystalIcon->setRotation(14);
}

void Succs::setSuccPicAni() {
    emblem->run(scaleTo(0, 1));
}

void Succs::revealButton(MenuItem* button, int side) {
    button->setVisible(true);
    // A side of -1 ends 155 left of the centre and 1 ends 155 right of it, both 151 below.
    button->run(moveTo(kBeat, centre + Vec2{155 * side, -151}));
}

void Succs::showStar(int count) {
    // There are five places; a larger count fills none of them.
    const int filled = count <= std::ssize(kStarPlaces) ? count : 0;
    for (int index = 0; index < std::ssize(kStarPlaces); ++index) {
        const StarPlace& place = kStarPlaces[index];
        const auto grow = [&](std::string_view picture, int z) {
            Sprite* star = addPicture(this, picture, {.at = centre + Vec2{place.x, kRewardRowY}, .scale = 0, .z = z});
            // The stars grow in turn: the one at index 2 waits 1 second and is full size at 1.5. A
            // filled star grows in step with the empty one at its place and is drawn over it by
            // its higher z.
            star->run(sequence(delay(kBeat * static_cast<float>(index)), scaleTo(kBeat, 2.5f)));
        };
        grow(place.empty, 2);
        if (index < filled) grow(place.filled, 3);
    }
}

void Succs::showCrys(int count) {
    // With no star to show, the crystal and its amount are hidden; the plate appears regardless.
    crystalIcon->setVisible(count >= 1);
    crystalLabel->setVisible(count >= 1);
    crystalLabel->setText(fmt::format("+{}", crystals));
    rewardPlate->setVisible(true);
    // The offset is added to the current position, so a second call would move the plate again.
    rewardPlate->setPosition(rewardPlate->position() + centre + Vec2{0, -300});
}

void Succs::CallBack_Continue() {
    Audio::stopAll();
    director().replaceScene(WorldMap::scene());
}

void Succs::CallBack_Restart() {
    Audio::stopAll();
    director().replaceScene(BattleScene::createGame(level, difficulty));
}
