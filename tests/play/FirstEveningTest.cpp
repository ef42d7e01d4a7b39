// A new player's first evening with the game, by taps alone, on each shape of screen.

#include <gtest/gtest.h>

#include "support/Battle.h"
#include "support/Visitor.h"
#include "towers/rings/RecipeSelectIcon.h"

using namespace drive;
using namespace engine;

namespace {

class FirstEvening : public testing::TestWithParam<Size> {
protected:
    // The level is written before any game starts, since device() hands the folder to each Visitor
    // as its overrides. Only level 0 on difficulty 0 is replaced.
    FirstEvening() {
        // One goblin, who paces up and down, and costs the third star if he lives to the end of it.
        const support::TestLevel level{
            .gold = 100, .life = 5, .lane = {{1000, 560}, {650, 560}, {1000, 560}, {650, 560}}};
        levels.write(roadsFileName(0), level.roadsFile());
        levels.write(monstersFileName(0, 0), level.monstersFile());
    }

    // Each Visitor made from these options uses the same saves folder, which is what makes a
    // second one a new launch on the same device.
    Options device() const { return {.screen = GetParam(), .data = saves.path(), .overrides = levels.path()}; }

    TempFolder levels;
    TempFolder saves;
};

void walkIntoThePrologue(Visitor& game) {
    game.openLevel(0);
    game.go(game.picture("enterBattle.png"));
    game.readStory();
    game.go(game.named("arrow1"));
    game.go(game.text("OK"));
}

// An ASSERT in here leaves only this function, so the caller wraps the call in
// ASSERT_NO_FATAL_FAILURE to end the test as well.
void winWithOneArcher(Visitor& game) {
    game.go(game.pointOn(support::Battle::point(7), "a build point"));
    for (const RecipeSelectIcon* icon : findAll<RecipeSelectIcon>()) {
        if (icon->getType() != static_cast<int>(support::Build::Archer)) continue;
        game.tap(*icon);
        // The tap can change the ring whose icons are being walked through, so the loop ends with
        // it.
        break;
    }
    ASSERT_TRUE(support::Battle::point(7)->tower());
    ASSERT_TRUE(game.waitUntil([] { return findPicture("start.png") != nullptr; }, 20));
    game.tap(game.picture("start.png"));
    ASSERT_TRUE(game.waitUntil([] { return findText("CONTINUE") != nullptr; }, 60));
    game.wait(5);
    game.go(game.text("CONTINUE"));
}

}  // namespace

TEST_P(FirstEvening, IsAllThereAfterANewLaunchUntilItsSlotIsDeleted) {
    {
        // The braces end this launch before the next begins, so whatever the second one finds must
        // have come from the saves folder.
        Visitor game(device());
        game.openWorldMap({}, 2);
        EXPECT_TRUE(findText("0/65"));
        EXPECT_FALSE(findText("Chapter I"));

        walkIntoThePrologue(game);
        ASSERT_NO_FATAL_FAILURE(winWithOneArcher(game));
        EXPECT_TRUE(findText("Chapter I"));
        EXPECT_TRUE(findText("3/65"));

        game.go(game.picture("upgrade.png"));
        game.tap(game.text("BUY"));
        game.go(game.text("OK"));

        game.go(game.picture("exitBtn.png"));
        game.go(game.picture("startBtn1.png"));
        game.go(game.card(3));
        // This looks at slot 3 while slot 2 already has its win.
        EXPECT_FALSE(findText("Chapter I")) << "another slot starts from nothing";
        game.tap(game.picture("laohuji/video.png"));
        game.wait(4);
    }
    {
        Visitor game(device());
        game.openWorldMap({}, 2);
        EXPECT_TRUE(findText("Chapter I"));
        EXPECT_TRUE(findText("3/65"));
        EXPECT_TRUE(findText("25")) << "ten crystals of welcome and fifteen for the win";
        game.go(game.picture("upgrade.png"));
        EXPECT_TRUE(findPicture("upgradeBottonSkill1_1.png"));
        EXPECT_TRUE(findText("1"));
        game.go(game.text("OK"));

        game.go(game.picture("exitBtn.png"));
        game.go(game.picture("startBtn1.png"));
        // The middle card is slot 2, the one with the win. It is deleted in this launch and looked
        // at in the next, so the deletion itself must have been saved.
        game.tap(*findPictures("deleCard.png").front());  // the middle card is drawn first
        game.tap(game.picture("doDeleCard.png"));
    }
    Visitor game(device());
    game.openWorldMap({}, 3);
    // Slot 3 has to keep its own crystals although its neighbour was deleted.
    EXPECT_TRUE(findText("50"));
    game.go(game.picture("exitBtn.png"));
    game.go(game.picture("startBtn1.png"));
    game.go(game.card(2));
    EXPECT_TRUE(findText("0/65"));
    EXPECT_FALSE(findText("Chapter I"));
    game.go(game.picture("upgrade.png"));
    // The skill bought in the first launch must be gone along with the stars and the chapter.
    EXPECT_FALSE(findPicture("upgradeBottonSkill1_1.png"));
}

// Each screen size gets a fixture of its own, and with it new, empty folders.
INSTANTIATE_TEST_SUITE_P(Screens, FirstEvening,
                         testing::Values(Size{1280, 720}, Size{2340, 1080}, Size{1024, 768}, Size{2560, 1080}));
