/*
 * Collects tasks under a lock and runs them after releasing it, so a task may itself post without
 * a deadlock.
 */
#include "engine/io/MainQueue.h"

namespace engine {

void MainQueue::post(std::function<void()> task) {
    const std::scoped_lock lock(mutex_);
    tasks_.push_back(std::move(task));
}

void MainQueue::drain() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(mutex_);
        due.swap(tasks_);
    }
    for (const auto& task : due) task();
}

}  // namespace engine
