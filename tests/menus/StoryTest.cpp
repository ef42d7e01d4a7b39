/*
 * Follows the dialogue of the story as it is typed, by matching each character of the label with
 * the sprite that draws it. The TalkBox tests put lines of their own on an empty scene and call
 * FontAni directly, to try bursts, coloured brackets and odd texts. The last test plays the real
 * dialogue of the levels 0 to 12 by touch and checks that each letter has been on the box at some
 * pause.
 */
#include <algorithm>
#include <cstring>
#include <set>

#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/Text.h"
#include "menus/shops/GameShop.h"
#include "menus/shops/GameUpgrade.h"
#include "menus/story/FontAni.h"
#include "menus/story/StoryBase.h"
#include "support/Visitor.h"

using namespace drive;
using namespace engine;

namespace {

/// The letters of the talk box that can be seen now, of one colour or of any.
std::string typed(std::optional<Color> colour = {}) {
    // Spaces have no sprite and drop out, so "Who is" reads as "Whois". Without a label the result
    // is empty.
    std::string seen;
    Label* label = find<Label>();
    for (int i = 0; label && i < std::ssize(label->text()); ++i) {
        const Sprite* letter = label->letter(i);
        if (letter && letter->isVisible() && (!colour || letter->color() == colour)) seen += label->text()[i];
    }
    return seen;
}

/// A talk box with lines of the test's own.
struct TalkBox : testing::Test {
    // Calls the typing step itself instead of touching the screen, so the place of the box does
    // not matter.
    void tap(double thenWait) {
        FontAni::setTypingCusFontAni(lines, director().runningScene());
        game.wait(thenWait);
    }
    // The scene that Visitor starts with is swapped for an empty one, so that the first tap has to
    // build the box.
    void SetUp() override {
        director().replaceScene(make<Scene>());
        game.settle();
    }

    Visitor game;
    std::vector<DialogueLine> lines;
};

}  // namespace

TEST_F(TalkBox, TypesInBurstsAndIgnoresTapsInBetween) {
    lines = {{"head0005.epng", 1, "DRAGON: <Death comes>,Your highness."}, {"head0004.epng", 0, "Who is saying?"}};
    tap(0.5);
    EXPECT_EQ(typed(), "DRAGON:");
    // This tap comes half a second into the first burst, which then runs on to its comma. If the
    // tap counted, the rest of the sentence would be there too.
    tap(3);
    EXPECT_EQ(typed(), "DRAGON:<Deathcomes>,");
    EXPECT_EQ(typed(kMintText), "<Deathcomes>");
    // 320 is the middle of the 640 wide screen. A speaker with 1 stands in the right half and one
    // with 0 in the left.
    EXPECT_GT(game.picture("head0005_.epng").x, 320);

    tap(3);
    EXPECT_EQ(typed(), "DRAGON:<Deathcomes>,Yourhighness.");
    EXPECT_TRUE(findPicture("head0005.epng"));
    EXPECT_FALSE(game.isStoryOver());

    tap(0.1);
    // The story counts as over as soon as its last line has begun, well before that line is typed
    // out.
    EXPECT_TRUE(game.isStoryOver());
    EXPECT_LT(game.picture("head0004.epng").x, 320);
    tap(3);
    EXPECT_EQ(typed(), "Whoissaying?");
}

TEST_F(TalkBox, GetsPastEmptyLinesAndUnmatchedBrackets) {
    // Each of the four lines uses up one tap, the two without letters as well. Only a closed pair
    // of brackets is coloured, so "<c" and "d>" keep the plain colour.
    for (const char* text : {"", "  ", "<a> b <c", "d> e"}) lines.push_back({"head0000.epng", 0, text});
    tap(1);
    tap(1);
    tap(1);
    EXPECT_EQ(typed(), "<a>b<c");
    EXPECT_EQ(typed(kMintText), "<a>");
    tap(1);
    EXPECT_EQ(typed(kMintText), "");
    EXPECT_TRUE(game.isStoryOver());
}

TEST_F(TalkBox, ABoxWithoutATypistGetsOneAndGoesOnToTheArrows) {
    lines = {{"head0004.epng", 0, "KINGTHUR: Who is saying?"}};
    Node& scene = *director().runningScene();
    // Only the node that createBgPic returns is taken out again. The next tap has to type in spite
    // of that.
    FontAni::createBgPic(&scene, "head0004.epng", 0)->removeFromParent();
    game.frame();

    tap(3);
    EXPECT_EQ(typed(), "KINGTHUR:Whoissaying?");
    EXPECT_TRUE(game.isStoryOver());
    game.tap(game.picture("arrow.png"));
    game.settle();
    // Either page will do, since the first arrow found on the screen is the one tapped.
    EXPECT_TRUE(find<GameShop>() || find<GameUpgrade>());
}

// A line with too few stop marks would lose its first row before that is typed.
TEST(Story, EveryLetterOfEveryLevelIsShownOnTheBoxInAtMostTwoRows) {
    Visitor game;
    for (int level = 0; level <= 12; ++level) {
        GameData::getInstance()->sceneId = level;
        director().replaceScene(StoryBase::scene(level, 0));
        game.settle();
        for (const DialogueLine& line : dialogueOf(level)) {
            const std::string_view text = line.text;
            SCOPED_TRACE(text);
            // Starts as blanks of the same length, so that spaces match without a sprite. Letters
            // gather here over the pauses, because a row may have moved off the box by the next
            // one.
            std::string seen(text.size(), ' ');
            // A burst ends at a stop mark, so a line needs as many taps as it has marks. "DRAGON:
            // <Death comes>,Your highness." has a comma and a full stop and takes two; the colon
            // does not count.
            for (auto taps = std::ranges::count_if(text, [](char c) { return std::strchr(",.!?;", c); }); taps;
                 --taps) {
                game.tap({320, 180});
                game.wait(4.5);
                const Rect box = boxOf(*findPicture("talkBg.png"));
                std::set<float> rows;
                for (int i = 0; i < std::ssize(text); ++i) {
                    const Sprite* letter = find<Label>()->letter(i);
                    // A letter that can be drawn but lies outside the box, such as one in a row
                    // that has scrolled away, does not count as shown.
                    if (!letter || !letter->isShown() || !box.contains(boxOf(*letter).centre())) continue;
                    seen[i] = text[i];
                    rows.insert(std::round(letter->position().y));
                }
                EXPECT_LE(rows.size(), 2u);
            }
            EXPECT_EQ(seen, text);
        }
        EXPECT_TRUE(game.isStoryOver()) << level;
    }
}
