#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// Carries work from any thread to the main one, in the order posted.
class MainQueue {
public:
    void post(std::function<void()> task);
    /// Runs what has been posted so far. What those tasks post waits for the next call.
    void drain();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

MainQueue& mainQueue();

}  // namespace engine
