#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "bake/Job.h"

namespace bake {

/// Brings an asset folder up to date with a plan, on all cores. What it made, and from which inputs, is noted in the
/// sibling folder "<out>.stamps", so the asset folder holds nothing but assets.
struct Oven {
    struct Result {
        std::size_t baked = 0;
        std::vector<std::string> errors;
    };

    fs::path out;
    fs::path cache{};    ///< optional: outputs by digest, which any number of ovens may share
    std::string word{};  ///< optional: only outputs whose name contains it
    std::function<void(std::size_t done, std::size_t total, const std::string& output)> onProgress{};

    Result bake(const Plan& plan) const;
};

}  // namespace bake
