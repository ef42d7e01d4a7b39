/*
 * Checks the border between the game and Java in both directions. Outgoing calls are recorded in
 * the rig's java.calls and get their replies from java.answers, while incoming ones are made by
 * calling the natives functions directly. What an incoming call does is put off until the engine's
 * next step, so the tests step the engine before they look at its effects. The last test runs on a
 * full driver instead of the rig, and checks the video rewards by their timing.
 */
#include <thread>

#include "bridge/FirebaseDataTrace.h"
#include "bridge/MyAdmobCpp.h"
#include "bridge/Natives.h"
#include "core/Audio.h"
#include "core/GameData.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "drive/Driver.h"
#include "support/CoreRig.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct Bridge : CoreRig {
    const MyAdmobCpp& ads = *MyAdmobCpp::getInstance();
};

TEST_F(Bridge, OutgoingCallsKeepTheirSideEffectsWhenJavaLacksTheMethod) {
    ads.showRewardByJava(REWARD_SHOP);
    ads.showInterstitialByJava(0);
    // The first number recorded is not the one passed: 1 is recorded as 0 before the flag is set,
    // and 0 as 1 after it.
    ads.shareGameById(1, 3);
    global_isCnSys = true;
    ads.shareGameById(0, 2);
    ads.followOrAddGroup(true);
    // Leaves two calls in the record, its own and traceDownLoadClick(), and the click is also
    // counted in the store.
    ads.openDownloadLink(2);
    FirebaseDataTrace::traceUseItemC();
    FirebaseDataTrace::tracePassAct12();

    EXPECT_THAT(java.calls,
                ElementsAre("xxxxA2(3)", "xxxxA1(0)", "shareGame(0,3)", "shareGame(1,2)", "followOrAddGroup(1)",
                            "openDownloadLink(2)", "traceDownLoadClick()", "traceUseItemC()", "tracePassAct12()"));
    EXPECT_TRUE(global_isShareGame);
    EXPECT_EQ(store().getInt("clickDownload"), 1);
    EXPECT_EQ(MyAndrAds::getAndroidUUid(), "");
}

TEST_F(Bridge, OnlyTheAnswerOneMeansConnected) {
    // The empty optional stands for a method that gives no answer. It compares unequal to "1", so
    // it too must read as not connected.
    for (const std::optional<std::string>& answer :
         {std::optional<std::string>(), {"1"}, {"0"}, {""}, {"true"}, {"1 "}}) {
        java.answers["isConnectNetwork"] = answer;
        EXPECT_EQ(ads.isConnectNetwork(), answer == "1");
    }
}

TEST_F(Bridge, EachCountedEventHasItsOwnPlaceInTheSnapshot) {
    using Trace = FirebaseDataTrace;
    int times = 0;
    for (const auto event : {Trace::traceRewardStart, Trace::traceRewardFini, Trace::traceInstitialPopUp,
                             Trace::traceInstitialClick, Trace::traceOpenAdsPopUp, Trace::traceFollowPageClick,
                             Trace::traceDownLoadClick, Trace::traceShareGameClick}) {
        // The first event is sent once, the second twice and so on up to eight, so two counters
        // that changed places would show in the snapshot.
        ++times;
        for (int i = 0; i < times; ++i) event();
    }
    java.answers["xxxxxxxux1"] = "";
    store().setString("dieNum", "a0=2");
    // This is no number, and the snapshot carries 0 for it, whereas dieNum is passed on as the
    // text it is.
    store().setString("firstOpenTime", "long ago");
    Trace::traceUUID();
    EXPECT_EQ(java.calls.back(), "traceUUID(Android-,0,0,0,0,0,a0=2,1,2,3,4,5,6,7,8,0)");
}

TEST_F(Bridge, TheShareTextFollowsTheLanguage) {
    EXPECT_EQ(natives::d1113(5), "A fun game: Emberwatch. " + natives::d1113(1));
    global_isCnSys = true;
    EXPECT_EQ(natives::d1113(5), "一个有趣的游戏《烬望英豪》. " + settings().downloadPage);
    EXPECT_EQ(natives::d1113(-1) + natives::d1113(6), "");
}

TEST_F(Bridge, NativesFromAnotherThreadActInTheNextFrame) {
    // Music and an effect must be sounding, or there would be nothing for the native calls to
    // pause.
    Audio::storyBgm();
    Audio::clickAfx();
    // Joined before the first check, so the effects are missing because they wait for a frame and
    // not because the thread has yet to run.
    std::thread([] {
        natives::cccvv(true);
        natives::rrrss1();
    }).join();
    const auto effects = [&] {
        return std::vector{global_isAVideoLoadFinish, speaker->isPaused(0),
                           speaker->isPaused(AudioDevice::kMusicChannel)};
    };
    EXPECT_THAT(effects(), testing::Each(false));
    // A step of no time is enough to carry out what was queued.
    engine.step(0);
    EXPECT_THAT(effects(), testing::Each(true));
}

TEST_F(Bridge, ARewardWhoseScreenHasGoneStillPaysStarsAndCrystalsButNotGoldOrSpeed) {
    GameData& game = *GameData::getInstance();
    game.initDataByTag(1);
    // The store is not cleared between cases, so stars and crystals are running totals:
    // REWARD_SHOP takes the crystals from 0 to 50, REWARD_LAOHUJI from 50 to 100, and type 5 adds
    // none. The star comes with the first valid reward and not again. The sounds are those of one
    // case alone.
    const struct {
        int type;
        int stars;
        int crystals;
        std::vector<std::string> sounds;
    } cases[] = {
        {-1, 0, 0, {}},
        {REWARD_OTHERS, 1, 0, {"sound/useItemCoin.mp3"}},
        {REWARD_BATTLE, 1, 0, {"sound/useItemCoin.mp3"}},
        {REWARD_LOSE, 1, 0, {"sound/login.mp3"}},
        {REWARD_SHOP, 1, 50, {"sound/useItemCoin.mp3"}},
        {REWARD_LAOHUJI, 1, 100, {"sound/useItemCoin.mp3"}},
        {5, 1, 100, {}},
    };
    for (const auto& [type, stars, crystals, sounds] : cases) {
        SCOPED_TRACE(type);
        natives::gig111(type);
        engine.step(0);
        EXPECT_EQ(store().getInt(game.blinkKey), stars);
        EXPECT_EQ(store().getInt(game.cryKey), crystals);
        EXPECT_EQ(speaker->takePlayed(), sounds);
    }
    EXPECT_EQ(game.gold, 0);
    EXPECT_EQ(director().timeScale(), 1);
}

TEST(StandIn, PlaysOneVideoAtATimeAndGrantsItAfterThreeSeconds) {
    drive::Driver game;
    GameData::getInstance()->initDataByTag(1);
    const MyAdmobCpp& ads = *MyAdmobCpp::getInstance();
    game.frame();
    EXPECT_TRUE(global_isAVideoLoadFinish);
    EXPECT_TRUE(ads.isConnectNetwork());

    for (const int videos : {1, 2}) {
        ads.showRewardByJava(REWARD_SHOP);
        game.wait(1);
        // Asked for while the first video runs, so it must neither count as a start nor begin the
        // three seconds anew. At 1 + 1.9 = 2.9 seconds nothing more is paid yet; at 3.1 seconds
        // the 50 crystals are there.
        ads.showRewardByJava(REWARD_SHOP);
        game.wait(1.9);
        EXPECT_EQ(store().getInt("rewadStartNum"), videos);
        EXPECT_EQ(store().getInt("Card1_Cry"), 50 * (videos - 1));
        game.wait(0.2);
        EXPECT_EQ(store().getInt("Card1_Cry"), 50 * videos);
    }
}

}  // namespace
