#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "abuse/Dice.h"
#include "drive/Driver.h"

namespace abuse {

/// Two fingers that press, slide and lift at random, mostly on what the screen shows, on a device where rewards,
/// background and foreground come at any moment.
class Monkey {
public:
    enum class Mood {
        Wild,
        Keen,  ///< seldom pauses or sells, and so lives to see the late waves and the top towers
    };

    Monkey(drive::Driver& game, Dice& dice) : game(game), dice(dice) {}

    /// Does one thing, and lets a few frames go by.
    void act(Mood mood);
    void handsOff();

    int touches() const { return touchCount; }
    /// Called after everything that reaches the game.
    std::function<void()> watch = [] {};

private:
    void press(int finger, engine::Vec2 point);
    void slide(int finger, engine::Vec2 point);
    void lift(int finger);
    void interrupt();
    void callNative();
    void pass(int frames);
    engine::Vec2 aim(Mood mood);
    std::vector<engine::Rect> targets(Mood mood);

    drive::Driver& game;
    Dice& dice;
    std::array<std::optional<engine::Vec2>, 2> fingers;
    int touchCount = 0;
};

}  // namespace abuse
