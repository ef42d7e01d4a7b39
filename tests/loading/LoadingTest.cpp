/*
 * Runs the loading screen on a simulated clock and then inspects the animations and textures it
 * has registered. One test loads the full assets on four screen sizes and follows the label up to
 * the hand-over to FollowMe. The other loads a copied asset folder with files taken out or
 * spoiled, and checks that the loss stays within the frames concerned. Both read the registry
 * through framesOf.
 */
#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "drive/Look.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/Files.h"
#include "loading/LoadingEnv.h"
#include "menus/title/FollowMe.h"
#include "support/TempFolder.h"

using namespace engine;
using namespace drive;
using testing::ElementsAre;

namespace {

// The result of find is dereferenced unchecked, so the animation must be registered. It may have
// no frames, as arrowA shows below, and then the list is empty.
std::vector<std::string> framesOf(std::string_view animation) {
    std::vector<std::string> names;
    for (const auto& frame : animations().find(animation)->frames) names.push_back(frame->name());
    return names;
}

TEST(Loading, CountsToAHundredRegistersEveryAnimationAndHandsOverOnEveryScreenClass) {
    for (const Size screen : {Size{1280, 720}, {2340, 1080}, {1024, 768}, {1900, 1000}}) {
        SCOPED_TRACE(screen.width);
        Driver game({.screen = screen});
        game.wait(0.9);
        const Label* label = findText("     Loading...");
        ASSERT_TRUE(label);

        // The label found at 0.9 seconds is read again on each poll, so it has to live until the
        // count reaches 100.
        ASSERT_TRUE(game.waitUntil([&] { return label->text() == "     Loading...100.0%"; }, 60));
        EXPECT_THAT(files().missing(), testing::IsEmpty());
        EXPECT_EQ(animations().size(), 102);
        EXPECT_EQ(framesOf("mon001A").at(6), "char/mon/001/atk/mon001A0006.png");
        EXPECT_EQ(framesOf("hero012LR").at(5), "char/hero/gun/gun3/walk/LR/hero012LR0005.png");
        EXPECT_THAT(framesOf("hero004B"), ElementsAre("char/hero/archer/bow1/walk/B/hero004B0000.png"));
        EXPECT_TRUE(textures().find("worldMap.epng"));

        const double loaded = game.now();
        game.finishLoading();
        EXPECT_NEAR(game.now() - loaded, 3, 0.1);
        EXPECT_TRUE(find<FollowMe>());
    }
}

TEST(Loading, AMissingBrokenOrCachedFrameCostsAtMostItself) {
    const std::string attack = "char/hero/gun/gun3/atk/hero012A000";
    const TempFolder assets;
    std::filesystem::copy(EMBERWATCH_ASSETS, assets.path(), std::filesystem::copy_options::recursive);
    for (const std::string& name : {attack + "2.png", std::string("fx/flash/flash0002.png"),
                                    std::string("arrowA0000.png"), std::string("worldMap.epng"), attack + "0.png"}) {
        // remove returns false for a path that does not exist, so a renamed asset stops the test
        // here.
        ASSERT_TRUE(std::filesystem::remove(assets.path() / name));
    }
    // These two exist again but hold no picture, while the other three stay absent. Of the frames
    // 0 to 2 of hero012A only number 1 can then be used.
    assets.write(attack + "0.png", "no picture");
    assets.write("worldMap.epng", "no picture");

    Driver game({.assets = assets.path(), .decodesInBackground = true});
    // Puts one of the six frames of mon002F into the cache ahead of the loading, which must still
    // list it in its place.
    ASSERT_TRUE(textures().load("char/mon/002/walk/F/mon002F0005.png"));
    game.finishLoading();

    EXPECT_EQ(animations().size(), 102);
    EXPECT_THAT(framesOf("hero012A"), ElementsAre(attack + "1.png"));
    EXPECT_EQ(framesOf("mon001A").size(), 7);
    // WhenSorted compares a sorted copy with the list itself, so this holds only if the frames
    // already stand in the order of their names.
    EXPECT_THAT(framesOf("mon002F"), testing::AllOf(testing::SizeIs(6), testing::WhenSorted(framesOf("mon002F"))));
    EXPECT_EQ(framesOf("flash").size(), 2);
    // An animation that has lost its only frame still counts among the 102.
    EXPECT_EQ(framesOf("arrowA").size(), 0);
}

}  // namespace
