/*
 * Bakes what is out of date and removes outputs that the plan no longer has. Each output has a
 * stamp holding the digest it was made from; bake() compares the two, hands the outdated jobs to
 * worker threads, and takes bytes from the shared cache where it can. Errors are gathered in the
 * result, so one failed job does not stop the rest.
 */
#include "bake/Oven.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include <fmt/format.h>

namespace bake {
namespace {

fs::path stampFolder(const Oven& oven) {
    // The added "" gives a trailing slash that parent_path() takes off again, so "game" and
    // "game/" share one "game.stamps".
    return (fs::absolute(oven.out) / "").lexically_normal().parent_path() += ".stamps";
}

bool isFresh(const Oven& oven, const Job& job) {
    const fs::path stamp = stampFolder(oven) / job.output;
    return fs::exists(oven.out / job.output) && fs::exists(stamp) && readFile(stamp) == job.digest;
}

std::string fetchOrMake(const Oven& oven, const Job& job) {
    if (oven.cache.empty()) return job.make();
    // The digest covers all inputs, so a changed input gets a new name and cached files never need
    // replacing.
    const fs::path cached = oven.cache / job.digest;
    if (fs::exists(cached)) return readFile(cached);
    std::string bytes = job.make();
    writeFile(cached, bytes);
    return bytes;
}

void run(const Oven& oven, const Job& job) {
    const std::string bytes = fetchOrMake(oven, job);
    // Blanked first, so that an interrupted run cannot leave a new output under an old stamp.
    const fs::path stamp = stampFolder(oven) / job.output;
    writeFile(stamp, "");
    writeFile(oven.out / job.output, bytes);
    writeFile(stamp, job.digest);
}

// Goes by the stamps, so that a file which the oven did not make is never deleted.
void removeStale(const Oven& oven, const Plan& plan) {
    const fs::path stamps = stampFolder(oven);
    for (const fs::path& stamp : filesBelow(stamps)) {
        const fs::path output = stamp.lexically_relative(stamps);
        if (plan.entries().contains(output.string())) continue;
        fs::remove(oven.out / output);
        fs::remove(stamp);
    }
}

void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency() may return 0. The threads are joined when the vector is destroyed,
    // before `next`, so the function returns only when all work is done.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

}  // namespace

Oven::Result Oven::bake(const Plan& plan) const {
    fs::create_directories(out);
    // The outputs of a faulty source are missing from the plan without being stale.
    if (plan.errors().empty()) removeStale(*this, plan);

    std::vector<const Plan::Entry*> due;
    for (const auto& [output, entry] : plan.entries()) {
        // An empty word is found in every name, so it selects everything.
        if (output.find(word) != std::string::npos && !isFresh(*this, entry.job)) due.push_back(&entry);
    }

    Result result{.errors = plan.errors()};
    std::mutex resultMutex;
    forEachInParallel(due.size(), [&](std::size_t index) {
        const auto& [source, job] = *due[index];
        try {
            run(*this, job);
            // Locked only after the work, so jobs run side by side while onProgress is called by
            // one thread at a time with a rising count.
            const std::scoped_lock lock(resultMutex);
            ++result.baked;
            if (onProgress) onProgress(result.baked, due.size(), job.output);
        } catch (const std::exception& error) {
            const std::scoped_lock lock(resultMutex);
            result.errors.push_back(fmt::format("{}: {}: {}", source.string(), job.output, error.what()));
        }
    });
    return result;
}

}  // namespace bake
