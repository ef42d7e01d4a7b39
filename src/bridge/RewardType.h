#pragma once

/// Who asked for a rewarded video. The Java side hands the number back when the reward is earned.
enum RewardType : int {
    REWARD_OTHERS,   ///< the extras page's daily star
    REWARD_BATTLE,   ///< gold in a battle
    REWARD_LOSE,     ///< the rescue panel's faster game
    REWARD_SHOP,     ///< crystals in the shop
    REWARD_LAOHUJI,  ///< crystals at the slot machine
};
