/*
 * Tests timers and actions by stepping a stage frame by frame, 60 to the second unless a rate is
 * given. Nodes are added to the scene, given timers or actions, and after an exact number of
 * frames their pose, size or log is compared. Most cases turn on time that does not fit whole
 * frames: what is left over must carry on to the next run or action.
 */
#include "Stage.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Image.h"
#include "engine/scene/ProgressBar.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Timers = Stage;
using Actions = Stage;

Ref<Texture> blankTexture(int side) {
    // Has a size but no pixels; the size is what tells the pictures apart.
    return make<Texture>("", Picture{{side, side}, {}});
}

TEST_F(Timers, RunInTheRightFrames) {
    const struct {
        const char* what;
        Timing timing;
        std::vector<int> frames;
    } cases[] = {
        {"one more run than repeats", {.interval = 0.4f, .repeats = 2}, {24, 48, 72}},
        {"first after the delay", {.interval = 0.5f, .repeats = 1, .delay = 0.1f}, {6, 36}},
        {"no delay is the next frame", {.interval = 1, .repeats = 1, .delay = -0.14f}, {1, 60}},
        {"no interval is once a frame", {.repeats = 1, .delay = 0.1f}, {6, 7}},
        {"short intervals catch up", {.interval = 0.01f, .repeats = 4}, {1, 2, 2, 3, 3}},
        {"remainders carry over", {.interval = 0.025f, .repeats = 3}, {2, 3, 5, 6}},
    };
    for (const auto& [what, timing, expected] : cases) {
        std::vector<int> ran;
        int frame = 1;
        scene().schedule("timer", timing, [&](float) { ran.push_back(frame); });
        for (; frame < 100; ++frame) frames(1);
        EXPECT_THAT(ran, ElementsAreArray(expected)) << what;
        EXPECT_FALSE(scene().isScheduled("timer")) << what;
    }
}

TEST_F(Timers, WaitForTheStageRestartAndMayRenewThemselves) {
    struct Ticker : Node {
        void tick() {
            if (++ticks < 2) scheduleOnce(&Ticker::tick, 0.5f);
        }
        int ticks = 0;
    };
    const Ref<Ticker> ticker = make<Ticker>();
    ticker->scheduleOnce(&Ticker::tick, 0.5f);
    // A second off the stage must not count toward the half second.
    frames(60);
    scene().addChild(ticker);
    frames(29);
    // Scheduling again starts the 30 frames anew; otherwise the timer would run in the next frame.
    ticker->scheduleOnce(&Ticker::tick, 0.5f);
    frames(29);
    EXPECT_EQ(ticker->ticks, 0);
    frames(1);
    EXPECT_EQ(ticker->ticks, 1);
    frames(90);
    EXPECT_EQ(ticker->ticks, 2);
}

TEST_F(Actions, InstantOnesRunThroughInOneFrameAndWhatTheyStartWaitsForTheNext) {
    Node* node = scene().addChild(make<Node>());
    Node* later = scene().addChild(make<Node>());
    // The zero delay costs no frame, and the sequence goes on after removing its own node. The
    // short delay does end the frame, and as the node is gone by then, "never" is not logged.
    node->run(sequence(call(logs("a")), delay(0), call([&] { later->run(call(logs("started"))); }), removeSelf(),
                       call(logs("b")), delay(0.001f), call(logs("never"))));
    later->run(delay(1));
    frames(1);
    EXPECT_THAT(takeLog(), ElementsAre("a", "b"));
    frames(5);
    EXPECT_THAT(takeLog(), ElementsAre("started"));
}

TEST_F(Actions, AChainOfMovesKeepsItsSpeedAtAnyFrameRate) {
    // Each stride covers 7 points in 0.07 s, so three seconds make 300. At 30 frames a second a
    // stride lasts 2.1 frames, and losing the remainder each time would slow the walker.
    for (const int rate : {30, 60}) {
        Node* walker = scene().addChild(make<Node>());
        const std::function<void()> stride = [&] {
            // Called from within the very sequence it stops, so an action must survive being
            // stopped by its own callback.
            walker->stopAction(1);
            walker->run(sequence(moveTo(0.07f, walker->position() + Vec2(7, 0)), call(stride)), 1);
        };
        stride();
        frames(3 * rate, rate);
        EXPECT_THAT(walker->position(), IsAt(300, 0)) << rate;
        walker->removeFromParent();
    }
}

TEST_F(Actions, PoseTheirNode) {
    ProgressBar* bar = scene().addChild(make<ProgressBar>());
    bar->setRotation(90);
    bar->run(spawn(moveBy(1, {10, 0}), jumpTo(1, {0, 10}, 20, 1), rotateBy(1, -180), scaleTo(1, 3, -1), fadeOut(1),
                   progressTo(1, 100), blink(1, 3)));
    bar->run(moveBy(0.5f, {100, 0}));
    frames(30);
    // Movements running together add up. Halfway, x is 5 + 100, and y is 5 of the way to 10 plus
    // the jump's full height of 20.
    EXPECT_THAT(bar->position(), IsAt(105, 25));
    EXPECT_NEAR(bar->rotation(), 0, 0.01);
    EXPECT_THAT(bar->scale(), IsAt(2, 0));
    EXPECT_EQ(bar->opacity(), 127);
    EXPECT_NEAR(bar->percentage(), 50, 0.01);
    frames(30);
    EXPECT_THAT(bar->position(), IsAt(110, 10));
    EXPECT_TRUE(bar->isVisible());

    bar->run(bezierTo(1, {110, 90}, {10, 90}, {10, 10}));
    frames(30);
    // The curve's midpoint weighs start, controls and end 1, 3, 3, 1: x = (110 + 330 + 30 + 10) /
    // 8 = 60 and y = (10 + 270 + 270 + 10) / 8 = 70.
    EXPECT_THAT(bar->position(), IsAt(60, 70));
}

TEST_F(Actions, RepeatsCountExactlyAndNeverHang) {
    Sprite* sprite = scene().addChild(make<Sprite>());
    sprite->run(sequence(repeat(moveBy(0.01f, {1, 0}), 7), repeat(call(logs("never")), 0), call(logs("done"))));
    // None of these three takes any time, so running them until time is used up would freeze the
    // frame.
    sprite->run(repeat(delay(0), 9'999'999));
    sprite->run(repeatForever(animate(Animation({}, 0.1f))));
    sprite->run(repeatForever(animate(Animation({blankTexture(4)}, 0))));
    frames(5);
    EXPECT_THAT(sprite->position(), IsAt(7, 0));
    EXPECT_THAT(log, ElementsAre("done"));
}

TEST_F(Actions, AnAnimationKeepsTheTimingItWasMadeWith) {
    Animation animation({blankTexture(10), blankTexture(20)}, 0.5f);
    // Zero loops still plays the pictures through once.
    animation.loops = 0;
    animation.restoresPicture = true;
    Sprite* sprite = scene().addChild(make<Sprite>());
    sprite->run(animate(animation));
    // Changed after the action was made, so the half second per picture must stay.
    animation.frameDelay = 0.01f;

    // The counts add up to frames 29, 31, 59 and 60: the second picture follows after 30 frames,
    // and at 60 the sprite is back to having no picture and no size.
    for (const auto& [frameCount, side] : {std::pair{29, 10}, {2, 20}, {28, 20}, {1, 0}}) {
        frames(frameCount);
        EXPECT_EQ(sprite->size(), Size(side, side));
    }
}

}  // namespace
}  // namespace engine
