/*
 * Gives two ice balls that share a picture and a radius but differ in their flight and in how they
 * freeze. One moves the whole node and freezes around where it ends, for a time set by the skill;
 * the other moves only its picture, so its centre stays put, and freezes for a fixed time.
 */
#include "towers/projectiles/IceBalls.h"

#include "core/Audio.h"
#include "core/Skills.h"
#include "engine/actions/Actions.h"
#include "towers/projectiles/Reach.h"

using namespace engine;

namespace {

constexpr const char* kPicture = "fxIceBall.png";
constexpr float kRadius = 100;
/// By how far the freeze skill's column of the skill tree is bought.
constexpr float kSkillFreezeSeconds[] = {2, 3, 5, 6, 7, 8};
constexpr float kItemFreezeSeconds = 8;

}  // namespace

bool FreezeSkill::init() {
    effectPic = addChild(make<Sprite>(kPicture));
    setVisible(false);
    return true;
}

void FreezeSkill::attack(Vec2 point) {
    setPosition(point);
    // The freeze is centred 320 below the given point: a ball dropped from y = 500 lands at y =
    // 180.
    setAtkAct(moveBy(0.25f, {0, -320}));
    fly();
}

void FreezeSkill::removeAtk() {
    Audio::sceneSkill1Start();
    const int skillLv = getSkillLv();
    for (const Ref<OriMonster>& monster : monstersWithin(kRadius, placeOnMap())) {
        if (!monster->getIceImmune()) setFreezeBySkillLv(monster, skillLv);
    }
    removeFromParent();
}

int FreezeSkill::getSkillLv() {
    return skillLevel(SKILL_FREEZE);
}

void FreezeSkill::setFreezeBySkillLv(OriMonster* monster, int skillLv) {
    monster->frozenBySceneSkill(kSkillFreezeSeconds[skillLv]);
}

bool Freeze::init() {
    effectPic = addChild(make<Sprite>(kPicture));
    return true;
}

void Freeze::attack(Vec2 point) {
    setPosition(point);
    effectPic->run(rotateBy(1, 1080));
    // Up and down take half a second each, to match the one-second spin of three turns.
    effectPic->run(sequence(moveBy(0.5f, {0, 50}), moveBy(0.5f, {0, -50}), call([this] { removeAtk(); })));
}

void Freeze::removeAtk() {
    // Here the rim does not count: a monster exactly 100 away is missed, though the other ball
    // would reach it.
    const auto isNear = [this](const Node& body) { return distance(body.position(), position()) < kRadius; };
    for (const Ref<OriMonster>& monster : monstersWhoseBody(isNear)) monster->frozen(kItemFreezeSeconds);
    removeFromParent();
}
