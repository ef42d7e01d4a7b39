// What keeps the game fast and small, counted rather than timed.
#include <map>
#include <set>
#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bench/BusyBattle.h"
#include "drive/Look.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "loading/EncryptedPicture.h"

using namespace engine;
using testing::IsEmpty;

namespace {

// Drawing is slow where there is no GPU, and no count here depends on the number of pixels.
constexpr Size kSmallScreen{320, 180};

// Frames are sorted by whether a label's identity, text or width changed across them, and layouts
// are summed for both kinds. The floor of 30 unchanged frames keeps the zero from passing for want
// of such frames, and the last check proves that the counter does count.
TEST(Cost, AFrameInWhichNoTextChangedLaysOutNone) {
    drive::Driver game({.screen = kSmallScreen});
    bench::BusyBattle battle(game, 10);
    // Asking for its size has a label catch up, so that no layout is put off to a later frame.
    const auto texts = [] {
        // The label's address is part of the key, so labels with equal text stay apart, and one
        // that appears or goes counts as a change.
        std::set<std::tuple<const Label*, std::string, float>> all;
        for (const Label* label : drive::findAll<Label>()) all.emplace(label, label->text(), label->size().width);
        return all;
    };

    std::map<bool, int> frames;
    std::map<bool, long> layouts;
    for (int frame = 0; frame < 120; ++frame) {
        const auto before = texts();
        // Read after texts(), which may itself lay out stale labels; those are not charged to this
        // frame. The second texts() runs before the counter is read again, so layouts it catches
        // up on are charged.
        const long count = textLayoutCount();
        battle.frame();
        game.draw();
        const bool hasChanged = texts() != before;
        ++frames[hasChanged];
        layouts[hasChanged] += textLayoutCount() - count;
    }
    EXPECT_GT(frames[false], 30);
    EXPECT_EQ(layouts[false], 0);
    EXPECT_GT(layouts[true], 0);
}

TEST(Cost, NoUnitFrameIsReadFromDiskDuringPlay) {
    std::set<std::string> read;
    drive::Driver game({.screen = kSmallScreen, .decodesInBackground = true});
    game.finishLoading();
    // Set only once loading has finished, so that just the reads from here on are noted.
    files().setReadHook([&](std::string_view name, Bytes content) {
        read.emplace(name);
        return decryptIfMarked(name, std::move(content));
    });

    bench::BusyBattle battle(game, 100);
    for (int picture = 0; picture < 40; ++picture) {
        battle.play(13);
        game.draw();
    }
    // Finding the map proves that the hook saw reads; without this, the empty set below could mean
    // that nothing was recorded.
    EXPECT_THAT(read, testing::Contains("battleMap012.epng"));
    std::erase_if(read, [](const std::string& name) { return !name.starts_with("char/") && !name.starts_with("fx/"); });
    EXPECT_THAT(read, IsEmpty());
}

TEST(Cost, ABusyBattleTakesFewDrawCallsWhateverWasShownBefore) {
    drive::Driver game;
    game.finishLoading();
    // Clutter that takes up all but a tenth of an atlas page.
    Image block(500, 500);
    std::ranges::fill(block.pixels, Pixel{0, 0, 0, 255});
    for (int i = 0; i < 46; ++i) {
        director().runningScene()->addChild(make<Sprite>(make<Texture>("", trim(block)).get()));
    }
    game.draw();

    bench::BusyBattle battle(game, 100);
    for (int picture = 0; picture < 60; ++picture) {
        battle.play(13);
        const FrameCost cost = game.draw();
        // The floor makes sure that there is a crowd to draw: over 300 quads in at most 25 calls
        // means more than 12 quads a call.
        ASSERT_GT(cost.quads, 300);
        ASSERT_LE(cost.drawCalls, 25) << picture;
    }
}

TEST(Cost, NothingOfABattleOutlivesItsRestart) {
    drive::Driver game({.screen = kSmallScreen});
    // Weak references, so that watching a node or texture does not keep it alive.
    std::vector<Weak<Node>> seen;
    std::vector<Weak<Texture>> pictures;
    for (int restart = 0; restart < 3; ++restart) {
        bench::BusyBattle battle(game, 100);
        game.draw();
        std::vector<std::string> survivors;
        // The list is emptied as it is checked, and filled again below from the current battle. In
        // the first round it is empty, so the rounds after it do the checking, once the old battle
        // is destroyed and a new one drawn.
        for (const Weak<Node>& node : std::exchange(seen, {})) {
            if (node) survivors.push_back(drive::classOf(*node));
        }
        for (const Weak<Texture>& picture : std::exchange(pictures, {})) {
            // A texture may outlive the battle if the cache still holds that same one under its
            // name.
            if (picture && textures().find(picture->name()) != picture) survivors.push_back(picture->name());
        }
        EXPECT_THAT(survivors, IsEmpty());
        EXPECT_EQ(textures().find("battleMap012.epng"), nullptr);

        // Often enough to meet what lives only for a moment, as arrows and blasts do.
        for (int look = 0; look < 60; ++look) {
            battle.play(10);
            for (Node* node : drive::nodes()) seen.emplace_back(node);
        }
        for (const Sprite* sprite : drive::findAll<Sprite>()) pictures.emplace_back(sprite->texture());
    }
}

TEST(Cost, ALongBattleDoesNotPileUpNodes) {
    drive::Driver game;
    bench::BusyBattle battle(game, 100);
    // The node count swings as things come and go, so peaks are compared, sampled once a second
    // for a minute.
    const auto mostNodesInAMinute = [&] {
        std::size_t most = 0;
        for (int second = 0; second < 60; ++second) {
            battle.play(60);
            most = std::max(most, drive::nodes().size());
        }
        return most;
    };
    const std::size_t early = mostNodesInAMinute();
    battle.play(5 * 60 * 60);
    // A quarter more is allowed for chance: an early peak of 200 lets the later one reach 249.
    EXPECT_LT(mostNodesInAMinute(), early * 5 / 4);
}

}  // namespace
