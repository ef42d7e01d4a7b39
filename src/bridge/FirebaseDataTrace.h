/*
 * Sends eight of the events and counts them in the same call. Each wrapper hides the base method
 * of the same name, so calling that event on `MyAndrAds` directly sends it uncounted.
 */
#pragma once

#include "bridge/MyAndrAds.h"

/// The game's analytics: every event of `MyAndrAds`, of which these eight are also counted in the store.
class FirebaseDataTrace : public MyAndrAds {
public:
    // The base class must be named here: the bare name would mean this wrapper, which would call
    // itself without end.
    static void traceFollowPageClick() { count(MyAndrAds::traceFollowPageClick, "followOrJoinGroup"); }
    static void traceDownLoadClick() { count(MyAndrAds::traceDownLoadClick, "clickDownload"); }
    static void traceShareGameClick() { count(MyAndrAds::traceShareGameClick, "clickShare"); }
    // `deviceSnapshot` reads the same key, so the spelling must stay.
    static void traceRewardStart() { count(MyAndrAds::traceRewardStart, "rewadStartNum"); }
    static void traceRewardFini() { count(MyAndrAds::traceRewardFini, "rewadFiniNum"); }
    static void traceInstitialPopUp() { count(MyAndrAds::traceInstitialPopUp, "interstitialPopUptNum"); }
    static void traceInstitialClick() { count(MyAndrAds::traceInstitialClick, "interstitialClickNum"); }
    static void traceOpenAdsPopUp() { count(MyAndrAds::traceOpenAdsPopUp, "openAdsPopUptNum"); }

private:
    static void count(void (*event)(), const char* key);
};
