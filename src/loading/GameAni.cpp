#include "loading/GameAni.h"

#include <algorithm>

#include <fmt/printf.h>

#include "loading/Catalogue.h"

using namespace engine;

namespace {

void appendIfCached(Animation& animation, std::string_view frameName) {
    if (Texture* frame = spriteFrames().find(frameName)) animation.frames.emplace_back(frame);
}

Ref<Animation> animationOf(const CatalogueEntry& entry) {
    const auto& [set, name, pattern, first, last, delay, closingFrame] = entry;
    if (last < first) return GameAni::createAnimationR(pattern, first, last, delay);
    if (closingFrame == 0) return GameAni::createAnimation(pattern, first, last, delay);
    return GameAni::createAnimation(pattern, first, last, delay, fmt::sprintf(pattern, closingFrame));
}

}  // namespace

GameAni* GameAni::getInstance() {
    static GameAni instance;
    return &instance;
}

Ref<Animation> GameAni::createAnimation(std::string_view pattern, int first, int last, float delay) {
    auto animation = make<Animation>(std::vector<Ref<Texture>>{}, delay);
    for (int number = first; number <= last; ++number) appendIfCached(*animation, fmt::sprintf(pattern, number));
    return animation;
}

Ref<Animation> GameAni::createAnimation(std::string_view pattern, int first, int last, float delay,
                                        std::string_view finalFrame) {
    auto animation = createAnimation(pattern, first, last, delay);
    appendIfCached(*animation, finalFrame);
    return animation;
}

Ref<Animation> GameAni::createAnimationR(std::string_view pattern, int first, int last, float delay) {
    auto animation = createAnimation(pattern, last, first, delay);
    std::ranges::reverse(animation->frames);
    return animation;
}

void GameAni::init() {
    for (const auto set :
         {init_ArtilleryTower, init_ArcherTower, init_monster_blood, init_reinforce, init_BarracksTower, init_MageTower,
          init_ArchMageTower, init_earthquakeTower, init_NecromancerTower, init_mechsTower, init_CossbowHunterTower,
          init_TotemTower, init_others})
        set();
}

void GameAni::init_desert() {
    for (const auto set : {init_Thug, init_Raider, init_Wolf, init_Immortal, init_Fallen, init_Munra, init_Scorpion,
                           init_Wasp_Hornet, init_Wasp_Queen, init_Executioner, init_Tremor})
        set();
}

void GameAni::init_jungle() {
    for (const auto set :
         {init_Canibal, init_Hunter, init_Shaman, init_Priest, init_Shield, init_WingRider, init_Gorilla})
        set();
}

void GameAni::init_underground() {
    for (const auto set : {init_blazefang, init_broodguard, init_elite, init_myrmidon, init_nightscale, init_Quetza})
        set();
}

void GameAni::add(std::string_view set) {
    for (const CatalogueEntry& entry : kCatalogue) {
        if (entry.set == set) animations().add(std::string(entry.name), animationOf(entry));
    }
}

void GameAni::release(std::string_view set, std::string_view except) {
    for (const CatalogueEntry& entry : kCatalogue) {
        if (entry.set == set && entry.name != except) animations().remove(std::string(entry.name));
    }
}
