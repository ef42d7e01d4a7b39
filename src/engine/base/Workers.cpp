/*
 * Runs queued jobs on a fixed set of threads, which loop in `work` and share one queue under one
 * mutex.
 */
#include "engine/base/Workers.h"

namespace engine {

Workers::Workers(unsigned count) {
    for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

void Workers::enqueue(std::function<void()> job) {
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    hasJobs_.notify_one();
}

void Workers::work(const std::stop_token& stop) {
    while (true) {
        std::unique_lock lock(mutex_);
        hasJobs_.wait(lock, stop, [this] { return !jobs_.empty(); });
        // A stop request ends the wait too, even with jobs still queued.
        if (stop.stop_requested()) return;
        const std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        // Unlocked first, so that jobs run side by side and may queue more themselves.
        lock.unlock();
        job();
    }
}

}  // namespace engine
