/*
 * Sets up a gun shell from one row of a table, plays its flight, and then hurts the monsters near
 * the target. The type picks the row, so it must be set before anything else here runs. The target
 * is held weakly through the flight; if it is gone at the end, or no monsters remain, there is
 * neither flash nor damage.
 */
#include "towers/projectiles/Bomb.h"

#include <cmath>
#include <utility>

#include "battle/Flourishes.h"
#include "core/Skills.h"
#include "engine/actions/Actions.h"
#include "towers/projectiles/Reach.h"

using namespace engine;

namespace {

struct BombKind {
    float damage;     // which the skill tree multiplies
    int extraDamage;  // which it does not
    int radius;
    const char* animation;
    float blastScale;
    float burstScale;
};

// clang-format off
constexpr BombKind kKinds[] = {
    // damage extra radius animation blast  burst
    {10,      0,    70,    "bombB",  0.3f,  0.375f},
    {20,      0,    70,    "bombB",  0.3f,  0.375f},
    {40,      0,    70,    "bombB",  0.3f,  0.375f},
    {30,      0,    300,   "bombA",  1.02f, 0.765f},
    {60,      5,    70,    "bombB",  0.4f,  0.375f},
};
// clang-format on

constexpr Vec2 kTripleBlast[] = {{6, 12}, {-10, -20}, {22, -20}};
constexpr float kLingerSeconds = 5;

Sprite* addExplosion(Node& parent, const BombKind& kind) {
    Sprite* explosion = playEffect(parent, kind.animation, 0.05f);
    if (explosion) explosion->setGlobalZOrder(999);
    return explosion;
}

bool isBoss(const OriMonster& monster) {
    return monster.getMonType() == BOSS_01;
}

}  // namespace

bool Bomb::initWithType(int type) {
    bombType = type;
    // Types count from 1 and rows from 0, and nothing checks the type, so it must lie between 1
    // and 5.
    const BombKind& kind = kKinds[type - 1];
    // The cast drops the fraction before the extra is added. With one skill step, type 1 gives 10
    // * 1.25 = 12.5, so 12, and type 5 gives 75 + 5 = 80.
    maxAtk = kind.extraDamage + static_cast<int>(kind.damage * (1 + 0.25f * skillSteps(SKILL_GUN, {1, 3})));
    atkRange = kind.radius;
    return true;
}

void Bomb::attack(OriMonster* target) {
    // The flight is moved into the sequence, so it has to be set anew before another attack.
    run(sequence(std::move(atkAct), call([this, target = Weak<OriMonster>(target)] { removeAtk(target); })));
}

void Bomb::removeAtk(OriMonster* target) {
    // Queued ahead of the early return, so that a shell with no target left is removed too. The
    // wait keeps the shell, and the blasts that are its children, in the scene meanwhile.
    run(sequence(delay(kLingerSeconds), removeSelf()));
    if (!target || GameData::getInstance()->monsterVec.empty()) return;

    run(call([this] { setBombFxAni(); }));
    // The circle is centred on the target where it stands now, not where it stood at the launch.
    for (const Ref<OriMonster>& monster : monstersWithin(static_cast<float>(atkRange), target->body->position())) {
        if (monster->getGunImmune()) {
            monster->setShotShowStateLabel("Gun Immune", {255, 160, 100});
            continue;
        }
        if (!isBoss(*monster)) setBombFxAni2(monster);
        monster->setHurtColor(TINT_HURT, 0.2f);
        // Only whole points of armour count: armour of 7.8 takes 7 off the damage.
        wound(*monster, std::trunc(monster->getArmor()));
    }
}

void Bomb::setBombFxAni() {
    // Sets the flag and tests its old value in one step, so a second call adds no blasts.
    if (std::exchange(isBombFxShown, true)) return;
    const BombKind& kind = kKinds[bombType - 1];
    const auto addBlast = [&](Vec2 place) {
        if (Sprite* blast = addExplosion(*this, kind)) {
            blast->setScale(kind.blastScale);
            blast->setPosition(place);
        }
    };
    if (bombType == 5) {
        // The long gun's barrel reaches twice as far out as the bomb stands.
        for (const Vec2 offset : kTripleBlast) addBlast(position() + offset);
    } else {
        addBlast({0, bombType == 4 ? 0 : 7});
    }
}

void Bomb::setBombFxAni2(OriMonster* monster) const {
    const BombKind& kind = kKinds[bombType - 1];
    Sprite* burst = addExplosion(*monster->body, kind);
    if (!burst) return;
    // The burst is a child of the body, so its place is measured in the body's own space.
    const Vec2 centre = monster->body->size().centre();
    setFxScaleAndPosIfBossOrMon(monster, burst, kind.burstScale, kind.burstScale / 2, centre, centre - Vec2(50, 50));
}

void Bomb::setFxScaleAndPosIfBossOrMon(const OriMonster* monster, Sprite* burst, float monScale, float bossScale,
                                       Vec2 monPos, Vec2 bossPos) {
    burst->setScale(isBoss(*monster) ? bossScale : monScale);
    burst->setPosition(isBoss(*monster) ? bossPos : monPos);
}
