#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// A few threads that take jobs in the order given. Jobs that have not begun when it is destroyed are dropped.
class Workers {
public:
    explicit Workers(unsigned count);

    template <class Job>
    auto submit(Job job) {
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
        auto result = task->get_future();
        enqueue([task] { (*task)(); });
        return result;
    }

private:
    void enqueue(std::function<void()> job);
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any hasJobs_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::jthread> threads_;  // last, so that they stop before what they use goes
};

}  // namespace engine
