#pragma once

#include <string>

/// The analytics class of the Java side: each event calls the Java method of its own name. The game sends them
/// through `FirebaseDataTrace`.
class MyAndrAds {
public:
    /// "Android-" and the device's id; empty if the Java side cannot be asked.
    static std::string getAndroidUUid();
    /// The snapshot of the launch statistics and click counters.
    static void traceUUID();

    static void traceFollowPageClick() { send(__func__); }
    static void traceDownLoadClick() { send(__func__); }
    static void traceShareGameClick() { send(__func__); }
    static void traceRewardStart() { send(__func__); }
    static void traceRewardFini() { send(__func__); }
    static void traceInstitialPopUp() { send(__func__); }
    static void traceInstitialClick() { send(__func__); }
    static void traceOpenAdsPopUp() { send(__func__); }

    // A new archer tower, mage tower, gun tower, barracks soldier.
    static void traceHeroABuild() { send(__func__); }
    static void traceHeroBBuild() { send(__func__); }
    static void traceHeroCBuild() { send(__func__); }
    static void traceHeroDBuild() { send(__func__); }

    // The first five battle items in their order, then the two map skills.
    static void traceUseItemA() { send(__func__); }
    static void traceUseItemB() { send(__func__); }
    static void traceUseItemC() { send(__func__); }
    static void traceUseItemD() { send(__func__); }
    static void traceUseItemE() { send(__func__); }
    static void traceUseSkillA() { send(__func__); }
    static void traceUseSkillB() { send(__func__); }

    /// A won level.
    static void tracePassAct(int level);
    static void tracePassAct0() { tracePassAct(0); }
    static void tracePassAct1() { tracePassAct(1); }
    static void tracePassAct2() { tracePassAct(2); }
    static void tracePassAct3() { tracePassAct(3); }
    static void tracePassAct4() { tracePassAct(4); }
    static void tracePassAct5() { tracePassAct(5); }
    static void tracePassAct6() { tracePassAct(6); }
    static void tracePassAct7() { tracePassAct(7); }
    static void tracePassAct8() { tracePassAct(8); }
    static void tracePassAct9() { tracePassAct(9); }
    static void tracePassAct10() { tracePassAct(10); }
    static void tracePassAct11() { tracePassAct(11); }
    static void tracePassAct12() { tracePassAct(12); }

private:
    static void send(std::string event);
};
