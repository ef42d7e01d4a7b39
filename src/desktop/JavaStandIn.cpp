/*
 * Plays the part of the Java bridge: callStatic answers by method name and may start a video or
 * open a link, while step counts the video down and reports its reward through the natives.
 */
#include "desktop/JavaStandIn.h"

#include <utility>

#include "bridge/Natives.h"

namespace {

constexpr float kVideoSeconds = 3;

int firstNumber(const engine::JavaArguments& arguments) {
    // The result is 0 both without arguments and when the first one is not an int.
    const int* number = arguments.empty() ? nullptr : std::get_if<int>(&arguments.front());
    return number ? *number : 0;
}

}  // namespace

JavaStandIn::JavaStandIn(std::function<void(const std::string& url)> openLink) : openLink_(std::move(openLink)) {}

void JavaStandIn::step(float seconds) {
    if (!std::exchange(hasOfferedVideo_, true)) natives::cccvv(true);
    if (!video_) return;
    video_->secondsLeft -= seconds;
    if (video_->secondsLeft > 0) return;
    // video_ is still set during this call, so startVideo would turn away a video asked for from
    // within it.
    natives::gig111(video_->rewardType);
    video_.reset();
}

std::vector<std::string> JavaStandIn::takeCalls() {
    return std::exchange(calls_, {});
}

std::optional<std::string> JavaStandIn::callStatic(const engine::JavaMethod& method,
                                                   const engine::JavaArguments& arguments) {
    if (isRecording_) calls_.push_back(method.name);
    if (method.name == "isConnectNetwork") return "1";
    if (method.name == "xxxxxxxux1") return "desktop";

    const int number = firstNumber(arguments);
    if (method.name == "xxxxA2") startVideo(number);
    if (method.name == "openDownloadLink") open(natives::d1113(number));
    // The chat group, which is asked for with 1, has no page that a browser could open.
    if (method.name == "followOrAddGroup" && number == 0) open(natives::d1113(natives::kFollowPageIndex));
    // Methods without an answer of their own get an empty text.
    return "";
}

void JavaStandIn::startVideo(int rewardType) {
    if (video_) return;
    video_ = Video{rewardType, kVideoSeconds};
    natives::xxxaaaxx();
}

void JavaStandIn::open(const std::string& url) const {
    if (openLink_ && !url.empty()) openLink_(url);
}
