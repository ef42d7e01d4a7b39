/*
 * Takes one running game through loading, the menus, a crowded battle and back to the world map.
 * Tourist carries the game, the plan and a seeded monkey through these stages. Scenes are handed
 * straight to the director, and the monkey then touches them at random. The battle is steered by
 * hand instead, so that each tower type gets its turn.
 */
#include "abuse/Tour.h"

#include "abuse/Monkey.h"
#include "battle/Records.h"
#include "battle/hud/BattleMainBtns.h"
#include "battle/hud/Succs.h"
#include "battle/map/BaseMap.h"
#include "battle/map/BuildPnt.h"
#include "core/GameData.h"
#include "core/ShopItem.h"
#include "drive/Look.h"
#include "engine/scene/Director.h"
#include "menus/TranEnvFx.h"
#include "menus/shops/GameShop.h"
#include "menus/shops/GameUpgrade.h"
#include "menus/shops/Others.h"
#include "menus/story/StoryBase.h"
#include "menus/title/WelcomeLogin.h"
#include "menus/world/SelectDifficult.h"
#include "menus/world/WorldMap.h"
#include "towers/OriTower.h"
#include "towers/TowerLevels.h"

using namespace engine;

namespace abuse {
namespace {

// The numbers jump from 10 to 100, so they are listed and not counted up.
constexpr int kMonsterTypes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 100};

struct Tourist {
    void linger(double seconds) {
        game.wait(seconds);
        if (plan.draws) game.draw();
    }

    void visit(const Ref<Scene>& scene, int touches = 6) {
        director().replaceScene(scene);
        game.settle();
        linger(2);
        // The limit is relative to the touches made so far, because one monkey serves all the
        // scenes. It counts touches and not acts, so an act without a touch doesn't use up the
        // visit.
        for (const int end = monkey.touches() + touches; monkey.touches() < end;) monkey.act(Monkey::Mood::Wild);
        monkey.handsOff();
        game.settle();
    }

    void visitMenus() {
        visit(WelcomeLogin::scene());
        data.initDataByTag(1);
        visit(TranEnvFx::create(2, WorldMap::scene()));
        visit(GameShop::scene());
        visit(GameUpgrade::scene());
        visit(Others::scene());
        visit(SelectDifficult::scene(plan.level));
        data.sceneId = plan.level;
        visit(StoryBase::scene(plan.level, plan.difficulty), 20);
    }

    // Only monsters with the same remainder by kLevelsPerFamily as the tower type are spawned.
    // Thus that many consecutive types meet all twelve monsters once between them, without a full
    // crowd for each tower.
    void tryTower(BuildPnt& point, TowerType type) {
        if (point.tower()) point.tower()->sellTower();
        createTowerOfType(type)->standOn(&point);
        for (const int monster : kMonsterTypes) {
            if (monster % kLevelsPerFamily != type % kLevelsPerFamily) continue;
            point.map()->spawnMonster(monster, {point.position() + Vec2{60, 0}, point.position() + Vec2{60, 200}});
        }
        // Refilled for each tower, so that monsters who get through don't end the battle before
        // the last type has been tried.
        data.life = 50;
        game.wait(1.5);
        // Asked again after the wait, since the point may have lost its tower in the meantime.
        if (point.tower()) point.tower()->CallBack_bltPnt();
        linger(0.3);
    }

    void fight() {
        game.battle(1, plan.level, plan.difficulty);
        BaseMap& map = *drive::find<BaseMap>();
        game.wait(18);
        if (map.startBtn) game.tap(*map.startBtn);
        const std::vector<BuildPnt*> points = map.buildPnts();
        for (int type = 0; type < std::ssize(kTowerLevels); ++type) {
            // The types share the build points in turn: with 10 points, type 10 would come to
            // point 0 again, where tryTower first sells the tower that stands there.
            tryTower(*points[type % points.size()], static_cast<TowerType>(type));
        }
        points.front()->showRefreshRecipe();
        for (int item = kShopItemCount - 1; item >= 0; --item) {
            map.roleMenu->shopSkill(item);
            linger(0.3);
        }

        // The victory is recorded and its overlay added by hand, while the battle is still
        // running. The life set to 0 afterwards then brings on the defeat as well.
        const Spoils spoils = recordVictory(plan.level, plan.difficulty, 5);
        map.roleMenu->addChild(Succs::createSuccs(spoils.stars, spoils.crystals));
        linger(3);
        data.life = 0;
        linger(1);
    }

    drive::Driver& game;
    const TourPlan& plan;
    GameData& data = *GameData::getInstance();
    Dice dice{1};
    // Built from the two members game and dice, so it must stay declared below them.
    Monkey monkey{game, dice};
};

}  // namespace

void tour(drive::Driver& game, const TourPlan& plan) {
    Tourist tourist{game, plan};
    tourist.linger(0.5);
    game.finishLoading();
    tourist.linger(1);
    tourist.visitMenus();
    tourist.fight();
    tourist.visit(WorldMap::scene());
}

}  // namespace abuse
