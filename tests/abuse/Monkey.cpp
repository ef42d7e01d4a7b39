/*
 * Plays at random with two fingers. Each act interrupts the game, presses a finger that is up, or
 * slides or lifts one that is down, and then lets some frames pass. A press goes where aim says,
 * which picks from the boxes that targets gathers off the screen by kind. Touches and passing
 * frames end in a call of watch, where the owner can check the game.
 */
#include "abuse/Monkey.h"

#include <algorithm>
#include <map>

#include "battle/hud/PanelParts.h"
#include "bridge/Natives.h"
#include "drive/Look.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Menu.h"
#include "towers/rings/RecipeSelectIcon.h"

using namespace engine;

namespace abuse {
namespace {

Rect screen() {
    return {{}, director().winSize()};
}

template <class... Kinds>
bool isOneOf(const Node& node) {
    return (dynamic_cast<const Kinds*>(&node) || ...);
}

std::string_view pictureOf(const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    // Nodes without a texture answer the empty view, so targets puts them all into one kind.
    return sprite && sprite->texture() ? std::string_view(sprite->texture()->name()) : "";
}

bool isControl(const Node& node) {
    return isOneOf<Widget, MenuItem, PanelButton, RecipeSelectIcon>(node) || pictureOf(node).starts_with("battleSkill");
}

bool setsBack(const Node& node) {
    return isOneOf<RecipeSellBtn, PanelButton>(node) || pictureOf(node) == "pause.png";
}

}  // namespace

void Monkey::act(Mood mood) {
    const int finger = dice.below(2);
    if (dice.oneIn(25)) {
        interrupt();
    } else if (!fingers[finger]) {
        press(finger, aim(mood));
        if (dice.oneIn(2)) slide(finger, *fingers[finger]);
        pass(dice.below(3));
        // The finger stays down after one press in 12 when Keen and one in three when Wild. A
        // later act then finds it down and slides or lifts it, perhaps while the other finger
        // presses.
        if (!dice.oneIn(mood == Mood::Keen ? 12 : 3)) lift(finger);
    } else if (dice.oneIn(2)) {
        lift(finger);
    } else {
        // Either a jump to any point or a nudge: the area starts at -8 and is 16 wide and high, so
        // the finger moves by up to 8 either way on both axes.
        slide(finger, dice.oneIn(2) ? dice.within(screen()) : *fingers[finger] + dice.within({-8, -8, 16, 16}));
    }
    // Most races are between two things in the same frame, or in frames next to each other.
    pass(dice.oneIn(3) ? dice.below(3) : dice.below(40));
}

void Monkey::handsOff() {
    for (int finger = 0; finger < std::ssize(fingers); ++finger) {
        if (fingers[finger]) lift(finger);
    }
}

void Monkey::press(int finger, Vec2 point) {
    ++touchCount;
    fingers[finger] = point;
    game.down(finger, point);
    watch();
}

void Monkey::slide(int finger, Vec2 point) {
    fingers[finger] = point;
    game.move(finger, point);
    watch();
}

void Monkey::lift(int finger) {
    // The finger must be down, since it lifts from its last point, which is read before it is
    // cleared.
    game.up(finger, *fingers[finger]);
    fingers[finger].reset();
    watch();
}

void Monkey::interrupt() {
    if (dice.oneIn(8)) return game.engine().releaseKey(Key::Back);
    // Of what the Back key leaves, two in three are native calls and one in three sends the game
    // to the background.
    if (!dice.oneIn(3)) return callNative();
    game.background();
    if (dice.oneIn(2)) callNative();
    // From a day back to almost three days on: 0 to 345,599 seconds, less 86,400. It happens while
    // the game is in the background, as when a player returns days later.
    if (dice.oneIn(4)) game.skipWallClock(dice.below(4 * 86'400) - 86'400);
    game.foreground();
}

void Monkey::callNative() {
    switch (dice.below(6)) {
        case 0: return natives::cccvv(dice.oneIn(2));
        case 1: return natives::xxxaaaxx();
        case 2: return natives::rrrss1();
        // Takes three of the six numbers, so half of the calls, with arguments from -1 to 5.
        default: return natives::gig111(dice.below(7) - 1);
    }
}

void Monkey::pass(int frames) {
    for (; frames > 0; --frames) game.frame();
    // Called for zero frames too, so every act ends with a check, an interruption included.
    watch();
}

Vec2 Monkey::aim(Mood mood) {
    // One press in 12 ignores what is shown and may land anywhere.
    const std::vector<Rect> boxes = dice.oneIn(12) ? std::vector<Rect>() : targets(mood);
    if (boxes.empty()) return dice.within(screen());
    const Rect box = dice.oneOf(boxes);
    const Vec2 point = dice.oneIn(4) ? dice.within(box) : box.centre();
    // A box can reach past the edge of the screen, but targets has made sure that its centre does
    // not.
    return screen().contains(point) ? point : box.centre();
}

// The things of one kind, so that a crowd of monsters draws no more taps than the one button beside it.
std::vector<Rect> Monkey::targets(Mood mood) {
    const bool wantsControl = mood == Mood::Keen || !dice.oneIn(3);
    std::map<std::string_view, std::vector<Rect>> kinds;
    std::vector<Rect> ringIcons;
    for (const Node* node : drive::nodes()) {
        if (wantsControl && !isControl(*node)) continue;
        if (!node->isShown() || (mood == Mood::Keen && setsBack(*node))) continue;
        const Rect box = drive::boxOf(*node);
        if (!screen().contains(box.centre())) continue;
        const std::string_view picture = pictureOf(*node);
        kinds[picture.starts_with("char/")        ? "unit"
              : picture.starts_with("battleItem") ? "item"
                                                  : picture]
            .push_back(box);
        if (isOneOf<RecipeSelectIcon>(*node)) ringIcons.push_back(box);
    }
    // While a ring of recipes is open, three presses in four go to its icons.
    if (!ringIcons.empty() && !dice.oneIn(4)) return ringIcons;
    // The kind is drawn first and aim then draws a box within it. With twenty monsters and one
    // button, the button gets half of the presses and each monster one in forty.
    return kinds.empty() ? std::vector<Rect>() : dice.oneOf(kinds).second;
}

}  // namespace abuse
