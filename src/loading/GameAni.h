#pragma once

#include <string_view>

#include "engine/graphics/Animation.h"

/// A catalogue of animations, in sets by unit and in groups by terrain, for screens that load sprite sheets. A set
/// registers its animations from whichever of their frames are in the frame cache.
class GameAni {
public:
    static GameAni* getInstance();

    /// `pattern` formats a frame number as printf does.
    static engine::Ref<engine::Animation> createAnimation(std::string_view pattern, int first, int last, float delay);
    static engine::Ref<engine::Animation> createAnimation(std::string_view pattern, int first, int last, float delay,
                                                          std::string_view finalFrame);
    /// Counts down.
    static engine::Ref<engine::Animation> createAnimationR(std::string_view pattern, int first, int last, float delay);

    /// Towers, soldiers and effects: all the sets below.
    static void init();
    static void init_ArtilleryTower() { add("ArtilleryTower"); }
    static void init_ArcherTower() { add("ArcherTower"); }
    static void init_monster_blood() { add("monster_blood"); }
    static void init_reinforce() { add("reinforce"); }
    static void init_BarracksTower() { add("BarracksTower"); }
    static void init_MageTower() { add("MageTower"); }
    static void init_ArchMageTower() { add("ArchMageTower"); }
    static void init_earthquakeTower() { add("earthquakeTower"); }
    static void init_NecromancerTower() { add("NecromancerTower"); }
    static void init_mechsTower() { add("mechsTower"); }
    static void init_CossbowHunterTower() { add("CossbowHunterTower"); }
    static void init_TotemTower() { add("TotemTower"); }
    static void init_others() { add("others"); }

    /// The desert: all the sets below.
    static void init_desert();
    static void init_Thug() { add("Thug"); }
    static void init_Raider() { add("Raider"); }
    static void init_Wolf() { add("Wolf"); }
    static void init_Immortal() { add("Immortal"); }
    static void init_Fallen() { add("Fallen"); }
    static void init_Munra() { add("Munra"); }
    static void init_Scorpion() { add("Scorpion"); }
    static void init_Wasp_Hornet() { add("Wasp_Hornet"); }
    static void init_Wasp_Queen() { add("Wasp_Queen"); }
    static void init_Executioner() { add("Executioner"); }
    static void init_Tremor() { add("Tremor"); }

    /// The jungle: all the sets below.
    static void init_jungle();
    static void init_Canibal() { add("Canibal"); }
    static void init_Hunter() { add("Hunter"); }
    static void init_Shaman() { add("Shaman"); }
    static void init_Priest() { add("Priest"); }
    static void init_Shield() { add("Shield"); }
    static void init_WingRider() { add("WingRider"); }
    static void init_Gorilla() { add("Gorilla"); }

    /// The caves: all the sets below.
    static void init_underground();
    static void init_blazefang() { add("blazefang"); }
    static void init_broodguard() { add("broodguard"); }
    static void init_elite() { add("elite"); }
    static void init_myrmidon() { add("myrmidon"); }
    static void init_nightscale() { add("nightscale"); }
    static void init_Quetza() { add("Quetza"); }

    // The bosses belong to no group, and can be released.
    static void init_BossEfreeti() { add("BossEfreeti"); }
    static void init_BossCanibal() { add("BossCanibal"); }
    static void release_BossEfreeti() { release("BossEfreeti"); }
    static void release_BossCanibal() { release("BossCanibal", "Boss_Canibal_jump"); }

private:
    static void add(std::string_view set);
    static void release(std::string_view set, std::string_view except = {});
};
