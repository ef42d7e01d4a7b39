#pragma once

#include "battle/monsters/OriMonster.h"

/// A monster whose numbers are a row of the table of kinds.
class OrdinaryMonster : public OriMonster {
protected:
    void initKind(int type);
    void setOff(int type, Lane road);
};

/// The kind that wave tables call `Type`.
template <class Kind, int Type>
class MonsterOfType : public OrdinaryMonster {
public:
    static engine::Ref<Kind> createMonster(Lane road) {
        engine::Ref<Kind> monster = engine::create<Kind>();
        monster->setOff(Type, std::move(road));
        return monster;
    }
    bool init() {
        initKind(Type);
        return true;
    }
};

// Goblins.
class Mon001 : public MonsterOfType<Mon001, 0> {};
class Mon002 : public MonsterOfType<Mon002, 1> {};
class Mon003 : public MonsterOfType<Mon003, 2> {};
// Riders.
class Mon004 : public MonsterOfType<Mon004, 3> {};
class Mon005 : public MonsterOfType<Mon005, 4> {};
class Mon006 : public MonsterOfType<Mon006, 5> {};
// Butterflies.
class Mon007 : public MonsterOfType<Mon007, 6> {};
class Mon008 : public MonsterOfType<Mon008, 7> {};
class Mon009 : public MonsterOfType<Mon009, 8> {};
// Golems.
class Mon010 : public MonsterOfType<Mon010, 9> {};
class Mon011 : public MonsterOfType<Mon011, 10> {};

/// A monster of a wave-table type, the boss included, already walking; null for any other number.
engine::Ref<OriMonster> createMonsterOfType(int type, const Lane& road);
