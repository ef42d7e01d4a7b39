#include "towers/projectiles/Effect.h"

#include "battle/monsters/OriMonster.h"
#include "core/GameData.h"
#include "core/Text.h"
#include "engine/actions/Actions.h"

using namespace engine;

void Effect::fly() {
    run(sequence(std::move(atkAct), call([this] { removeAtk(); })));
}

void Effect::wound(OriMonster& monster, float armor) const {
    // The empty word keeps an immunity's word off a monster that is being hurt.
    monster.setShotShowStateLabel("", kWarmText);
    monster.takeDamage(static_cast<float>(maxAtk + GameData::getInstance()->getIsSetWarriorAndBuff()) - armor);
}
