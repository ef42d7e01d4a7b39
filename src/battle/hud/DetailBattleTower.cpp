/*
 * Fills a small panel with a tower's title and three rating lines, taken from a fixed table that
 * the tower type indexes. init places the background first, because the lines become its children,
 * and setTowerInfo then adds them from top to bottom. For towers outside the warrior range the
 * attack line also shows the current soldier bonus, which is read from GameData once, as the panel
 * is built.
 */
#include "battle/hud/DetailBattleTower.h"

#include <fmt/format.h>

#include "battle/hud/Placing.h"
#include "core/GameData.h"
#include "core/Text.h"

using namespace engine;

namespace {

struct Rating {
    std::string_view title;
    std::string_view lines[3];
};

// clang-format off
constexpr Rating kRatings[] = {  // by TowerType
    {"ARCHER LV.1",  {"ATK : Normal",    "SPD : Fast",      "DIS  : Normal"}},
    {"ARCHER LV.2",  {"ATK : Normal",    "SPD : Fast",      "DIS  : Normal"}},
    {"ARCHER LV.3",  {"ATK : Normal",    "SPD : Fast",      "DIS  : Normal"}},
    {"ARCHER LV.4",  {"ATK : Normal",    "SPD : Very Fast", "DIS  : Normal"}},
    {"ARCHER LV.5",  {"ATK : Normal",    "SPD : Fast",      "DIS  : Far"}},
    {"GUN LV.1",     {"ATK : High",      "SPD : Slow",      "DIS  : Normal"}},
    {"GUN LV.2",     {"ATK : High",      "SPD : Slow",      "DIS  : Normal"}},
    {"GUN LV.3",     {"ATK : High",      "SPD : Slow",      "DIS  : Normal"}},
    {"GUN LV.4",     {"ATK : Higher",    "SPD : Slow",      "DIS  : Normal"}},
    {"GUN LV.5",     {"ATK : Highest",   "SPD : Slow",      "DIS  : Farest"}},
    {"WARRIOR LV.1", {"BUFF: All atk+1", "ATK : Normal",    "SPD : Slowest"}},
    {"WARRIOR LV.2", {"BUFF: All atk+2", "ATK : Normal",    "SPD : Slowest"}},
    {"WARRIOR LV.3", {"BUFF: All atk+3", "ATK : Normal",    "SPD : Slowest"}},
    {"WARRIOR LV.4", {"BUFF: All atk+4", "ATK : Higher",    "SPD : Slowest"}},
    {"WARRIOR LV.5", {"BUFF: All atk+5", "ATK : Higher",    "SPD : Slowest"}},
    {"MAGE LV.1",    {"ATK : None",      "SPD : Normal",    "DIS  : Normal"}},
    {"MAGE LV.2",    {"ATK : None",      "SPD : Normal",    "DIS  : Normal"}},
    {"MAGE LV.3",    {"ATK : None",      "SPD : Normal",    "DIS  : Normal"}},
    {"MAGE LV.4",    {"ATK : Higher",    "SPD : Normal",    "DIS  : Normal"}},
    {"MAGE LV.5",    {"ATK : None",      "SPD : Normal",    "DIS  : Far"}},
};
// clang-format on

constexpr Color kLineColor{246, 235, 215};

}  // namespace

bool DetailBattleTower::init(TowerType type) {
    background = addPicture(this, "towerTypeDetailText.png", {.at = {-190, 20}});
    setTowerInfo(type);
    return true;
}

void DetailBattleTower::setTowerInfo(TowerType type) {
    // A type outside the table leaves the background without text, and init still succeeds.
    if (type < 0 || type >= std::ssize(kRatings)) return;
    const Rating& rating = kRatings[type];
    addLine(rating.title, 22, 140, kGreen);
    Label* attack = addLine(rating.lines[0], 20, 110, kLineColor);
    addLine(rating.lines[1], 20, 80, kLineColor);
    addLine(rating.lines[2], 20, 50, kLineColor);
    // A warrior's first line is its BUFF line, not its attack, so no bonus is added there.
    if (type < WARRIOR_LV1 || type > WARRIOR_LV5) setBuffVal(attack, rating.lines[0]);
}

Label* DetailBattleTower::addLine(std::string_view text, float fontSize, float y, Color color) {
    // The anchor at the left edge makes the lines start in one column, whatever their length.
    return addPlaced(background, shadowedLabel(text, fontSize, color), {.at = {40, y}, .anchor = {0, 0.5f}});
}

void DetailBattleTower::setBuffVal(Label* label, std::string_view text) {
    const int bonus = GameData::getInstance()->getIsSetWarriorAndBuff();
    if (bonus < 1) return;
    label->setText(fmt::format("{} +{}", text, bonus));
    // The old text's length is the index of the first added letter. With "ATK : Normal" (12
    // letters) and a bonus of 3, the label reads "ATK : Normal +3" and letters 12 to 14 turn
    // green. The length is in bytes, which works because the ratings are plain ASCII.
    for (auto index = static_cast<int>(text.size()); index < std::ssize(label->text()); ++index) {
        if (Sprite* letter = label->letter(index)) letter->setColor(kGreen);
    }
}
