/*
 * Checks how nodes are placed, ordered and removed, and how the director changes scenes, pauses
 * and keeps time. Actors and timers write to the fixture's log, so a test can compare the exact
 * order of stage calls. A new scene is only requested by replaceScene and comes in with a later
 * frame, which is why frames() follows each request whose effect is checked. Tree and Scenes are
 * the same fixture under two names, to group the tests.
 */
#include "Stage.h"
#include "engine/io/MainQueue.h"
#include "engine/scene/Transition.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Tree = Stage;
using Scenes = Stage;

/// Logs its stage calls, and leaves and enters the way the battle's overlays and the world map do.
class Actor : public Node {
public:
    // Keeps a reference to the log, which must outlive the actor.
    Actor(std::string name, std::vector<std::string>& log) : log_(log) { setName(std::move(name)); }
    // Stops the whole director, not just this node; onEnterFinished starts it again. When one
    // actor follows another, the old one must therefore leave before the new one has entered, or
    // the game stays paused.
    void pause() override { director().pause(); }

    std::string removesParentAt;  ///< the call in which it takes its parent off the stage

protected:
    void onEnter() override { hear("enter"); }
    void onEnterFinished() override {
        hear("entered");
        director().resume();
    }
    void onExitStarted() override { hear("leaving"); }
    void onExit() override { hear("left"); }

private:
    // Logs before it removes, so the call that causes the removal comes ahead of those that follow
    // from it. An empty removesParentAt matches no call.
    void hear(const std::string& call) {
        log_.push_back(name() + " " + call);
        if (call == removesParentAt) parent()->removeFromParent();
    }

    std::vector<std::string>& log_;
};

// The parent's corner is at (200 - 50, 100 - 20) = (150, 80), which puts the child at (250, 100),
// 50 to the right of the anchor. Doubled and turned clockwise by 90 degrees, that becomes 100
// downwards: (200, 0). The parent's box is now 80 wide and 200 tall about (200, 100), so it starts
// at (160, 0); (250, 100) was inside before the turn and is not any more.
TEST_F(Tree, PlacesChildrenFromTheParentsCornerAndTurnsClockwise) {
    Node* parent = scene().addChild(make<Node>());
    parent->setSize({100, 40});
    parent->setAnchor({0.5f, 0.5f});
    parent->setPosition({200, 100});
    Node* child = parent->addChild(make<Node>());
    child->setPosition({100, 20});
    EXPECT_THAT(child->toScreen().origin, IsAt(250, 100));

    parent->setRotation(90);
    parent->setScale(2);
    EXPECT_THAT(child->toScreen().origin, IsAt(200, 0));
    EXPECT_THAT(parent->boundingBox().origin(), IsAt(160, 0));
    EXPECT_TRUE(parent->contains({0, {230, 10}, {}}));
    EXPECT_FALSE(parent->contains({0, {250, 100}, {}}));

    // At scale 0 there is no way back from the screen to the node's own points, so even its anchor
    // must count as outside.
    parent->setScale(0);
    EXPECT_FALSE(parent->contains({0, {200, 100}, {}}));
}

// The position puts the corner at (10, 20) and so the centre at (330, 200). Half of 640 x 360
// about that centre starts at (330 - 160, 200 - 90) = (170, 110).
TEST_F(Tree, ALayerIsPlacedByItsCornerAndScaledAboutItsCentre) {
    Layer* layer = scene().addChild(make<Layer>());
    layer->setPosition({10, 20});
    layer->setScale(0.5f);
    EXPECT_EQ(layer->boundingBox(), Rect(170, 110, 320, 180));
}

// A negative z comes before the parent, the rest after it. Once "a" has z 0 it goes ahead of "b"
// and "d", because arrival counts from being added and not from the change of z.
TEST_F(Tree, OrdersChildrenByZThenByArrival) {
    for (const auto& [name, z] : {std::pair{"a", 5}, {"b", 0}, {"c", -1}, {"d", 0}}) {
        scene().addChild(make<Node>(), z)->setName(name);
    }
    scene().setName("parent");
    scene().childByName("a")->setZOrder(0);
    scene().walk([this](Node& node) { log.push_back(node.name()); });
    EXPECT_THAT(log, ElementsAre("c", "parent", "a", "b", "d"));
}

TEST_F(Tree, ARemovedNodeOutlivesTheCallThatRemovedItAndThenDiesWithItsTimers) {
    const Weak<Node> node = scene().addChild(make<Node>());
    // The callback holds its own node, so the two keep each other alive until removal drops the
    // timer. That must wait until the call is over, since the callback still reads its captures
    // after removing the node.
    node->schedule("self-held", {}, [this, held = Ref<Node>(node.get()), node](float) {
        held->removeFromParent();
        log.emplace_back(node ? "alive" : "dead");
    });
    frames(3);
    EXPECT_THAT(log, ElementsAre("alive"));
    EXPECT_FALSE(node);
}

TEST_F(Tree, ANodeThatIsRemovedDuringAStageCallLeavesOnceAndHearsNothingAfterThat) {
    for (const char* call : {"enter", "entered", "leaving", "left"}) {
        SCOPED_TRACE(call);
        const Ref<Actor> family = make<Actor>("parent", log);
        family->addChild(make<Actor>("first", log))->removesParentAt = call;
        const Node* second = family->addChild(make<Actor>("second", log));
        // By this time the actor may already have removed the family from within the stage call;
        // removing it again must then do nothing. The family's Ref keeps it and "second" alive for
        // the checks.
        scene().addChild(family)->removeFromParent();

        EXPECT_FALSE(second->isOnStage());
        EXPECT_EQ(std::ranges::count(log, "parent left"), 1);
        EXPECT_EQ(takeLog().back(), "parent left");
    }
    // Leaving the stage paused the director, and no actor has entered since to resume it.
    EXPECT_TRUE(director().isPaused());
}

// The request alone logs nothing. With a fade both scenes are on stage for a while: "b" starts to
// leave and "c" enters, but only the 61st frame lets "b" go and reports "c" as entered. As the
// pause by "b" comes before the resume by "c", the director ends up running.
TEST_F(Scenes, TheOldOneHasLeftBeforeTheNewOneHasEntered) {
    director().replaceScene(sceneWith(make<Actor>("a", log)));
    EXPECT_THAT(log, ElementsAre());
    frames(1);
    director().replaceScene(sceneWith(make<Actor>("b", log)));
    frames(1);
    EXPECT_THAT(takeLog(), ElementsAre("a enter", "a entered", "a leaving", "a left", "b enter", "b entered"));

    director().replaceScene(make<FadeTransition>(1.0f, sceneWith(make<Actor>("c", log))));
    frames(60);
    EXPECT_THAT(takeLog(), ElementsAre("b leaving", "c enter"));
    frames(1);
    EXPECT_THAT(takeLog(), ElementsAre("b left", "c entered"));
    EXPECT_FALSE(director().isPaused());
    EXPECT_FALSE(director().isChangingScene());
}

// The scene that was on its way in was never shown, so it must not act as though it had been.
TEST_F(Scenes, AChangeDuringATransitionLeavesNoSceneHalfOnStageAndTheIncomingOneOnlyLeaves) {
    director().replaceScene(sceneWith(make<Actor>("a", log)));
    frames(1);
    takeLog();
    director().replaceScene(make<FadeTransition>(1.0f, sceneWith(make<Actor>("b", log))));
    frames(10);
    director().replaceScene(sceneWith(make<Actor>("c", log)));
    frames(1);
    // "b" gets no "entered", so it does not resume the director either; "c" does that once both
    // others have left.
    EXPECT_THAT(log, ElementsAre("a leaving", "b enter", "a left", "b leaving", "b left", "c enter", "c entered"));
    EXPECT_FALSE(director().isChangingScene());
}

// The timer belongs to the old scene and does not tick in the five paused frames. By the time the
// actor has entered and resumed the director, that scene is gone.
TEST_F(Scenes, APausedDirectorStillDeliversTouchesAndChangesScenes) {
    scene().schedule("tick", {}, logs("tick"));
    scene().listen({.ended = logs("tap")});
    director().pause();
    frames(5);
    tap({1, 1});
    director().replaceScene(sceneWith(make<Actor>("a", log)));
    frames(1);
    EXPECT_THAT(log, ElementsAre("tap", "a enter", "a entered"));
}

// Posted work still runs while the animation is stopped. The five frames are not made up for
// afterwards: the timer ticks once.
TEST_F(Scenes, InTheBackgroundTheGameStandsStillButHearsFromOtherThreads) {
    scene().schedule("tick", {}, logs("tick"));
    director().stopAnimation();
    mainQueue().post(logs("posted"));
    frames(5);
    director().startAnimation();
    frames(1);
    EXPECT_THAT(log, ElementsAre("posted", "tick"));
}

// The move covers 100 points a second. A step of 5 seconds takes it only 10 points, so it counts
// as 0.1 seconds. One second at 1.35 times the speed adds 135, which makes 145.
TEST_F(Scenes, TheClockFollowsTheTimeScaleButNotAStall) {
    scene().run(moveBy(10, {1000, 0}));
    engine.step(5);
    EXPECT_THAT(scene().position(), IsAt(10, 0));
    director().setTimeScale(1.35f);
    frames(60);
    EXPECT_THAT(scene().position(), IsAt(145, 0));
}

}  // namespace
}  // namespace engine
