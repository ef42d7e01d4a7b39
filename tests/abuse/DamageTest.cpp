// The game goes on whatever has happened to its files.
#include <cstdlib>
#include <regex>

#include <gtest/gtest.h>

#include "abuse/SavedGames.h"
#include "abuse/Tour.h"
#include "engine/audio/AudioDevice.h"
#include "engine/io/Store.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace abuse {
namespace {

/// In a process of its own, since a launch needs fresh globals and a crash should name its cause.
void expectTourToEnd(const drive::Options& options, const TourPlan& plan) {
    const auto run = [&] {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        drive::Driver game(options);
        tour(game, plan);
    };
    EXPECT_EXIT((run(), std::exit(0)), testing::ExitedWithCode(0), "");
}

/// The game's assets, as links that can be broken one by one.
class DamagedAssets : public testing::Test {
protected:
    enum Damage { kMissing, kCutShort };

    DamagedAssets() {
        for (const auto& entry : fs::recursive_directory_iterator(EMBERWATCH_ASSETS)) {
            if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
            restore(names.emplace_back(entry.path().lexically_relative(EMBERWATCH_ASSETS)));
        }
    }

    void restore(const fs::path& name) const {
        fs::remove(folder.path() / name);
        fs::create_directories((folder.path() / name).parent_path());
        fs::create_symlink(EMBERWATCH_ASSETS / name, folder.path() / name);
    }
    void spoil(const fs::path& name, Damage damage) const {
        const std::string content = folder.read(name);
        fs::remove(folder.path() / name);
        if (damage == kCutShort) folder.write(name, content.substr(0, content.size() / 2));
    }

    TempFolder folder;
    std::vector<fs::path> names;
};

class DamagedKind : public DamagedAssets, public testing::WithParamInterface<const char*> {};

// With the real decoders, renderer and mixer.
TEST_P(DamagedKind, LeavesTheGameRunning) {
    for (const Damage damage : {kCutShort, kMissing}) {
        int spoiled = 0;
        for (const fs::path& name : names) {
            if (!std::regex_search(name.string(), std::regex(GetParam()))) continue;
            spoil(name, damage);
            ++spoiled;
        }
        ASSERT_GT(spoiled, 0);
        expectTourToEnd({.screen = {320, 180},
                         .assets = folder.path(),
                         .decodesInBackground = true,
                         .openAudio = engine::openSoundCard},
                        {.draws = true});
    }
}

// Everything; the odd frames of each animation and about half of the rest; the roads; the waves and the font.
INSTANTIATE_TEST_SUITE_P(Assets, DamagedKind, testing::Values(".", "[13579a-m]\\.", "movePnts", "mons\\.plist|ttf"));

// Too long for every day: tools/abuse runs it.
TEST_F(DamagedAssets, DISABLED_AnyOneLeavesTheGameRunning) {
    for (const fs::path& name : names) {
        const std::string file = name;
        TourPlan plan{.draws = file.ends_with(".ttf")};
        std::sscanf(file.c_str(), "scene%d_%d", &plan.level, &plan.difficulty);
        if (std::sscanf(file.c_str(), "battleMap%d", &plan.level) == 1) --plan.level;
        drive::Options options{.assets = folder.path()};
        if (file.ends_with(".mp3") || file.ends_with(".wav")) options.openAudio = engine::openSoundCard;

        for (const Damage damage : {kCutShort, kMissing}) {
            // To the game's loader threads, a picture that is cut short is the same as none.
            if (damage == kCutShort && file.ends_with("png")) continue;
            SCOPED_TRACE(file + (damage == kMissing ? " is missing" : " is cut short"));
            spoil(name, damage);
            expectTourToEnd(options, plan);
        }
        restore(name);
    }
    std::printf("%zu assets were damaged in turn.\n", names.size());
}

TEST(DamagedSave, AnyValueUnderEveryKeyLeavesTheGameRunning) {
    for (const std::string& value : nonsenseValues()) {
        SCOPED_TRACE(value.substr(0, 30));
        const auto save = [&] {
            for (const std::string& key : allKeys()) engine::store().setString(key, value);
        };
        expectTourToEnd({.beforeLaunch = save}, {});
    }
}

}  // namespace
}  // namespace abuse
