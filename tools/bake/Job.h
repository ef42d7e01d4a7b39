#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/Files.h"

namespace bake {

/// How to make one file of the game's asset folder.
struct Job {
    std::string output;                 ///< its name inside that folder
    std::string digest;                 ///< of everything that its bytes depend on, the code that makes them included
    std::function<std::string()> make;  ///< returns the bytes or throws; runs on any thread, beside other jobs
};

std::string digestOf(std::initializer_list<std::string_view> inputs);

/// A job for bytes that are cheap enough to work out on every run.
Job readyJob(std::string output, std::string bytes);

/// All that there is to bake. Each kind of asset (pictures, levels, ...) is a function that adds its jobs to the plan.
class Plan {
public:
    struct Entry {
        fs::path source;
        Job job;
    };

    /// Adds the jobs that `read` finds in a source. What it throws becomes an error under the source's name, so
    /// one faulty source does not hold up the others.
    void add(const fs::path& source, const std::function<std::vector<Job>()>& read);

    /// By the name of their output.
    const std::map<std::string, Entry>& entries() const { return entriesByOutput; }
    const std::vector<std::string>& errors() const { return errorLines; }

private:
    std::map<std::string, Entry> entriesByOutput;
    std::vector<std::string> errorLines;
};

}  // namespace bake
