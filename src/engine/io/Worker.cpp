/*
 * Runs queued jobs one by one on its own thread, which sleeps until `add` signals a job or a stop
 * is requested.
 */
#include "engine/io/Worker.h"

namespace engine {

Worker::Worker() : thread_([this](const std::stop_token& stop) { run(stop); }) {}

void Worker::add(Job job) {
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    hasJob_.notify_one();
}

void Worker::run(const std::stop_token& stop) {
    while (true) {
        std::unique_lock lock(mutex_);
        hasJob_.wait(lock, stop, [this] { return !jobs_.empty(); });
        if (stop.stop_requested()) return;
        const Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Released before the job runs, so that `add` need not wait for it.
        lock.unlock();
        job(stop);
    }
}

}  // namespace engine
