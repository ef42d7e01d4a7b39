/*
 * Shows the world map as one large picture with flags for the levels reached, and catches up with
 * new progress when the player arrives. init plants the flags up to Progress::shown and places the
 * layer. onEnterFinished then compares that with Progress::opened, saves the new state, plants the
 * next flag after the old one's animation and scrolls towards it. The flags are kept in level
 * order from 0, so the last one is the newest level, and much of the code relies on that.
 */
#include "menus/world/WorldMap.h"

#include <algorithm>

#include "battle/map/LevelTable.h"
#include "core/Audio.h"
#include "core/Globals.h"
#include "core/Motion.h"
#include "core/Tools.h"
#include "engine/graphics/Animation.h"
#include "engine/scene/Director.h"
#include "menus/Page.h"
#include "menus/world/Progress.h"
#include "menus/world/WorldMapFlag.h"
#include "menus/world/WorldMapUi.h"

using namespace engine;

namespace {

// clang-format off
/// By level, on the unscaled picture.
constexpr Vec2 flagPositions[] = {
    {797, 530}, {630, 400}, {575, 235}, {525, 540}, {333, 595}, {280, 760}, {200, 420},
    {922, 340}, {1000, 570}, {733, 740}, {912, 779}, {1200, 720}, {663, 585},
};

/// By screen class: first the layer's home position, then what is taken from it to show levels 1 to 11, and last two
/// factors for level 12. Screens of class 3 never scroll by themselves.
constexpr Vec2 kBias[4][kBossLevel + 1] = {
    {{-157.25, -165.4}, {-125, -100}, {-125, -131}, {-160, -6}, {-155, 31}, {-150, 68}, {-155, -88},
     {81, -139}, {90, 19}, {-20, 70}, {75, 70}, {85, 70}, {1, 0.9}},
    {{-167.25, -199}, {-90, -80}, {-139, -196}, {-160, -6}, {-165, 31}, {-165, 75}, {-165, -88},
     {81, -139}, {80, 0}, {-20, 73}, {40, 73}, {75, 64}, {1, 1}},
    {{-190, -100}, {-65, -50}, {-95, -98}, {-140, 60}, {-183, 70}, {-188, 97}, {-185, -68},
     {165, -89}, {160, 100}, {20, 88}, {156, 100}, {175, 85}, {0.31, 2.6}},
    {},
};
// clang-format on

/// Where the layer stands to show a level.
Vec2 viewOf(int level) {
    // The screen class picks the row. Level 1 in class 0 gives -157.25 + 125 = -32.25 across and
    // -165.4 + 100 = -65.4 up.
    const auto& bias = kBias[global_phoneSizeType];
    if (level == 0) return bias[0];
    // In class 0 the factors 1 and 0.9 become -68 and 27, which puts the layer at -89.25, -192.4.
    if (level == kBossLevel) return bias[0] - Vec2{bias[level].x * -68, bias[level].y * 30};
    return bias[0] - bias[level];
}

}  // namespace

Ref<Scene> WorldMap::scene() {
    auto scene = make<Scene>();
    scene->addChild(create())->setName(kName);
    scene->addChild(WorldMapUi::create())->setName("worldMapUi");
    return scene;
}

bool WorldMap::init() {
    winSize = director().winSize();
    mapScale = byScreenClass(0.65f, 0.65f, 0.739f, 1.0f);
    mapSprite = put(this, make<Sprite>("worldMap.epng"), {}, mapScale);
    // With the anchor in the corner, the layer's position is also that of the picture's lower left
    // corner, which keptInView counts on.
    mapSprite->setAnchor({0, 0});
    setPath();
    setScenePnt();
    showFirstView();
    listenForDrags();
    return true;
}

// Has to be called in level order, so that the newest flag is the last. The flag is a child of the
// picture, so it takes unscaled picture coordinates and moves with the map.
WorldMapFlag* WorldMap::plantFlag(int level) {
    WorldMapFlag* flag = mapSprite->addChild(WorldMapFlag::createBySceneId(level));
    flag->setPosition(flagPositions[level]);
    flags.push_back(flag);
    return flag;
}

void WorldMap::setScenePnt() {
    const int shown = Progress::load().shown;
    // load keeps shown from 0 to kBossLevel, so at least one flag is planted and flags.back() can
    // be used from here on.
    for (int level = 0; level <= shown; ++level) plantFlag(level);
    flags.back()->setStarClose();
    flags.back()->setHalfTreeBlur(false);
}

// The map opens on the level before the newest, so that it has somewhere to scroll from.
void WorldMap::showFirstView() {
    const int opened = Progress::load().opened;
    if (opened == 0) {
        const Vec2 nudge = byScreenClass<Vec2>({90, 70}, {80, 115}, {120, 60}, {});
        // The nudge is added after the bounds are applied, so they do not cut it off.
        setPosition(keptInView(winSize.centre() - flagPositions[0]) + nudge);
    } else {
        // One past the last level means that the final victory has just been won, and the view
        // then starts from home.
        setPosition(viewOf(opened > kBossLevel ? 0 : opened - 1));
    }
}

// Not std::clamp: the bounds cross when the picture is smaller than the window.
Vec2 WorldMap::keptInView(Vec2 position) const {
    const Rect map = mapSprite->boundingBox();
    // In a window 1000 wide, a picture 1500 wide keeps x between -500 and 0, while one 900 wide
    // holds it at 100.
    return {std::max(std::min(position.x, 0.0f), winSize.width - map.width),
            std::max(std::min(position.y, 0.0f), winSize.height - map.height)};
}

void WorldMap::listenForDrags() {
    const auto drag = [this](std::span<const Touch> fingers) {
        // With more than one finger down the map stays where it is.
        if (fingers.size() != 1) return;
        setPosition(keptInView(position() + fingers.front().delta));
        setBlurred(true);
    };
    mapSprite->listenToHand({.moved = drag, .ended = [this](std::span<const Touch>) { setBlurred(false); }});
}

void WorldMap::setBlurred(bool blurred) {
    mapSprite->setPicture(blurred ? "worldMapBlur.epng" : "worldMap.epng");
    for (WorldMapFlag* flag : flags) {
        // The newest flag has a look of its own, which setHalfTreeBlur changes below.
        if (flag != flags.back()) flag->flagPic->setPicture(blurred ? "flag1Blur.png" : "flag1.png");
    }
    flags.back()->setHalfTreeBlur(blurred);
}

void WorldMap::onEnterFinished() {
    Audio::playBgmByName("worldMapBgm");
    director().resume();

    // The flags tell what has been shown, so no stored number ever indexes them.
    WorldMapFlag& newest = *flags.back();
    const int shown = newest.getLevel();
    // Read before the save below, which makes the two numbers equal. load lets opened be at most
    // one ahead of shown, so one new flag is enough to catch up.
    const bool hasWonNewest = Progress::load().opened > shown;
    if (shown == kBossLevel) {
        // After the final victory opened is one past the last level; this brings it back to the
        // last.
        Progress{kBossLevel, kBossLevel}.save();
        setRedTp();
    } else if (hasWonNewest) {
        const int next = shown + 1;
        // Saved before the animation, so the step counts as shown even if the player leaves during
        // the wait.
        Progress{next, next}.save();
        newest.changeType(0);
        run(sequence(call([&newest] { newest.startSuccessAnimation(); }), delay(1.5f),
                     call([this, next] { setNewSceneStreeAni(next); })));
    } else {
        pointAt(newest, 0.9f);
    }
    setMapBias();
}

void WorldMap::setNewSceneStreeAni(int level) {
    flags.back()->changeType(0);  // a drag while we waited has dressed it as the newest again
    WorldMapFlag* flag = plantFlag(level);
    // The last level gets no pointer, as setRedTp marks it instead. For the other levels that call
    // returns without effect.
    if (level != kBossLevel) {
        flag->setHalfTreeBlur(false);
        pointAt(*flag, 0.91f);
    }
    setRedTp();
}

void WorldMap::pointAt(WorldMapFlag& flag, float pulseScale) {
    setScaleAni(&flag, 999999, 0, pulseScale, WorldMapFlag::kScale, 0.075f, 0.75f);
    Tools::create()->showTipCircle(mapSprite, 0, 9999999, flag.position() + Vec2{0, 5}, 1);
}

void WorldMap::setMapBias() {
    const int level = std::min(Progress::load().opened, kBossLevel);
    // Reads the numbers again, after onEnterFinished may have saved new ones. At level 0 the layer
    // keeps its first view, nudge included.
    if (level > 0) run(moveTo(0.08f, viewOf(level)));
}

void WorldMap::setRedTp() {
    Animation* swirl = animations().find("lastActTp");
    WorldMapFlag& flag = *flags.back();
    // Without the animation the last flag keeps its ordinary look.
    if (!swirl || flag.getLevel() != kBossLevel) return;

    flag.makeUnseen();
    swirl->frameDelay = 0.05f;
    swirl->restoresPicture = true;
    put(flag.flagPic, make<Sprite>(), flag.flagPic->position() + Vec2{110, 100})->run(repeatForever(animate(*swirl)));
}
