/*
 * Turns each request into a static Java call, given by class, method and JNI signature. Numbers
 * and flags go over as ints, a flag as 1 or 0. Sharing and downloads are also recorded, after the
 * call and whatever came of it.
 */
#include "bridge/MyAdmobCpp.h"

#include "bridge/FirebaseDataTrace.h"
#include "bridge/JavaClasses.h"
#include "core/Globals.h"
#include "engine/io/Java.h"

using engine::java;

MyAdmobCpp* MyAdmobCpp::getInstance() {
    static MyAdmobCpp instance;
    return &instance;
}

void MyAdmobCpp::showRewardByJava(int type) const {
    java().callStatic({kActivityClass, "xxxxA2", "(I)V"}, {type});
}

void MyAdmobCpp::showInterstitialByJava(int value) const {
    java().callStatic({kActivityClass, "xxxxA1", "(I)V"}, {value});
}

void MyAdmobCpp::shareGameById(int /*unused*/, int network) const {
    java().callStatic({kToolsClass, "shareGame", "(II)V"}, {global_isCnSys ? 1 : 0, network});
    global_isShareGame = true;
}

void MyAdmobCpp::openDownloadLink(int index) const {
    java().callStatic({kToolsClass, "openDownloadLink", "(I)V"}, {index});
    FirebaseDataTrace::traceDownLoadClick();
}

void MyAdmobCpp::followOrAddGroup(bool group) const {
    java().callStatic({kToolsClass, "followOrAddGroup", "(I)V"}, {group ? 1 : 0});
}

bool MyAdmobCpp::isConnectNetwork() const {
    // The answer is text: anything but "1", even no answer, counts as offline.
    return java().callStatic({kToolsClass, "isConnectNetwork", kReturnsString}, {}) == "1";
}
