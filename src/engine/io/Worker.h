#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace engine {

/// A thread that runs jobs in the order given. Destroying it drops the jobs that have not started and asks the
/// running one to stop.
class Worker {
public:
    using Job = std::function<void(const std::stop_token&)>;

    Worker();
    void add(Job job);

private:
    void run(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any hasJob_;
    std::deque<Job> jobs_;
    std::jthread thread_;  // last, so that it is joined before the rest goes
};

}  // namespace engine
