// What is seen of a monster: its body and bar, its animations, and the signs of wounds and ice.
#include <string>

#include <fmt/format.h>

#include "battle/Flourishes.h"
#include "battle/hud/BattleMainBtns.h"
#include "battle/map/BaseMap.h"
#include "battle/monsters/OriMonster.h"
#include "core/Globals.h"
#include "core/Text.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/Animation.h"

using namespace engine;

namespace {

// Marks the label node itself, while `kHideLabelTag` marks the action that hides it.
constexpr int kStateLabelTag = 11112;
constexpr int kHideLabelTag = 123;
constexpr Color kHurtTint{255, 100, 70};
constexpr Color kIceTint{170, 240, 255};

// `AsItIs` leaves the flip as the last pose set it; the other two force it.
enum class Mirror { AsItIs, No, Yes };

// One row of `kPoses`. `suffix` follows the monster's name to form the key of its animation, and
// `isAttack` chooses between the two frame delays of a `Gait`.
struct Pose {
    const char* suffix;
    Mirror mirror;
    bool isAttack;
};

/// By the number that `setMonAni` takes, from 1; that number is also the tag of the action. The art faces right.
constexpr Pose kPoses[] = {
    {"B", Mirror::AsItIs, false}, {"F", Mirror::AsItIs, false}, {"LR", Mirror::Yes, false},
    {"LR", Mirror::No, false},    {"A", Mirror::No, true},      {"A", Mirror::Yes, true},
};
// Six poses, so `MON_DEAD` (7) and `MON_FROZEN` (8) lie beyond the table and start no animation.
constexpr int kPoseCount = std::ssize(kPoses);

/// An attack state tells where the monster stands, a pose where it faces, so those two trade places.
int poseOf(MonState state) {
    // `MON_ATTACK_RIGHT` is 5 and becomes 6, whose row is mirrored: the art faces right, so the
    // monster turns left towards its opponent.
    if (state == MON_ATTACK_RIGHT) return MON_ATTACK_LEFT;
    if (state == MON_ATTACK_LEFT) return MON_ATTACK_RIGHT;
    return state;
}

// What differs between the boss and the rest. Intervals and delays are in seconds.
struct Gait {
    Vec2 anchor;
    float refreshInterval;
    float walkFrameDelay;
    float attackFrameDelay;
    int zBonus;
};

constexpr Gait kMonsterGait{{0.5f, 0}, 0.5f, 0.1f, 0.18f, 0};
constexpr Gait kBossGait{{0.3f, 0.22f}, 0.35f, 0.07f, 0.07f, 100};

// Goes by `monType`, so the type has to be set before anything asks for the gait.
const Gait& gaitOf(const OriMonster& monster) {
    return monster.getMonType() == BOSS_01 ? kBossGait : kMonsterGait;
}

Sprite* addAtCentre(Node* parent, std::string_view picture) {
    Sprite* sprite = parent->addChild(make<Sprite>(picture));
    sprite->setPosition(parent->size().centre());
    return sprite;
}

}  // namespace

// Set-up.

bool OriMonster::init() {
    fadeOpacity = 255;
    return true;
}

// The order matters: `createHpBar` needs the type for its refresh interval, the name to look up
// animations, and the body to hang the bar on.
void OriMonster::buildBody(MonName type, std::string_view nodeName, std::string_view pictureFolder) {
    monType = type;
    setName(std::string(nodeName));
    body = addChild(make<Sprite>(fmt::format("char/mon/{}/walk/LR/{}LR0000.png", pictureFolder, nodeName)));
    createHpBar();
    bloodSprite = addAtCentre(body, "blood.png");
    bloodSprite->setVisible(false);
    setListener();
}

void OriMonster::createHpBar() {
    hpBarBg = body->addChild(make<Sprite>("monHpBarBg.png"));
    // Measured from the body's picture: one 100 high gets its bar at 115, just above the head.
    hpBarBg->setPosition({body->size().width / 2, body->size().height * 1.15});
    hpBarBg->setScale(0.5f);
    addHpBar(hpBarBg, "monHpBar.png");
    addStateLabel();

    // Holds for the boss too until its first pose, when `setMonAni` sets the anchor of its own
    // gait.
    body->setAnchor(kMonsterGait.anchor);
    setPosition(position() - Vec2{0, 100});
    fixBug_firstActionAniNotWorking();
    schedule(&OriMonster::updateAni, {.interval = gaitOf(*this).refreshInterval, .delay = 0.7f});
    schedule(&OriMonster::setMonZOrder, {.interval = 0.5f});
    // Until this is set, `setHurtColor` ignores `TINT_HURT`.
    isHurtTintOn = true;

    if (global_isZOrderTipOnSwither) {
        zOrderLabel = body->addChild(shadowedLabel(std::to_string(zOrder()), 40));
        zOrderLabel->setPosition({100, 100});
    }
}

void OriMonster::addHpBar(Node* frame, std::string_view picture) {
    hpBar = frame->addChild(make<ProgressBar>(picture));
    hpBar->setPercentage(hpPercent);
    hpBar->setPosition(frame->size().centre());
}

void OriMonster::addStateLabel() {
    stateLabel = hpBarBg->addChild(shadowedLabel("", 38, kWarmText), 999);
    stateLabel->setTag(kStateLabelTag);
    stateLabel->setPosition({hpBarBg->size().width / 2, hpBarBg->size().height + 15});
    stateLabel->setVisible(false);
}

void OriMonster::setHpBarBias(int dx, int dy) {
    // The bar and the state label are children of this frame, so they move along. Before
    // `createHpBar` there is no frame and nothing happens.
    if (hpBarBg) hpBarBg->setPosition(hpBarBg->position() + Vec2{dx, dy});
}

// Plays every animation once while the body is too small to see. It gets its size with its first real pose.
void OriMonster::fixBug_firstActionAniNotWorking() {
    body->setScale(0);
    for (const char* suffix : {"B", "LR", "A", "F"}) {
        Animation* animation = animations().find(name() + suffix);
        if (!animation) continue;
        animation->frameDelay = kMonsterGait.walkFrameDelay;
        animation->loops = 1;
        animation->restoresPicture = true;
        body->run(animate(*animation));
    }
}

void OriMonster::setListener() {
    body->listen({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                  .ended = [this](const Touch&) { onTouchEnded(); }});
}

void OriMonster::onTouchEnded() {
    // A tap does nothing unless the monster hangs directly on a `BaseMap`.
    if (auto* map = dynamic_cast<BaseMap*>(parent())) map->roleMenu->showMonInfo(this);
}

// Animation.

void OriMonster::updateAni() {
    // Comes before the early return, so the ice goes even if a freeze began and ended between two
    // refreshes and the state looks unchanged.
    if (!isFrozen()) body->removeChildByTag(kIceTag);
    if (state == shownState) return;
    shownState = state;
    // Only walking and attacking stop the old pose. A frozen or dead state leaves the running
    // action alone, and `setMonAni` then starts nothing new.
    if (state >= MON_WALK_UP && state <= MON_ATTACK_LEFT) stopMonAni();
    setMonAni(poseOf(state));
}

void OriMonster::stopMonAni() {
    for (int tag = 1; tag <= kPoseCount; ++tag) body->stopAction(tag);
}

// Starts a pose without stopping the one that runs; `updateAni` calls `stopMonAni` first for that.
// An unknown number or a missing animation changes nothing but the anchor.
void OriMonster::setMonAni(int ani) {
    const Gait& gait = gaitOf(*this);
    body->setAnchor(gait.anchor);
    if (ani < 1 || ani > kPoseCount) return;
    const Pose& pose = kPoses[ani - 1];
    Animation* animation = animations().find(name() + pose.suffix);
    if (!animation) return;

    // This ends the zero scale from the set-up. `oriScale` itself starts at 0, so it must be set
    // before the first pose or the body stays too small to see.
    body->setScale(oriScale);
    body->run(repeatForever(animate(*animation)), ani);
    if (pose.mirror != Mirror::AsItIs) body->setFlippedX(pose.mirror == Mirror::Yes);
    // The action has its timing already: this is for the next monster of the kind that strikes the pose.
    animation->frameDelay = pose.isAttack ? gait.attackFrameDelay : gait.walkFrameDelay;
}

void OriMonster::setMonZOrder() {
    // The lower on the map, the further in front: a body at y 300 gets 700, one at y 200 gets 800.
    // The boss gets 100 more, so it covers monsters up to 100 below it.
    setZOrder(1000 - static_cast<int>(body->position().y) + gaitOf(*this).zBonus);
    if (zOrderLabel) zOrderLabel->setText(std::to_string(zOrder()));
}

// Wounds and ice.

void OriMonster::setShotShowStateLabel(std::string_view text, Color color) {
    // Visibility serves as the lock: a new word is dropped until the `hide` below has run.
    if (!stateLabel || stateLabel->isVisible()) return;
    stateLabel->setText(text);
    stateLabel->setColor(color);
    stateLabel->setVisible(true);
    stateLabel->run(sequence(delay(2), hide()), kHideLabelTag);
}

void OriMonster::setHurtColor(int mode, float seconds) {
    if (mode == TINT_HURT && isHurtTintOn) {
        body->setColor(kHurtTint);
        scheduleOnce(&OriMonster::_setHurtColor, seconds);
    } else if (mode == TINT_ICE) {
        // While this is off, a hit cannot paint red over the ice colour. `_setHurtColor` turns it
        // on again.
        isHurtTintOn = false;
        body->setColor(kIceTint);
    } else if (mode == TINT_CLEAR) {
        _setHurtColor();
    }
}

void OriMonster::_setHurtColor() {
    isHurtTintOn = true;
    body->setColor(kWhite);
}

void OriMonster::setHurtedFx() {
    bloodSprite->setVisible(true);
    bloodSprite->run(sequence(scaleBy(0.15f, 0.3f), fadeOut(0.15f), hide()));
}

void OriMonster::setFlash() {
    flashSprite = strikeWithLightning(*body, 2);
}

void OriMonster::addIce() {
    // The tag keeps a second freeze from stacking another picture, and lets `updateAni` find this
    // one to remove it.
    if (!body->childByTag(kIceTag)) addAtCentre(body, "frozenSceneMon.png")->setTag(kIceTag);
}

// From 255 in steps of 5, the opacity reaches zero on the 51st run, after about half a second.
void OriMonster::setDeathFade() {
    schedule(&OriMonster::_setDeathFade, {.interval = 0.01f, .repeats = 51});
}

void OriMonster::_setDeathFade() {
    if (fadeOpacity > 0) {
        fadeOpacity -= 5;
        body->setColor(Color::shade(fadeOpacity));
        body->setOpacity(fadeOpacity);
    }
    // The run that reaches zero goes straight on to hide the monster. Later runs find the release
    // scheduled and stop here, so it is set up once. Without `init`, the opacity starts at 0 and
    // the first run hides the monster.
    if (fadeOpacity > 0 || isScheduled(&OriMonster::releaseMon)) return;
    setVisible(false);
    // The hidden node stays in the scene for five more seconds before it is removed.
    scheduleOnce(&OriMonster::releaseMon, 5);
}
