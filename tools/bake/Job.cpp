/*
 * Collects the jobs of a bake and names their inputs by digest. Plan::add runs a source's reader,
 * checks each output name and keeps the first job for it; bad names, duplicates and exceptions
 * become error lines, so the caller has to look at errors().
 */
#include "bake/Job.h"

#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <glib.h>

namespace bake {
namespace {

bool staysInsideFolder(const fs::path& name) {
    // Refuses "", "/a", "a/" and "a/../b". In a normal relative path ".." can only stand at the
    // front, so checking the first part is enough.
    return name.has_filename() && name.is_relative() && name.native() == name.lexically_normal().native() &&
           *name.begin() != "..";
}

}  // namespace

std::string digestOf(std::initializer_list<std::string_view> inputs) {
    const std::unique_ptr<GChecksum, decltype(&g_checksum_free)> sum(g_checksum_new(G_CHECKSUM_SHA256),
                                                                     g_checksum_free);
    for (const std::string_view input : inputs) {
        // The length keeps ("ab", "c") apart from ("a", "bc").
        const std::string framed = fmt::format("{}:{}", input.size(), input);
        g_checksum_update(sum.get(), reinterpret_cast<const guchar*>(framed.data()), std::ssize(framed));
    }
    return g_checksum_get_string(sum.get());
}

Job readyJob(std::string output, std::string bytes) {
    // Must come before the bytes are moved into the closure, or the digest would be that of a
    // moved-from string.
    std::string digest = digestOf({bytes});
    return {std::move(output), std::move(digest), [bytes = std::move(bytes)] { return bytes; }};
}

void Plan::add(const fs::path& source, const std::function<std::vector<Job>()>& read) {
    try {
        for (Job& job : read()) {
            const std::string output = job.output;
            if (!staysInsideFolder(output)) throw std::runtime_error(fmt::format("\"{}\" is no asset name", output));
            // On a duplicate the entry is the earlier one, so the message can name its source.
            const auto [entry, isNew] = entriesByOutput.try_emplace(output, Entry{source, std::move(job)});
            if (!isNew) {
                errorLines.push_back(
                    fmt::format("{}: {} is also made by {}", source.string(), output, entry->second.source.string()));
            }
        }
    } catch (const std::exception& error) {
        errorLines.push_back(fmt::format("{}: {}", source.string(), error.what()));
    }
}

}  // namespace bake
