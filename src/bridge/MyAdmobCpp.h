#pragma once

#include "bridge/RewardType.h"

/// What the game asks of the Java side, apart from analytics. A method that is not there is skipped.
class MyAdmobCpp {
public:
    static MyAdmobCpp* getInstance();

    /// Returns at once. The reward for that `RewardType`, if one is earned, arrives through `natives::gig111`.
    void showRewardByJava(int type) const;
    void showInterstitialByJava(int value) const;
    /// `network` is 1 Facebook, 2 Twitter or 3 Instagram; in the Chinese interface 1 WeChat or 2 QQ.
    void shareGameById(int /*unused*/, int network) const;
    /// Opens store page 0 to 3, and counts the click.
    void openDownloadLink(int index) const;
    /// Joins the chat group, or else opens the follow page.
    void followOrAddGroup(bool group) const;
    bool isConnectNetwork() const;
};
