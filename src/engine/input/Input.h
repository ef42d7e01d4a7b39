#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

class Director;

/// Everything that one node listens for.
struct Listeners {
    std::vector<Ref<TouchListener>> touches;
    std::vector<HandHandlers> hands;
    std::vector<KeyHandlers> keys;
};

/// Delivers touches and keys to the listeners of the running scene, and remembers who has claimed each finger.
class Input {
public:
    explicit Input(Director& director) : director_(director) {}

    void touch(TouchPhase phase, int id, Vec2 location);
    /// Ends every touch in progress as cancelled.
    void cancelTouches();
    void releaseKey(Key key);
    void type(std::string_view utf8);

private:
    struct Claim {
        Weak<Node> node;
        Ref<TouchListener> listener;

        bool stands() const { return node && node->isOnStage() && !listener->isRemoved(); }
    };
    struct Finger {
        Touch touch;
        std::vector<Claim> claims{};
        bool isSwallowed = false;
    };
    using HandHandler = std::function<void(std::span<const Touch>)> HandHandlers::*;

    void begin(const Touch& touch);
    void move(Finger& finger);
    void end(int id, TouchPhase phase);
    void tellHands(HandHandler handler);
    void tellKeyListeners(const std::function<void(const KeyHandlers&)>& tell);
    Finger* findFinger(int id);
    /// The nodes that listen for anything, topmost first.
    std::vector<Ref<Node>> listeningNodes() const;

    Director& director_;
    std::vector<Finger> fingers_;
};

}  // namespace engine
