/*
 * Keeps the saved game in a map and copies its changes to a database file. Setters and `remove`
 * touch only the map and note the key as unsaved; `commit` then has `save` write the noted keys.
 * They are forgotten only after success, so a failed save is repeated with everything changed
 * since. The state of the file decides whether `save` writes, first moves the file away, or leaves
 * it alone.
 */
#include "engine/io/Store.h"

#include <cstdio>
#include <utility>

#include <fmt/format.h>

#include "engine/base/Numbers.h"
#include "engine/io/StoreFile.h"

namespace engine {
namespace {

using store_file::Outcome;

constexpr int kFramesBetweenRetries = 60;

/// Unlike fmt's own printing, it does not throw when the disk under standard error is full too.
void tell(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

Store::Store(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    file_ = folder / "save.sqlite";
    load();
}

Store::~Store() {
    flush();
}

int Store::getInt(std::string_view key, int fallback) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? fallback : wholeNumber<int>(entry->second).value_or(fallback);
}

std::string Store::getString(std::string_view key, std::string_view fallback) const {
    return find(key).value_or(std::string(fallback));
}

std::optional<std::string> Store::find(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? std::nullopt : std::optional(entry->second);
}

void Store::setInt(std::string_view key, int value) {
    setString(key, std::to_string(value));
}

void Store::setString(std::string_view key, std::string_view value) {
    if (const auto entry = values_.find(key); entry != values_.end() && entry->second == value) return;
    values_.insert_or_assign(std::string(key), std::string(value));
    unsavedKeys_.emplace(key);
}

void Store::remove(std::string_view key) {
    // The key is noted although its value is gone: a noted key without a value is what makes the
    // writer delete the row.
    if (values_.erase(std::string(key)) > 0) unsavedKeys_.emplace(key);
}

void Store::commit() {
    // After a failure the counter is 60, so 59 calls return here and the 60th tries again. It
    // counts only while something is unsaved.
    if (unsavedKeys_.empty() || --framesUntilRetry_ > 0) return;
    // With no file the keys are dropped as if saved, or the set would go on growing.
    if (file_.empty() || save()) {
        unsavedKeys_.clear();
        framesUntilRetry_ = 0;
    } else {
        framesUntilRetry_ = kFramesBetweenRetries;
    }
}

void Store::flush() {
    framesUntilRetry_ = 0;
    commit();
}

void Store::load() {
    const Outcome outcome = store_file::read(file_, values_);
    if (outcome == Outcome::Busy) {
        // Nothing leads out of this state, so `save` fails for as long as this store lives.
        fileState_ = FileState::Locked;
    } else if (outcome != Outcome::Done) {
        // Set before the move is tried: if the move fails, the state remains and `save` tries it
        // again.
        fileState_ = FileState::Unreadable;
        setAside();
    }
}

bool Store::save() {
    if (fileState_ == FileState::Unreadable) setAside();
    const Outcome outcome =
        fileState_ == FileState::Usable ? store_file::write(file_, values_, unsavedKeys_) : Outcome::Failed;
    if (outcome == Outcome::Damaged) {
        fileState_ = FileState::Unreadable;
        return setAside() && store_file::write(file_, values_, unsavedKeys_) == Outcome::Done;
    }
    // Meeting another copy of the game in the middle of its own save is no trouble worth a word.
    if (outcome == Outcome::Failed && !std::exchange(hasComplained_, true)) {
        const char* outlook = fileState_ == FileState::Locked
                                  ? "another program held it at launch, so nothing is saved until the next one"
                                  : "the game goes on, and saves when it can";
        tell(fmt::format("Cannot save to {}; {}.", file_.string(), outlook));
    }
    return outcome == Outcome::Done;
}

bool Store::setAside() {
    std::error_code error;
    std::string aside;
    // The empty name lets the loop body run once before the test. If a file ending in
    // `.unreadable-1` exists, the next try is `.unreadable-2`, so no earlier copy is overwritten.
    for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number) {
        aside = fmt::format("{}.unreadable-{}", file_.string(), number);
    }
    std::filesystem::rename(file_, aside, error);
    if (error) return false;
    // Whoever tries to rescue the file needs the journal of an interrupted save as well.
    std::filesystem::rename(file_.string() + "-journal", aside + "-journal", error);
    tell(fmt::format("The saved game could not be read, and is kept as {}.", aside));

    fileState_ = FileState::Usable;
    // The next write creates a new file, so it needs every value in memory and not just the
    // changed ones.
    for (const auto& [key, value] : values_) unsavedKeys_.insert(key);
    return true;
}

}  // namespace engine
