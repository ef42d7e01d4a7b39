/*
 * Builds monsters from a table of kinds, where the wave-table type is the row number.
 * createMonsterOfType picks a factory, whose createMonster builds the object and then calls
 * setOff. initKind gives it its body and looks, while setOff derives its fighting numbers from the
 * row and starts the walk. The table, the list of factories and the Type argument of each class
 * have to agree on the order.
 */
#include "battle/monsters/MonsterKinds.h"

#include "battle/map/MonsterBase.h"
#include "battle/monsters/Boss01.h"
#include "core/Globals.h"

using namespace engine;

namespace {

enum class Immunity { None, Ice, Arrows, Bombs };
enum class Death { Fades, Vanishes };

struct MonsterKind {
    std::string_view name;
    MonName id;
    // Multiplies health, coin, attack and armour alike. A strength of 2.25 gives 45 health, 22
    // coins (22.5 cut down), and 11.25 for both attack and armour.
    double strength;
    // A factor on a base of 100, so 0.75 walks at 75 points a second.
    double speed;
    double scale;
    int barX;
    int barY;
    Immunity immunity;
    Death death;
};

// clang-format off
constexpr MonsterKind kKinds[] = {
    // name    id     strength speed scale  bar offset
    {"mon001", MON_001, 1.0,   1.0,  0.6,    20,  -85, Immunity::None,   Death::Fades},
    {"mon002", MON_002, 1.25,  0.75, 0.6125, 20,  -85, Immunity::None,   Death::Fades},
    {"mon003", MON_003, 1.5,   0.75, 0.7025, 30,  -85, Immunity::None,   Death::Fades},
    {"mon004", MON_004, 1.75,  1.5,  0.7025, 30,  -85, Immunity::None,   Death::Vanishes},
    {"mon005", MON_005, 2.0,   1.5,  0.7025, 30,  -85, Immunity::None,   Death::Vanishes},
    {"mon006", MON_006, 2.25,  1.5,  0.7025, 30,  -85, Immunity::Ice,    Death::Vanishes},
    {"mon007", MON_007, 2.5,   1.0,  0.575,  30, -135, Immunity::Arrows, Death::Vanishes},
    {"mon008", MON_008, 2.75,  1.1,  0.575,  30, -135, Immunity::Arrows, Death::Vanishes},
    {"mon009", MON_009, 3.0,   1.2,  0.575,  30, -135, Immunity::Arrows, Death::Fades},
    {"mon010", MON_010, 3.25,  0.5,  0.805,  30,  -85, Immunity::None,   Death::Vanishes},
    {"mon011", MON_011, 3.5,   0.5,  0.92,   30,  -85, Immunity::Bombs,  Death::Vanishes},
};
// clang-format on

template <class Kind>
Ref<OriMonster> createKind(const Lane& road) {
    // Gives every kind the same signature, so that they fit in one array, and copies the lane so
    // that each monster owns its points.
    return Kind::createMonster(road);
}

constexpr Ref<OriMonster> (*kFactories[])(const Lane&) = {
    createKind<Mon001>, createKind<Mon002>, createKind<Mon003>, createKind<Mon004>,
    createKind<Mon005>, createKind<Mon006>, createKind<Mon007>, createKind<Mon008>,
    createKind<Mon009>, createKind<Mon010>, createKind<Mon011>,
};
// Checks the lengths only; entries in the wrong order would still compile.
static_assert(std::size(kFactories) == std::size(kKinds));

}  // namespace

void OrdinaryMonster::initKind(int type) {
    const MonsterKind& kind = kKinds[type];
    if (kind.death == Death::Fades) OriMonster::init();
    setOriScale(static_cast<float>(global_monScale * kind.scale));
    // The third argument is the name without its prefix: "mon007" becomes "007".
    buildBody(kind.id, kind.name, kind.name.substr(std::string_view("mon").size()));
    setHpBarBias(kind.barX, kind.barY);
}

void OrdinaryMonster::setOff(int type, Lane road) {
    const MonsterKind& kind = kKinds[type];
    setMaxHp(static_cast<float>(20 * kind.strength));
    setNowHp(getMaxHp());
    setCoin(static_cast<int>(10 * kind.strength));
    setAtkVal(static_cast<float>(5 * kind.strength));
    setArmor(static_cast<float>(5 * kind.strength));
    setRunSpeed(static_cast<float>(100 * kind.speed));
    setIceImmune(kind.immunity == Immunity::Ice);
    setArrowImmune(kind.immunity == Immunity::Arrows);
    setGunImmune(kind.immunity == Immunity::Bombs);
    // The road has to be in place first, since runNextPnt reads its first point at once.
    setPntsVec(std::move(road));
    runNextPnt();
}

Ref<OriMonster> createMonsterOfType(int type, const Lane& road) {
    // The boss type, 100, lies outside the table, so it has to be caught before the range check
    // turns it into null.
    if (type == MonsterBase::kBossType) return createKind<Boss01>(road);
    if (type < 0 || type >= std::ssize(kFactories)) return nullptr;
    return kFactories[type](road);
}
