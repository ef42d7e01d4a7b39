#include "towers/soldiers/MapSkillPpl.h"

#include <cmath>

#include "battle/monsters/OriMonster.h"
#include "core/Audio.h"
#include "engine/actions/Actions.h"
#include "towers/UnitLook.h"

using namespace engine;

namespace {

/// By how far the reinforcements' column of the skill tree is bought. Each level has only its own bonus.
constexpr struct {
    float health;
    float attack;
} kStats[] = {{100, 3}, {150, 3}, {100, 15}, {200, 3}, {100, 30}, {250, 3}};

}  // namespace

void MapSkillPpl::birth(Vec2 point) {
    setPosition(point);
    scheduleUpdate();
    startSearching(0);
}

Vec2 MapSkillPpl::placeBeside(const OriMonster& monster, bool isOnLeft) const {
    const Size own = heroSprite->size();
    const float reach = (monster.body->size().width - own.width) / 2;
    return monster.body->position() + Vec2((isOnLeft ? -reach : reach) + 30, own.height / 4 - 60);
}

void MapSkillPpl::dieFighting() {
    fall();
    heroSprite->run(sequence(fadeOut(1), call([this] { removeFromParent(); })));
}

void MapSkillPpl::setHeroZOrder() {
    setZOrder(1000 - std::abs(static_cast<int>(position().y)));
}

bool MapSkillPplA::init(Vec2 point) {
    skillLv = getSkillLv();
    enlist("hero001", kStats[skillLv].health, kStats[skillLv].attack, point);
    birth(point);
    return true;
}

void MapSkillPplA::attackAni(const OriMonster& monster) {
    // A swing would cut short the fade of a soldier who has fallen, or the walk home of one who has won.
    if (state == WARRIOR_FIGHT) attackAni_skillPpl(monster);
    Audio::pplAtk();
}

void MapSkillPplA::attackAni_skillPpl(const OriMonster& monster) {
    setHeroAni(isFaceMon(monster) ? ANI_ATTACK_2 : ANI_ATTACK_1);
}

bool MapSkillPplB::init(Vec2 point) {
    enlist("hero002", 50, 2, point);
    birth(point);
    return true;
}
