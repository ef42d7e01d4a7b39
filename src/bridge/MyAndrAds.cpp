/*
 * Passes analytics to the Java side. A plain event goes through `send`, with its name as the Java
 * method to call. `traceUUID` instead collects the device's id and the stored statistics as
 * strings and hands them over in one call.
 */
#include "bridge/MyAndrAds.h"

#include <vector>

#include "bridge/JavaClasses.h"
#include "core/Stored.h"
#include "engine/io/Java.h"

using namespace engine;

namespace {

JavaText str2jstring(std::string text) {
    return {std::move(text), "GB2312"};
}

// Java receives these sixteen strings by position, so the order and number must match its
// `traceUUID`. A time that was never stored goes as "0".
std::vector<std::string> deviceSnapshot() {
    const auto number = [](const char* key) { return std::to_string(store().getInt(key)); };
    const auto time = [](const char* key) { return std::to_string(storedTime(key).value_or(0)); };
    return {MyAndrAds::getAndroidUUid(),
            number("highestScore"),
            number("highestLevel"),
            time("firstOpenTime"),
            time("lastOpenTime"),
            number("openNum"),
            store().getString("dieNum", "0"),
            number("rewadStartNum"),
            number("rewadFiniNum"),
            number("interstitialPopUptNum"),
            number("interstitialClickNum"),
            number("openAdsPopUptNum"),
            number("followOrJoinGroup"),
            number("clickDownload"),
            number("clickShare"),
            "0"};
}

}  // namespace

std::string MyAndrAds::getAndroidUUid() {
    const auto id = java().callStatic({kDeviceIdClass, "xxxxxxxux1", kReturnsString}, {});
    return id ? "Android-" + *id : "";
}

void MyAndrAds::traceUUID() {
    JavaArguments arguments;
    std::string parameters;
    for (std::string& text : deviceSnapshot()) {
        arguments.emplace_back(str2jstring(std::move(text)));
        // One `String` type per argument, so the signature always fits the length of the snapshot.
        parameters += "Ljava/lang/String;";
    }
    java().callStatic({kAnalyticsClass, "traceUUID", "(" + parameters + ")V"}, arguments);
}

void MyAndrAds::tracePassAct(int level) {
    // Level 3 calls the Java method `tracePassAct3`.
    send("tracePassAct" + std::to_string(level));
}

void MyAndrAds::send(std::string event) {
    java().callStatic({kAnalyticsClass, std::move(event), "()V"}, {});
}
