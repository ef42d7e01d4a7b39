/*
 * Checks which listeners and widgets hear a touch or a typed text, in what order, and when they
 * stop hearing it. The tests put nodes into the running scene, send input through the engine as
 * the platform would, and compare what the handlers wrote to the fixture's log. The order of
 * entries is therefore the order of delivery. Touches reach handlers during the call that sends
 * them, whereas a change of scene needs a frame.
 */
#include "Stage.h"
#include "engine/scene/Transition.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Menu.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Touches : public Stage {
protected:
    // Sets no began handler, and such a listener still takes part in the touch. The pointer
    // returned lets a test remove or disable it.
    TouchListener* listenOn(Node* node, const std::string& name) {
        return node->listen({.ended = logs(name), .cancelled = logs(name + " cancelled")});
    }

    /// Gives the widget the square from (0, 0) to (100, 100).
    template <class T>
    static T* inCorner(T* widget) {
        // The widget is placed by its middle, so half its size as position puts its lower left
        // corner at (0, 0).
        widget->setSize({100, 100});
        widget->setPosition({50, 50});
        return widget;
    }
};

// Global z beats the tree, so "lifted" comes first in spite of its z of -5. Then the order of
// drawing is followed backwards: the child at 0, the scene itself, the child at -1. Listeners on
// one node are called in the order they were added. The nodes have no size and one is hidden, so a
// plain listener checks neither place nor visibility.
TEST_F(Touches, GoFromTheTopmostNodeDownEvenToHiddenOnes) {
    Node* lifted = scene().addChild(make<Node>(), -5);
    lifted->setGlobalZOrder(1);
    Node* hidden = scene().addChild(make<Node>());
    hidden->setVisible(false);
    listenOn(scene().addChild(make<Node>(), -1), "behind");
    listenOn(&scene(), "first");
    listenOn(&scene(), "second");
    listenOn(&scene(), "removed")->remove();
    listenOn(&scene(), "disabled")->isEnabled = false;
    listenOn(hidden, "hidden");
    listenOn(lifted, "lifted");
    tap({1, 1});
    EXPECT_THAT(log, ElementsAre("lifted", "hidden", "first", "second", "behind"));
}

TEST_F(Touches, SwallowingIsReadAfterEachHandler) {
    TouchListener* shield = scene().listen({.swallows = true});
    // The assignment yields false, so the handler returns true: it takes the touch but lets it
    // pass on to "below".
    shield->began = [shield](const Touch&) { return !(shield->swallows = false); };
    // At x = 9 swallowing is switched on only as the touch ends, so "below", which had already
    // heard it begin, gets a cancel instead of the end. At x = 1 it stays off and "below" hears
    // the end.
    shield->ended = [shield](const Touch& touch) { shield->swallows = touch.location.x > 5; };
    listenOn(&scene(), "below");
    tap({9, 1});
    tap({1, 1});
    EXPECT_THAT(log, ElementsAre("below cancelled", "below"));
}

// Asking for the new scene cancels the finger that is down and shuts out taps at once, also
// halfway through the one-second fade. After 70 frames the fade is over, yet lifting the old
// finger says nothing to the new scene, which did not hear it begin. Only the fresh tap counts.
TEST_F(Touches, AChangeOfSceneCancelsThemAndLetsNoMoreThrough) {
    listenOn(&scene(), "old");
    engine.touch(TouchPhase::Began, 1, {1, 1});
    const Ref<Scene> next = make<Scene>();
    listenOn(next, "new");
    director().replaceScene(make<FadeTransition>(1.0f, next));
    tap({1, 1});
    frames(30);
    tap({1, 1});
    frames(40);
    engine.touch(TouchPhase::Ended, 1, {1, 1});
    tap({1, 1});
    EXPECT_THAT(log, ElementsAre("old cancelled", "new"));
}

TEST_F(Touches, ThoseBelowHearNoMoreOnceAHandlerHasAskedForAnotherScene) {
    const auto leave = [](const Touch&) {
        director().replaceScene(make<Scene>());
        return false;
    };
    // The second member is what the listener below hears when the one above leaves in that phase:
    // nothing if it had not yet heard the touch begin, otherwise a cancel in place of the phase
    // and of those after it.
    const std::pair<TouchHandlers, std::vector<std::string>> cases[] = {
        {{.began = leave}, {}},
        {{.moved = leave}, {"began", "cancelled"}},
        {{.ended = leave}, {"began", "moved", "cancelled"}},
    };
    for (const auto& [above, heardBelow] : cases) {
        scene().listen(above);
        scene().listen({.began = [began = logs("began")](const Touch&) { return began(), true; },
                        .moved = logs("moved"),
                        .ended = logs("ended"),
                        .cancelled = logs("cancelled")});
        for (const auto phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) engine.touch(phase, 0, {});
        // Brings in the empty scene that was asked for, so the next case starts without these
        // listeners.
        frames(1);
        EXPECT_EQ(takeLog(), heardBelow);
    }
}

// The second node lies on top and so hears the end first. It removes the other while the touch is
// still being delivered: that node stays alive until the touch is done but gets neither the end
// nor a cancel.
TEST_F(Touches, ARemovedNodeOutlivesTheTouchButHearsNoMoreOfIt) {
    const Weak<Node> node = scene().addChild(make<Node>());
    listenOn(node, "removed");
    scene().addChild(make<Node>())->listen({.ended = [&](const Touch&) {
        node->removeFromParent();
        log.emplace_back(node ? "alive" : "dead");
    }});
    tap({1, 1});
    EXPECT_THAT(log, ElementsAre("alive"));
    EXPECT_FALSE(node);
}

// The finger is lifted while the node is off the stage, so the node does not hear the end. If it
// still counted itself as pressed when it came back, the tap would be refused. The button stays in
// the scene during the menu's round, but the menu was added later, lies on top and takes the tap.
TEST_F(Touches, AWidgetOrMenuThatLeftTheStageUnderAFingerWorksWhenItIsBack) {
    const Ref<Button> button = make<Button>("");
    inCorner(button.get())->onTap(logs("button"));
    const Ref<Menu> menu = make<Menu>();
    inCorner(menu->addChild(make<MenuItem>("", "", logs("item"))));
    for (const Ref<Node>& node : {Ref<Node>(button), Ref<Node>(menu)}) {
        scene().addChild(node);
        engine.touch(TouchPhase::Began, 1, {50, 50});
        node->removeFromParent();
        engine.touch(TouchPhase::Ended, 1, {50, 50});
        scene().addChild(node);
        tap({50, 50});
    }
    EXPECT_THAT(log, ElementsAre("button", "item"));
}

// Finger 0 lands on the button and is missing from the hand. Fingers 1 and 2, at x = 150 and 250,
// make it one and then two strong, and each moves by 7.
TEST_F(Touches, TheHandIsTheFingersThatNobodySwallowed) {
    inCorner(scene().addChild(make<Button>("")));
    scene().listenToHand({.moved = [this](std::span<const Touch> hand) {
        log.push_back(std::to_string(hand.size()) + " by " + std::to_string(static_cast<int>(hand.back().delta.x)));
    }});
    for (const int id : {0, 1, 2}) {
        engine.touch(TouchPhase::Began, id, {50 + 100 * id, 50});
        engine.touch(TouchPhase::Moved, id, {57 + 100 * id, 50});
    }
    EXPECT_THAT(log, ElementsAre("1 by 7", "2 by 7"));
}

// Finger 1 holds the button, so the tap of finger 0 in between adds no phases. Lifting finger 1 at
// x = 200, outside the button, reports Cancelled and not Ended. In the end only the holder is
// hidden, which is enough to silence the button. setCallback takes the place of onTap, so
// "replaced" is not logged.
TEST_F(Touches, AButtonReportsOneFingerWhileItIsShown) {
    Node* holder = scene().addChild(make<Node>());
    Button* button = inCorner(holder->addChild(make<Button>("")));
    button->onTap(logs("replaced"));
    std::vector<TouchPhase> phases;
    button->setCallback([&](TouchPhase phase) { phases.push_back(phase); });
    listenOn(&scene(), "below");

    engine.touch(TouchPhase::Began, 1, {10, 10});
    tap({20, 20});
    engine.touch(TouchPhase::Moved, 1, {200, 10});
    engine.touch(TouchPhase::Ended, 1, {200, 10});
    tap({20, 20});
    holder->setVisible(false);
    tap({20, 20});
    using enum TouchPhase;
    EXPECT_THAT(phases, ElementsAre(Began, Moved, Cancelled, Began, Ended));
    EXPECT_THAT(log, ElementsAre("below"));
}

// Both entries fill the same square. The item was added last and wins until it is disabled; then
// the toggle gets the tap and goes from 0 to 1. Hiding the menu's parent stops both.
TEST_F(Touches, AMenuChoosesOnlyItemsThatAreShownAndEnabled) {
    Node* holder = scene().addChild(make<Node>());
    Menu* menu = holder->addChild(make<Menu>());
    MenuToggle* toggle = inCorner(menu->addChild(make<MenuToggle>(std::vector<std::string>{"", ""}, logs("toggle"))));
    MenuItem* item = inCorner(menu->addChild(make<MenuItem>("", "", logs("item"))));
    tap({50, 50});
    item->setEnabled(false);
    tap({50, 50});
    holder->setVisible(false);
    tap({50, 50});
    EXPECT_THAT(log, ElementsAre("item", "toggle"));
    EXPECT_EQ(toggle->index(), 1);
}

// The limit of 4 counts characters, not bytes: "abéé" fits although it is six bytes long.
// Backspace takes off the whole two-byte "é". Enter reports the text and ends typing; the last
// "no" is ignored although there is room for one more character.
TEST_F(Touches, AnEditBoxTakesTypingOnceTapped) {
    const EditBox::Style style{.background = "", .fontFile = "", .maxLength = 4};
    EditBox* box = inCorner(scene().addChild(make<EditBox>(Size(100, 100), style)));
    box->onReturn([&] { log.push_back(box->text()); });
    engine.type("no");
    tap({50, 50});
    engine.type("abéécd");
    engine.releaseKey(Key::Backspace);
    engine.releaseKey(Key::Enter);
    engine.type("no");
    EXPECT_THAT(log, ElementsAre("abé"));
    EXPECT_EQ(box->text(), "abé");
}

}  // namespace
}  // namespace engine
