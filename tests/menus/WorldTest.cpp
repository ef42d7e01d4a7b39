/*
 * Opens the world map, its leaderboard and the level entry with chosen numbers in the save, and
 * checks what they show and where they lead. The scenes are built anew after each change of the
 * save, mostly through enter, because they are to show what is stored at that moment. Damaged
 * values and description files are part of the input, and the pages must stay usable with them.
 * The rest is about touch: dragging the map, reaching the newest flag and leaving in a hurry.
 */
#include <climits>

#include <gmock/gmock.h>

#include "core/GameData.h"
#include "engine/widgets/EditBox.h"
#include "menus/shops/GameShop.h"
#include "menus/story/StoryBase.h"
#include "menus/title/WelcomeLogin.h"
#include "menus/world/SelectDifficult.h"
#include "menus/world/WorldMap.h"
#include "support/Battle.h"
#include "support/Visitor.h"

using namespace drive;
using namespace engine;
using testing::Contains;

namespace {

void enter(Visitor& game, Ref<Scene> scene) {
    director().replaceScene(std::move(scene));
    game.settle();
}

// The newest flag is the last one found, and a fully transparent picture on it stands for the
// portal. At least one flag must exist, since back is undefined on an empty list.
bool hasPortal() {
    return findAll<WorldMapFlag>().back()->flagPic->opacity() == 0;
}

}  // namespace

TEST(WorldMap, ShowsEveryOpenedLevelWhateverIsStored) {
    struct Case {
        int opened, shown, newestFlag;
    };
    // The newest flag is the larger of the two numbers, held between 0 and 12: 7 and 2 give 7, as
    // do 2 and 7, while -3 and -8 give 0 and INT_MAX gives 12.
    const Case cases[] = {
        {0, 0, 0}, {1, 0, 1},   {5, 5, 5},   {12, 11, 12},     {12, 12, 12},     {13, 12, 12},          {7, 2, 7},
        {2, 7, 7}, {13, 0, 12}, {-3, -8, 0}, {INT_MAX, 3, 12}, {0, INT_MAX, 12}, {INT_MIN, INT_MIN, 0},
    };
    Visitor game;
    game.openWorldMap();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.opened << ", " << c.shown);
        game.save({{"Card1_ActiScene", c.opened}, {"Card1_PassNum", c.shown}});
        enter(game, WorldMap::scene());
        game.wait(2);
        // Levels count from 0, so newest flag 5 means six flags.
        ASSERT_EQ(std::ssize(findAll<WorldMapFlag>()), c.newestFlag + 1);
        EXPECT_NO_THROW(game.pointOn(findAll<WorldMapFlag>().back(), "the newest flag"));
        // Both numbers are written back repaired, so the next visit finds them equal and in range.
        EXPECT_EQ(store().getInt("Card1_ActiScene"), c.newestFlag);
        EXPECT_EQ(store().getInt("Card1_PassNum"), c.newestFlag);
        // Level 12 has the portal where the other levels have the circle.
        EXPECT_EQ(hasPortal(), c.newestFlag == 12);
        EXPECT_EQ(findPicture("circle.png") != nullptr, c.newestFlag != 12);
    }
}

// The slot machine and the buttons lie over the map, and a larger picture of either could bury a flag.
TEST(WorldMap, OpensWithTheNewestFlagFreeToTap) {
    for (const Size screen : {Size{1280, 720}, Size{2340, 1080}, Size{1024, 768}}) {
        Visitor game({.screen = screen});
        game.openWorldMap();
        for (int level = 0; level <= 12; ++level) {
            // Equal numbers mean that no level is new, so the flag need not wait for a
            // celebration.
            game.save({{"Card1_ActiScene", level}, {"Card1_PassNum", level}});
            enter(game, WorldMap::scene());
            game.wait(1);
            game.go(game.pointOn(findAll<WorldMapFlag>().back(), "the newest flag"));
            EXPECT_TRUE(find<SelectDifficult>()) << "level " << level << " at width " << screen.width;
        }
    }
}

TEST(WorldMap, CelebratesANewLevelOnceAndThenShowsItsTrueStars) {
    Visitor game;
    game.openWorldMap();
    // Level 1 is open but has not been shown yet, which sets off the celebration. Level 0 was
    // finished with 2 stars.
    game.save({{"Card1_ActiScene", 1}, {"Card1_SceneId_0_Blink", 2}});
    game.heard();
    enter(game, WorldMap::scene());
    // The title is absent at 1.3 seconds and there at 1.7. On the second visit it must be there at
    // once.
    game.wait(1.3);
    EXPECT_FALSE(findText("Chapter I"));
    game.wait(0.4);
    EXPECT_TRUE(findText("Chapter I"));

    enter(game, WorldMap::scene());
    EXPECT_TRUE(findText("Chapter I"));
    game.wait(1);
    // Counts over both visits, as the sounds were last taken before the first. The second visit
    // must therefore be silent.
    EXPECT_THAT(game.heard().sounds, Contains("sound/successStar.wav").Times(1));
    // Two stars of three: two pictures of one kind and one of the other.
    EXPECT_EQ(findPictures("doneStar2.png").size(), 2u);
    EXPECT_EQ(findPictures("doneStar2_1.png").size(), 1u);
}

TEST(WorldMap, OneFingerDragsItAsFarAsItsEdges) {
    Visitor game;
    game.openWorldMap();
    const Node& land = *find<WorldMap>()->mapSprite;
    const Vec2 grip{560, 180};
    game.down(0, grip);
    // Far more than the map can follow, so it stops with its lower left corner in that of the
    // screen. The picture is the blurred one while it moves.
    game.move(0, grip + Vec2{2000, 2000});
    EXPECT_TRUE(findPicture("worldMapBlur.epng"));
    EXPECT_LT(boxOf(land).origin().length(), 0.1f);

    // A second finger must not move the map, though lifting it brings the sharp picture back. The
    // first finger stays down and can still drag.
    game.down(1, grip);
    game.move(1, {0, 0});
    EXPECT_LT(boxOf(land).origin().length(), 0.1f);
    game.up(1, {0, 0});
    EXPECT_TRUE(findPicture("worldMap.epng"));

    game.move(0, {-2000, -2000});
    // Dragged the other way, the map stops with its upper right corner at that of the 640 x 360
    // screen.
    EXPECT_NEAR(boxOf(land).right(), 640, 0.1);
    EXPECT_NEAR(boxOf(land).top(), 360, 0.1);
}

TEST(WorldMap, APageButtonDoesNotCutIntoTheWayOut) {
    Visitor game;
    game.openWorldMap();
    // The shop is only tapped, not waited for, so the tap on the exit comes while the page may
    // still be opening. The exit must win.
    game.tap(game.picture("shop.png"));
    game.go(game.picture("exitBtn.png"));
    EXPECT_TRUE(find<WelcomeLogin>());
    EXPECT_FALSE(find<GameShop>());
}

TEST(Leaderboard, CutsNamesToTheColumnAndStoresOnlyPlainOnes) {
    Visitor game;
    game.openWorldMap();
    game.tap(game.picture("rankBtn.png"));
    EXPECT_TRUE(findText("shadow"));
    EXPECT_FALSE(findText("MMMMMMMM"));

    // The button two levels above the edit box is hidden at first. The test shows it and moves it
    // to a free place, as it could not be tapped otherwise.
    Node* hiddenButton = find<EditBox>()->parent()->parent();
    hiddenButton->setVisible(true);
    hiddenButton->setPosition({400, 200});
    const auto typeName = [&game, hiddenButton](const char* name) {
        game.tap(*hiddenButton);
        game.tap(*find<EditBox>());
        find<EditBox>()->setText(name);
        // Releasing Enter confirms the name. The half second leaves time for it to be stored
        // before it is read back.
        game.engine().releaseKey(Key::Enter);
        game.wait(0.5);
        return store().getString("nickName");
    };
    EXPECT_EQ(typeName("Jimi7"), "Jimi7");
    EXPECT_TRUE(findText("Jimi7"));
    // A name with a space is refused, and "error" is stored in its place.
    EXPECT_EQ(typeName("a b"), "error");
}

TEST(LevelEntry, ResultsOpenTheHarderDifficulties) {
    struct Case {
        int result;
        const char* tapped;
        int difficulty;
    };
    // Result 3 opens Hard, and 4 or 5 opens Crazy as well. A tap on a locked one leaves the
    // difficulty at 0. Numbers out of range, such as 9 and -1, open nothing.
    const Case cases[] = {{0, "Hard", 0},  {2, "Hard", 0},  {3, "Hard", 1}, {3, "Crazy", 0},
                          {4, "Crazy", 2}, {5, "Crazy", 2}, {9, "Hard", 0}, {-1, "Hard", 0}};
    Visitor game;
    game.openWorldMap();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.result << ", " << c.tapped);
        game.save({{"Card1_SceneId_4_Blink", c.result}});
        enter(game, SelectDifficult::scene(4));
        game.go(game.text(c.tapped));
        game.go(game.picture("enterBattle.png"));
        EXPECT_TRUE(find<StoryBase>());
        EXPECT_EQ(GameData::getInstance()->sceneId, 4);
        EXPECT_EQ(GameData::getInstance()->difficulty, c.difficulty);
    }
}

TEST(LevelEntry, ShowsItsOwnDescriptionAndNoneFromAMalformedFile) {
    const auto entry = [](const std::string& id, const std::string& name) {
        return "<dict>" + id + "<key>sceneName</key><string>" + name +
               "</string><key>diff2Detail</key><string>Harder</string></dict>";
    };
    const std::string zero = "<key>id</key><integer>0</integer>";
    // Two entries carry id 0, and the later one, Meadow, is expected. The entry with id 1 belongs
    // to another level.
    const std::string good = "<plist><array>" + entry(zero, "Old") + entry(zero, "Meadow") +
                             entry("<key>id</key><integer>1</integer>", "Farms") + "</array></plist>";
    const TempFolder folder;
    Visitor game({.overrides = folder.path()});
    // Result 3 is what opens Hard, whose description is looked for below.
    game.openWorldMap({{"Card1_SceneId_0_Blink", 3}});

    folder.write("scene0_detail.xml", good);
    enter(game, SelectDifficult::scene(0));
    EXPECT_TRUE(findText("Meadow"));
    game.tap(game.text("Hard"));
    EXPECT_TRUE(findText("Harder"));

    // In turn: a file cut off in the middle, bytes that are no text, an entry outside the array,
    // and an array with a bare string and an entry without an id. That last entry must not pass
    // for level 0.
    for (const std::string& bad :
         {good.substr(0, good.size() / 2), std::string("\xff\xfe"), "<plist>" + entry(zero, "Meadow") + "</plist>",
          "<plist><array><string>0</string>" + entry("", "Meadow") + "</array></plist>"}) {
        folder.write("scene0_detail.xml", bad);
        enter(game, SelectDifficult::scene(0));
        for (const Label* label : findAll<Label>()) {
            // Only the names of the difficulties and empty labels may remain, so half-read text
            // would show up here. The battle can still be entered.
            EXPECT_THAT(label->text(), testing::AnyOf("", "Normal", "Hard", "Crazy")) << bad;
        }
        game.go(game.picture("enterBattle.png"));
        EXPECT_TRUE(find<StoryBase>());
    }
}
