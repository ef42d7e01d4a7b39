/*
 * Answers the Java side's questions from the settings and passes its news on to the game. The
 * getters return their text at once, on the caller's thread. The other functions only post to the
 * main queue, where the flag, the sound and the rewards are then dealt with.
 */
#include "bridge/Natives.h"

#include "battle/hud/BattleMainBtns.h"
#include "battle/hud/Lose.h"
#include "bridge/FirebaseDataTrace.h"
#include "bridge/RewardType.h"
#include "core/Audio.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "engine/io/MainQueue.h"
#include "menus/shops/GameShop.h"
#include "menus/shops/Others.h"
#include "menus/world/WorldMapUi.h"

namespace natives {
namespace {

using engine::mainQueue;

struct Reward {
    RewardType type;
    void (*grant)();
    void (*sound)();
};

// `gig111` searches this by type; a reward type without a row here is silently ignored.
constexpr Reward kRewards[] = {
    {REWARD_OTHERS, Others::CallBack_watchAds, Audio::useItemCoin},
    {REWARD_BATTLE, BattleMainBtns::CallBack_watchAds, Audio::useItemCoin},
    {REWARD_LOSE, Lose::CallBack_watchAds, Audio::login},
    {REWARD_SHOP, GameShop::CallBack_watchAds, Audio::useItemCoin},
    {REWARD_LAOHUJI, WorldMapUi::Callback_laohujiReward, Audio::useItemCoin},
};

std::string shareText() {
    return global_isCnSys ? "一个有趣的游戏《烬望英豪》. " + settings().downloadPage
                          : "A fun game: Emberwatch. " + settings().storePages[1];
}

}  // namespace

std::string d111() {
    return settings().adUnits[0];
}

std::string d1112() {
    return settings().adUnits[1];
}

std::string d11123() {
    return settings().adUnits[2];
}

std::string d1113(int index) {
    // Checked first, so with four pages 4 and 5 fall through to the special indices. A fifth page
    // would take index 4 from the follow page.
    if (index >= 0 && index < std::ssize(settings().storePages)) return settings().storePages[index];
    if (index == kFollowPageIndex) return settings().followPage;
    return index == kShareTextIndex ? shareText() : "";
}

void cccvv(bool isReady) {
    mainQueue().post([isReady] { global_isAVideoLoadFinish = isReady; });
}

void xxxaaaxx() {
    mainQueue().post(FirebaseDataTrace::traceRewardStart);
}

void rrrss1() {
    mainQueue().post(Audio::pauseAll);
}

void gig111(int type) {
    for (const Reward& reward : kRewards) {
        if (reward.type != type) continue;
        // The reference stays valid while the task waits, because `kRewards` lasts as long as the
        // program.
        mainQueue().post([&reward] {
            reward.grant();
            reward.sound();
        });
    }
}

}  // namespace natives
