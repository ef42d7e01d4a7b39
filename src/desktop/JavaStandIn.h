#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Java.h"

/// Answers for the Java side where there is none. It is always connected and always has a video, which is over after
/// three seconds. Interstitials and analytics go nowhere.
class JavaStandIn final : public engine::JavaSide {
public:
    /// `openLink` is called for the links that the build has set.
    explicit JavaStandIn(std::function<void(const std::string& url)> openLink);

    /// Once a frame while the engine lives, with real seconds, also while the game is paused.
    void step(float seconds);

    /// From now on, keeps a list for `takeCalls`.
    void recordCalls() { isRecording_ = true; }
    /// The names of the methods called since this was last asked.
    std::vector<std::string> takeCalls();

    std::optional<std::string> callStatic(const engine::JavaMethod& method,
                                          const engine::JavaArguments& arguments) override;

private:
    struct Video {
        int rewardType = 0;
        float secondsLeft = 0;
    };

    void startVideo(int rewardType);
    void open(const std::string& url) const;

    std::function<void(const std::string&)> openLink_;
    std::optional<Video> video_;
    std::vector<std::string> calls_;
    bool isRecording_ = false;
    bool hasOfferedVideo_ = false;
};
