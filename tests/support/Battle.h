#pragma once

#include <string>

#include "battle/hud/BattleMainBtns.h"
#include "battle/map/BaseMap.h"
#include "battle/map/BuildPnt.h"
#include "core/GameData.h"
#include "drive/Driver.h"
#include "drive/Look.h"
#include "support/TempFolder.h"
#include "support/TestLevel.h"
#include "towers/OriTower.h"

namespace support {

/// Drags the map as far as it goes toward having that place in the middle of the screen; answers where it then is.
engine::Vec2 lookAt(drive::Driver& game, engine::Vec2 mapPoint);

/// The icons of the build menu.
enum class Build { Archer = 1, Barracks, Mage, Gun };

/// The game, loaded and ready to enter battles on a test's own levels in save slot 1. A step whose tap does not have
/// its effect throws.
class Battle : private TempFolder, public drive::Driver {
public:
    explicit Battle(drive::Options options = {});

    /// Replaces one of the game's files from now on.
    void writeFile(const std::string& name, const std::string& content);
    /// Plays `level` on the ground of level `number`, leaving whatever was on screen.
    void enter(const TestLevel& level, int number = 0, int difficulty = 0);
    /// Waits until the first wave is ready, and taps the start button.
    void start();
    /// Puts a monster on the map outside the waves, and lets it set off.
    engine::Ref<OriMonster> spawn(int type, const Lane& lane = TestLevel().lane);

    engine::Vec2 lookAt(engine::Vec2 mapPoint) { return support::lookAt(*this, mapPoint); }
    void tapMap(engine::Vec2 mapPoint) { tap(lookAt(mapPoint)); }
    /// Builds on the build point with that tag, through its menu, and waits until the tower is ready.
    OriTower* build(int tag, Build choice);
    /// Tap the topmost that shows.
    void tapPicture(std::string_view picture);
    void tapText(std::string_view text);

    static BaseMap* map() { return drive::find<BaseMap>(); }
    static BattleMainBtns* hud() { return drive::find<BattleMainBtns>(); }
    static BuildPnt* point(int tag) { return map()->childByTag<BuildPnt>(tag); }
    static GameData& data() { return *GameData::getInstance(); }
};

}  // namespace support
