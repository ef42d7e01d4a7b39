/*
 * Checks how many animations each loading step adds to or takes from the shared store, and which
 * frames and delays some of them hold. Frames are looked up among the cached sprite frames when an
 * init function runs, so a test must add them first.
 */
#include "engine/graphics/Image.h"
#include "loading/GameAni.h"
#include "support/CoreRig.h"

using namespace engine;

namespace {

using Catalogue = CoreRig;

TEST_F(Catalogue, EachGroupRegistersItsAnimationsAndTheBossesCanBeReleased) {
    // The steps share one store, so their order matters for the running total. A change of 0 means
    // that the step adds no new name.
    const std::pair<void (*)(), int> steps[] = {
        {GameAni::init, 125},
        {GameAni::init_desert, 68},
        {GameAni::init_jungle, 42},
        {GameAni::init_underground, 36},
        {GameAni::init_BossEfreeti, 14},
        {GameAni::init_BossCanibal, 16},
        {GameAni::init_Thug, 0},
        {GameAni::release_BossEfreeti, -14},
        {GameAni::release_BossCanibal, -15},
    };
    std::size_t total = 0;
    for (const auto& [step, change] : steps) {
        step();
        // A negative change wraps round in the unsigned sum and still comes out right: 301 - 14 =
        // 287.
        EXPECT_EQ(animations().size(), total += change);
    }
    // The second boss registers 16 animations but releases 15; this is one that stays.
    EXPECT_TRUE(animations().find("Boss_Canibal_jump"));
}

TEST_F(Catalogue, AnAnimationHoldsThoseOfItsFramesThatAreCached) {
    const std::tuple<const char*, float, std::vector<std::string>> cases[] = {
        {"Templar_dead", 0.04f, {"Templar_0099.png", "Templar_00100.png"}},
        {"MechsTower_layer3_r", 0.04f, {"tower_mechs_layer3_0008.png", "tower_mechs_layer3_0001.png"}},
        {"Mecha_attack", 0.03f, {"Mecha_0024.png", "Mecha_0068.png", "Mecha_0001.png"}},
        {"WaspQueen_death", 0.1f, {"wasp_queen_0043.png"}},
    };
    for (const auto& [name, delay, frames] : cases) {
        // Only these frames are cached, so the animations must skip their others and keep these in
        // the order listed.
        for (const auto& frame : frames) spriteFrames().add(frame, make<Texture>(frame, Picture{}));
    }
    GameAni::init();
    GameAni::init_desert();
    for (const auto& [name, delay, frames] : cases) {
        std::vector<std::string> held;
        for (const auto& frame : animations().find(name)->frames) held.push_back(frame->name());
        EXPECT_EQ(held, frames);
        EXPECT_EQ(animations().find(name)->frameDelay, delay) << name;
    }
}

}  // namespace
